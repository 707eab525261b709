#pragma once
// Reads the embedded data tables: one row a line, fields separated by tabs, '#' starts a comment
// line. The last comment line before the rows names the columns, separated by "<TAB>". Fields are
// kept exactly, spaces included.
#include <string>
#include <string_view>
#include <vector>

namespace veskar::data {

// A table of core/data/ as compiled in: its file's name, for messages, and its text.
struct Fichier {
    std::string_view nom;
    std::string_view texte;
};

}  // namespace veskar::data

namespace veskar::tsv {

using Ligne = std::vector<std::string_view>;

class Table {
public:
    explicit Table(const data::Fichier& fichier);

    // The index of the column the header names so. A name the header lacks is a fault of the
    // data: it throws std::runtime_error naming the file and the column.
    std::size_t colonne(std::string_view nom) const;

    const std::vector<Ligne>& lignes() const { return lignes_; }

    // A row's cell; empty where the row ends before it, as rows may leave out their last columns.
    static std::string_view cellule(const Ligne& ligne, std::size_t colonne) {
        return colonne < ligne.size() ? ligne[colonne] : std::string_view{};
    }

private:
    std::string fichier_;
    std::vector<std::string_view> colonnes_;
    std::vector<Ligne> lignes_;
};

}  // namespace veskar::tsv
