#include "impression.h"

namespace veskar {

bool choisirImprimante(Impression& impression) {
    const auto noms = impression.imprimantes();
    if (!noms) return false;
    for (const std::string& nom : *noms) {
        const auto reglage = impression.reglage(nom);
        if (!reglage) return false;
        if (*reglage == 1 && !impression.choisir(nom)) return false;
    }
    return true;
}

}  // namespace veskar
