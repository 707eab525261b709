/*
 * Reads entry picks as numbers and turns the three hazard number picks into the shared state.
 * confirmerCodeDanger stores the picks, then calls composerCodeDanger, which joins them and reads
 * the result through valeurNumerique.
 */
#include "saisie.h"

namespace veskar {

long valeurNumerique(std::string_view texte) {
    std::size_t i = 0;
    while (i < texte.size() && texte[i] == ' ') ++i;
    long valeur = 0;
    for (; i < texte.size() && texte[i] >= '0' && texte[i] <= '9'; ++i) {
        if (valeur > 100'000'000) break;  // picks are single digits; keep arbitrary text from overflowing
        valeur = valeur * 10 + (texte[i] - '0');
    }
    return valeur;
}

std::string composerCodeDanger(std::string_view saisie1, std::string_view saisie2, std::string_view saisie3) {
    std::string code;
    code.append(saisie1).append(saisie2).append(saisie3);
    const long valeur = valeurNumerique(code);
    // A third pick of value 0 marks a two-digit number: picks "3", "3" and "0" join to 330, which
    // is past 100, so "33" is stored. Picks "2", "0" and "5" stay "205".
    if (valeur > 100 && valeurNumerique(saisie3) == 0) code = std::to_string(valeur / 10);
    return code;
}

bool confirmerCodeDanger(EtatCommun& etat, std::string_view choix1, std::string_view choix2, std::string_view choix3,
                         ReponseX x) {
    etat.presenceX = x == ReponseX::Oui ? 1 : 0;
    etat.saisie1 = choix1;
    // Empty second and third picks become "0", so the picks "3", "3" and "" reach
    // composerCodeDanger as 330 and come back as "33". The first pick gets no default, so only its
    // emptiness refuses the entry.
    etat.saisie2 = choix2.empty() ? std::string_view{"0"} : choix2;
    etat.saisie3 = choix3.empty() ? std::string_view{"0"} : choix3;
    // presenceX and saisie1-3 are already written when the entry is refused; only codeDanger keeps
    // its earlier value.
    if (etat.saisie1.empty()) return false;
    etat.codeDanger = composerCodeDanger(etat.saisie1, etat.saisie2, etat.saisie3);
    return true;
}

}  // namespace veskar
