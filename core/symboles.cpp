/*
 * Finds a placard row by its chooser picture or by its meaning screen, scanning tableSymboles for
 * the first exact match and returning a copy of it.
 */
#include "symboles.h"

namespace veskar {

std::optional<LigneSymbole> symboleDeLImage(std::string_view image) {
    for (const auto& l : tableSymboles)
        if (l.image == image) return l;
    return std::nullopt;
}

std::optional<LigneSymbole> symboleDeLEcran(std::string_view ecran) {
    for (const auto& l : tableSymboles)
        if (l.ecran == ecran) return l;
    return std::nullopt;
}

}  // namespace veskar
