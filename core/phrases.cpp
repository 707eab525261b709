/*
 * Loads the risk and safety phrases from the embedded TSV data and looks a code up by a linear
 * scan. confirmerCodePhrase stores three picks in EtatCommun, and resultatPhrase joins them into
 * the code it looks up.
 */
#include "phrases.h"

#include <vector>

#include "tsv.h"

namespace veskar::data {
extern const Fichier phrases;
}

namespace veskar {

std::span<const LignePhrase> tablePhrases() {
    // Built on the first call only, with the columns found by their header names rather than by
    // position.
    static const std::vector<LignePhrase> table = [] {
        const tsv::Table t(data::phrases);
        const auto code = t.colonne("code"), phrase = t.colonne("phrase");
        std::vector<LignePhrase> lignes;
        for (const auto& l : t.lignes()) lignes.push_back({l.at(code), l.at(phrase)});
        return lignes;
    }();
    return table;
}

std::string_view phrase(std::string_view code) {
    for (const auto& l : tablePhrases())
        if (l.code == code) return l.texte;
    return phraseAbsente;
}

bool confirmerCodePhrase(EtatCommun& etat, std::string_view lettre, std::string_view dizaine, std::string_view unite) {
    etat.saisie1 = lettre;
    // A missing digit defaults to "0", so the picks "R", "4" and nothing give the code "R40".
    etat.saisie2 = dizaine.empty() ? std::string_view{"0"} : dizaine;
    etat.saisie3 = unite.empty() ? std::string_view{"0"} : unite;
    return !etat.saisie1.empty();
}

ResultatPhrase resultatPhrase(const EtatCommun& etat) {
    const std::string code = etat.saisie1 + etat.saisie2 + etat.saisie3;
    return {"Signification du code : " + code, std::string(phrase(code))};
}

}  // namespace veskar
