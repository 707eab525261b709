/*
 * Maps a result screen name to its pictogram and builds the title and meaning that screen shows,
 * using the letter table for pictograms refined by a letter.
 */
#include "pictogrammes.h"

namespace veskar {

std::optional<LignePictogramme> pictogrammeDeLEcran(std::string_view ecran) {
    for (const auto& l : tablePictogrammes)
        if (l.ecran == ecran) return l;
    return std::nullopt;
}

std::optional<ResultatPictogramme> resultatPictogramme(std::string_view ecran, std::uint8_t choixLettre) {
    const auto pictogramme = pictogrammeDeLEcran(ecran);
    if (!pictogramme) return std::nullopt;
    // A pictogram without a letter screen answers at once, and choixLettre is ignored.
    if (pictogramme->ecranLettre.empty())
        return ResultatPictogramme{"Ce pictogramme Signifie :", std::string(pictogramme->sens)};
    // For "Einfl2" with choice 2 this yields the letter "F+". A choice number that no row holds
    // gives nullopt.
    for (const auto& l : tableLettres)
        if (l.ecran == ecran && l.choixLettre == choixLettre)
            return ResultatPictogramme{"Ce pictogramme associé à la lettre " + std::string(l.lettre) + " Signifie :",
                                       std::string(l.sens)};
    return std::nullopt;
}

}  // namespace veskar
