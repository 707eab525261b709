#pragma once
// Emergency sheets: the table of 131 hazard numbers and the rule that fills the sheet.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "EtatCommun.h"

namespace veskar {

// The nine fields a sheet row may hold, from ficheCaracteristiques to ficheComplement.
enum class ChampFiche {
    Caracteristiques,
    Risques,
    Gaz,
    Blessures,
    Secours,
    Extinction,
    Protection,
    Conduite,
    Complement
};
inline constexpr std::size_t nombreChampsFiche = 9;

// A field as the sheet shows it: the state member that holds it, its name in the data, and the
// heading it stands under; a field without a heading of its own follows the one before.
struct DescriptionChampFiche {
    ChampFiche champ;
    std::string EtatCommun::*membre;
    std::string_view nom;
    std::string_view titre;
};

// The fields in the order of ChampFiche, which is the order the sheet shows them in.
inline constexpr std::array<DescriptionChampFiche, nombreChampsFiche> champsFiche{{
    {ChampFiche::Caracteristiques, &EtatCommun::ficheCaracteristiques, "ficheCaracteristiques",
     "Caractéristiques du produit :"},
    {ChampFiche::Risques, &EtatCommun::ficheRisques, "ficheRisques", "Risques particuliers :"},
    {ChampFiche::Gaz, &EtatCommun::ficheGaz, "ficheGaz", "Gaz ou vapeurs pouvant être dégagés : "},
    {ChampFiche::Blessures, &EtatCommun::ficheBlessures, "ficheBlessures",
     "Blessures ou symptômes pouvant être rencontrés et actes de secourisme à pratiquer : "},
    {ChampFiche::Secours, &EtatCommun::ficheSecours, "ficheSecours", ""},
    {ChampFiche::Extinction, &EtatCommun::ficheExtinction, "ficheExtinction", "Agents d'extinctions à utiliser :"},
    {ChampFiche::Protection, &EtatCommun::ficheProtection, "ficheProtection", "Equipement de protection : "},
    {ChampFiche::Conduite, &EtatCommun::ficheConduite, "ficheConduite", "Conduite à tenir : "},
    {ChampFiche::Complement, &EtatCommun::ficheComplement, "ficheComplement", ""},
}};

constexpr const DescriptionChampFiche& champFiche(ChampFiche c) { return champsFiche[static_cast<std::size_t>(c)]; }

struct LigneFiche {
    std::string code;                                                    // decimal text, never X
    std::array<std::optional<std::string>, nombreChampsFiche> cellules;  // absent cells are empty optionals
};

// The 131 rows, in the order they are tried (ascending numbers).
std::span<const LigneFiche> tableFiches();

// Fills the ten sheet fields of the shared state from codeDanger and presenceX.
void remplirFiche(EtatCommun& etat);

// The conduct text as the sheet shows it: ficheConduite immediately followed by ficheComplement.
std::string texteConduite(const EtatCommun& etat);

}  // namespace veskar
