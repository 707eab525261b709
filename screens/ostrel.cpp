/*
 * Upper-cases ASCII letters only; every other byte passes through unchanged.
 */
#include "ostrel.h"

namespace veskar {

std::string enCapitales(std::string_view texte) {
    std::string s(texte);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

}  // namespace veskar
