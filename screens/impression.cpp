/*
 * Selects the printer from the system's settings and builds the two messages the printed pages
 * show.
 */
#include "impression.h"

#include "ostrel.h"

namespace veskar {

bool choisirImprimante(Impression& impression) {
    const auto noms = impression.imprimantes();
    if (!noms) return false;
    for (const std::string& nom : *noms) {
        const auto reglage = impression.reglage(nom);
        if (!reglage) return false;
        // Any failure to list, read or choose returns false at once, leaving any earlier choice
        // current.
        if (*reglage == 1 && !impression.choisir(nom)) return false;
    }
    return true;
}

Message messageImpossibleDImprimer() {
    return {"Impossible d'imprimer", std::string(application::titre), Icone::Aucune};
}

Message messageImprimanteEnPause() {
    return {"L'imprimante est en pause : la page sera imprimée dès qu'elle reprendra.", std::string(application::titre),
            Icone::Information};
}

}  // namespace veskar
