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
    Caracteristiques, Risques, Gaz, Blessures, Secours, Extinction, Protection, Conduite, Complement
};
inline constexpr std::size_t nombreChampsFiche = 9;

struct LigneFiche {
    std::string code;  // decimal text, never X
    std::array<std::optional<std::string>, nombreChampsFiche> cellules;  // absent cells are empty optionals
};

// The 131 rows, in the order they are tried (ascending numbers).
std::span<const LigneFiche> tableFiches();

// Fills the ten sheet fields of the shared state from codeDanger and presenceX.
void remplirFiche(EtatCommun& etat);

// The conduct text as the sheet shows it: ficheConduite immediately followed by ficheComplement.
std::string texteConduite(const EtatCommun& etat);

}  // namespace veskar
