#pragma once
// UN numbers: the main table (hazard number, X flag, designation) and the fallback table
// (designation only), and what their result screens show.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "EtatCommun.h"

namespace veskar {

struct LigneOnuPrincipale {
    std::int16_t cle = 0;
    std::string_view codeDanger;  // most unfavourable hazard number, without X
    std::uint8_t presenceX = 0;
    std::string_view designation;  // stored without the final dot
    std::string_view source;       // where the designation comes from (see DATA.md)
};

struct LigneOnuComplementaire {
    std::int16_t cle = 0;
    std::string_view designation;
    std::string_view source;
};

// The designation of a number that no official list names (its source is "aucune").
inline constexpr std::string_view designationNonDisponible =
    "Désignation non disponible dans les listes réglementaires en vigueur";

// Rows in ascending order of key.
std::span<const LigneOnuPrincipale> tableOnuPrincipale();
std::span<const LigneOnuComplementaire> tableOnuComplementaire();

// Exact match on the key; nullptr when the table lacks it.
const LigneOnuPrincipale* chercherOnuPrincipale(std::int16_t numero);
const LigneOnuComplementaire* chercherOnuComplementaire(std::int16_t numero);

// Confirmation of the UN number entry: stores the four picks (empty text for a missing pick),
// then, when all four are there, numero as the integer they spell. Returns false on a missing pick.
bool confirmerNumeroOnu(EtatCommun& etat, std::string_view choix1, std::string_view choix2, std::string_view choix3,
                        std::string_view choix4);

struct ResultatOnu {
    std::string numero;  // as on the plate
    std::string texte;   // the result text
    bool trouve = false;
};

// Opening of the main UN result: writes origine, presenceX and, on a hit, codeDanger.
// On a miss (trouve false) the fallback result takes over.
ResultatOnu ouvertureOnuPrincipale(EtatCommun& etat);

// Opening of the fallback UN result; writes nothing.
ResultatOnu ouvertureOnuComplementaire(const EtatCommun& etat);

}  // namespace veskar
