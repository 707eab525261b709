/*
 * Parses an embedded tab-separated file into rows of views into its text. The constructor splits
 * lines and fields and keeps the header's column names; colonne then maps a name to its index.
 */
#include "tsv.h"

#include <stdexcept>

namespace veskar::tsv {

namespace {

// Splits at every separator, so n separators give n+1 parts: "a\t\tb" gives "a", "" and "b", and
// an empty text gives one empty part.
std::vector<std::string_view> decouper(std::string_view texte, std::string_view separateur) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto i = texte.find(separateur);
        parts.push_back(texte.substr(0, i));
        if (i == std::string_view::npos) return parts;
        texte.remove_prefix(i + separateur.size());
    }
}

}  // namespace

Table::Table(const data::Fichier& fichier) : fichier_(fichier.nom) {
    std::string_view texte = fichier.texte;
    while (!texte.empty()) {
        const auto fin = texte.find('\n');
        std::string_view ligne = texte.substr(0, fin);
        texte = fin == std::string_view::npos ? std::string_view{} : texte.substr(fin + 1);
        // Lines ending in CRLF are read like LF lines, the carriage return dropped.
        if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
        if (ligne.empty()) continue;
        if (ligne.front() == '#') {
            // Only a comment holding "<TAB>" that comes before the first row sets the columns; a
            // later such comment still before any row replaces the earlier one.
            if (lignes_.empty() && ligne.find("<TAB>") != std::string_view::npos) {
                // The leading '#' and spaces are dropped, so "# code<TAB>meaning" names "code" and
                // "meaning".
                ligne.remove_prefix(ligne.find_first_not_of("# "));
                colonnes_ = decouper(ligne, "<TAB>");
            }
            continue;
        }
        lignes_.push_back(decouper(ligne, "\t"));
    }
}

std::size_t Table::colonne(std::string_view nom) const {
    // Linear search: with duplicate names, the first one wins.
    for (std::size_t i = 0; i < colonnes_.size(); ++i)
        if (colonnes_[i] == nom) return i;
    throw std::runtime_error("core/data/" + fichier_ + ": the header names no column \"" + std::string(nom) + "\"");
}

}  // namespace veskar::tsv
