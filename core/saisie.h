#pragma once
// Turning the picks of an entry screen into the shared state.
#include <string>
#include <string_view>

#include "EtatCommun.h"

namespace veskar {

enum class ReponseX { Aucune, Non, Oui };

// The hazard number composed from three digit texts, as the entry stores it: the three
// characters, or, past 100 with no third digit, that value divided by ten ("330" -> "33").
std::string composerCodeDanger(std::string_view saisie1, std::string_view saisie2, std::string_view saisie3);

// Confirmation of the hazard number entry. An empty pick is the empty text. Writes presenceX
// and saisie1-3, then codeDanger when the first pick is there; returns false when it is missing
// (the entry is refused and codeDanger is left alone).
bool confirmerCodeDanger(EtatCommun& etat, std::string_view choix1, std::string_view choix2, std::string_view choix3,
                         ReponseX x);

// The value of a text read as a number the way the entry reads its picks: leading blanks
// skipped, then decimal digits up to the first other character; no digit gives 0.
long valeurNumerique(std::string_view texte);

}  // namespace veskar
