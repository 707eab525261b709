/*
 * Builds the emergency sheet table once from four embedded tab-separated files and copies a row
 * into the shared state. Phrases are first gathered by field and number. Each row's cells list
 * phrase numbers, which cellule joins. Complements and whole texts then overwrite cells of rows
 * already read, found through each code's row index. remplirFiche resets the sheet fields before
 * copying, and an X overrides the extinction field and the complement.
 */
#include "fiches.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "significations.h"
#include "tsv.h"

namespace veskar::data {
extern const Fichier fichesPhrases;
extern const Fichier fichesCellules;
extern const Fichier fichesTextes;
extern const Fichier fichesComplements;
}  // namespace veskar::data

namespace veskar {

namespace {

// An unknown field name throws, so a misspelt name in the data fails when the table is first built
// rather than leaving a field empty.
std::size_t indiceChamp(std::string_view nom) {
    for (std::size_t i = 0; i < champsFiche.size(); ++i)
        if (champsFiche[i].nom == nom) return i;
    throw std::logic_error("unknown sheet field in the embedded data");
}

// Phrases are joined with " ; " in the order the cell lists them.
std::string cellule(std::string_view numeros, const std::map<std::string_view, std::string_view>& phrases) {
    // Splits on single spaces; an empty token from a doubled or trailing space is skipped, and a
    // number with no phrase throws from at. E.g. "3 12" gives phrase 3, " ; ", then phrase 12.
    std::string texte;
    while (!numeros.empty()) {
        const auto espace = numeros.find(' ');
        const std::string_view numero = numeros.substr(0, espace);
        numeros = espace == std::string_view::npos ? std::string_view{} : numeros.substr(espace + 1);
        if (numero.empty()) continue;
        if (!texte.empty()) texte += " ; ";
        texte += phrases.at(numero);
    }
    return texte;
}

std::vector<LigneFiche> construire() {
    std::array<std::map<std::string_view, std::string_view>, nombreChampsFiche> phrases;
    const tsv::Table tPhrases(data::fichesPhrases);
    const auto champ = tPhrases.colonne("field"), numero = tPhrases.colonne("number"),
               phrase = tPhrases.colonne("phrase");
    for (const auto& l : tPhrases.lignes()) phrases[indiceChamp(l.at(champ))][l.at(numero)] = l.at(phrase);

    // The cells hold the fields before the complement, each in the column of its name.
    const tsv::Table tCellules(data::fichesCellules);
    const auto code = tCellules.colonne("number");
    // Eight columns only: the complement has none in the cells file and comes from
    // fichesComplements.
    std::array<std::size_t, nombreChampsFiche - 1> colonnes{};
    for (std::size_t c = 0; c < colonnes.size(); ++c) colonnes[c] = tCellules.colonne(champsFiche[c].nom);
    std::vector<LigneFiche> table;
    std::map<std::string_view, std::size_t> rang;
    for (const auto& l : tCellules.lignes()) {
        LigneFiche ligne;
        ligne.code = l.at(code);
        for (std::size_t c = 0; c < colonnes.size(); ++c) {
            const std::string_view numeros = l.at(colonnes[c]);
            // These cells stay empty optionals; a "*" cell gets its text from fichesTextes further
            // down.
            if (numeros == "-" || numeros == "*") continue;  // absent, or given as text below
            ligne.cellules[c] = cellule(numeros, phrases[c]);
        }
        // rang maps each code to its row index so the later files can reach the row; at throws for
        // a code that the cells file lacks.
        rang[l.at(code)] = table.size();
        table.push_back(std::move(ligne));
    }
    const tsv::Table tComplements(data::fichesComplements);
    const auto codeC = tComplements.colonne("number"), texteC = tComplements.colonne("text");
    for (const auto& l : tComplements.lignes())
        table.at(rang.at(l.at(codeC))).cellules[static_cast<std::size_t>(ChampFiche::Complement)] =
            std::string(l.at(texteC));
    const tsv::Table tTextes(data::fichesTextes);
    const auto codeT = tTextes.colonne("number"), champT = tTextes.colonne("field"), texteT = tTextes.colonne("text");
    for (const auto& l : tTextes.lignes())
        table.at(rang.at(l.at(codeT))).cellules[indiceChamp(l.at(champT))] = std::string(l.at(texteT));
    return table;
}

}  // namespace

std::span<const LigneFiche> tableFiches() {
    // Built on the first call only; later calls reuse the same vector.
    static const std::vector<LigneFiche> table = construire();
    return table;
}

void remplirFiche(EtatCommun& etat) {
    etat.ficheCode = codeSurPlaque(etat);
    // Every field starts as "Néant" except the complement, cleared at once, so a row without one
    // adds nothing after the conduct text.
    for (const DescriptionChampFiche& c : champsFiche) etat.*c.membre = "Néant";
    etat.ficheComplement.clear();
    for (const LigneFiche& ligne : tableFiches()) {
        // Rows are scanned in order and the first with the same digits is used; with no match the
        // fields keep their defaults.
        if (ligne.code != etat.codeDanger) continue;
        for (std::size_t c = 0; c < nombreChampsFiche; ++c)
            if (ligne.cellules[c]) etat.*champsFiche[c].membre = *ligne.cellules[c];
        break;
    }
    // The X forbids water whatever the row says, and drops any complement.
    if (etat.presenceX == 1) {
        etat.ficheExtinction = "Eau interdite";
        etat.ficheComplement.clear();
    }
}

// No separator is inserted, so any spacing between the two texts must come from the data.
std::string texteConduite(const EtatCommun& etat) { return etat.ficheConduite + etat.ficheComplement; }

}  // namespace veskar
