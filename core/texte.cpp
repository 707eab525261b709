/*
 * Two byte-level helpers on UTF-8 text: sansBlancs drops blanks, and minusculeInitiale lowers a
 * leading ASCII letter or "É".
 */
#include "texte.h"

namespace veskar {

std::string sansBlancs(std::string_view texte) {
    std::string s;
    s.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size();) {
        const std::string_view reste = texte.substr(i);
        const char c = texte[i];
        // The six ASCII blanks take one byte each. The no-break spaces are skipped only as whole
        // UTF-8 sequences, so a stray byte of one is kept.
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')
            i += 1;
        else if (reste.starts_with("\u00A0"))
            i += std::string_view("\u00A0").size();
        else if (reste.starts_with("\u202F"))
            i += std::string_view("\u202F").size();
        else
            s += texte[i++];
    }
    return s;
}

std::string minusculeInitiale(std::string_view phrase) {
    std::string s(phrase);
    // "É" and "é" are both two bytes in UTF-8, so the replacement keeps the length; any other
    // non-ASCII start is left alone.
    if (s.starts_with("É"))
        s.replace(0, std::string_view("É").size(), "é");
    else if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z')
        s[0] = static_cast<char>(s[0] - 'A' + 'a');
    return s;
}

}  // namespace veskar
