#pragma once
// Small rules on typed and shown text.
#include <string>
#include <string_view>

namespace veskar {

// The text without ASCII blanks, no-break spaces (U+00A0) or narrow no-break spaces (U+202F), which
// a user may type or paste between groups of characters; every other byte is kept as it is.
std::string sansBlancs(std::string_view texte);

// The sentence with its first letter in lower case, to follow a colon or a dash. Our own sentences
// start with an ASCII letter or with "É"; any other start is kept.
std::string minusculeInitiale(std::string_view phrase);

}  // namespace veskar
