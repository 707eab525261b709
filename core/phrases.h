#pragma once
// Risk and safety phrases: a letter and two digits give a code, the code its phrase.
#include <span>
#include <string>
#include <string_view>

#include "EtatCommun.h"

namespace veskar {

struct LignePhrase {
    std::string_view code;  // "R01" … "S64"
    std::string_view texte;
};

// The 127 rows, R phrases then S phrases, in the order they are tried.
std::span<const LignePhrase> tablePhrases();

inline constexpr std::string_view phraseAbsente =
    "Code non présent dans la Base de Donnée. Cliquez sur RETOUR et choisissez un autre code.";

// The phrase of a code, exact comparison, case included; the absent-code text otherwise.
std::string_view phrase(std::string_view code);

// Confirmation of the phrase entry: stores the letter (empty when none) and the two digits ("0"
// when none); returns false, the entry refused, when no letter was picked.
bool confirmerCodePhrase(EtatCommun& etat, std::string_view lettre, std::string_view dizaine, std::string_view unite);

struct ResultatPhrase {
    std::string titre;  // "Signification du code : " and the code
    std::string texte;
};

// What the phrase result shows for the picks stored in the shared state.
ResultatPhrase resultatPhrase(const EtatCommun& etat);

}  // namespace veskar
