#pragma once
// Reads the embedded data tables: one row a line, fields separated by tabs,
// '#' starts a comment line. Fields are kept exactly, spaces included.
#include <string_view>
#include <vector>

namespace veskar::tsv {

using Ligne = std::vector<std::string_view>;

std::vector<Ligne> lire(std::string_view texte);

}  // namespace veskar::tsv
