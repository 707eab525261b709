/*
 * Builds the hazard number meaning table once from its embedded file and answers lookups on it.
 * resultatSignification combines codeSurPlaque and signification into the plate text and message
 * of the meaning screen.
 */
#include "significations.h"

#include <vector>

#include "tsv.h"

namespace veskar::data {
extern const Fichier significations;
}

namespace veskar {

std::span<const LigneSignification> tableSignifications() {
    // Built on the first call only. The rows are views into the file's text rather than into t, so
    // they stay valid after t is destroyed. A header lacking the code or meaning column throws
    // from colonne.
    static const std::vector<LigneSignification> table = [] {
        const tsv::Table t(data::significations);
        const auto code = t.colonne("code"), sens = t.colonne("meaning"),
                   avecX = t.colonne("meaning when the plate carries X");
        std::vector<LigneSignification> lignes;
        // at throws std::out_of_range on a row too short for its code or meaning; the X meaning
        // goes through cellule, so a row may leave it out.
        for (const auto& l : t.lignes()) lignes.push_back({l.at(code), l.at(sens), tsv::Table::cellule(l, avecX)});
        return lignes;
    }();
    return table;
}

std::optional<std::string_view> signification(std::string_view codeDanger, std::uint8_t presenceX) {
    for (const auto& ligne : tableSignifications()) {
        // Only exact text equality matches, so "033" or "X33" finds nothing; the first equal row
        // wins.
        if (ligne.code != codeDanger) continue;
        // Any presenceX other than 1 reads as no X.
        if (presenceX == 1 && !ligne.sensAvecX.empty()) return ligne.sensAvecX;
        return ligne.sens;
    }
    return std::nullopt;
}

std::string codeSurPlaque(std::string_view codeDanger, std::uint8_t presenceX) {
    return (presenceX == 1 ? "X" : "") + std::string(codeDanger);
}

std::string codeSurPlaque(const EtatCommun& etat) { return codeSurPlaque(etat.codeDanger, etat.presenceX); }

ResultatSignification resultatSignification(const EtatCommun& etat, std::string_view mailContact) {
    ResultatSignification r;
    r.plaque = codeSurPlaque(etat);
    std::string sens{marqueurRecommencez};
    if (const auto trouve = signification(etat.codeDanger, etat.presenceX)) sens = *trouve;
    const std::string_view avertissementEau =
        etat.presenceX == 1 ? ". ATTENTION : Matière réagissant dangereusement avec l'eau" : "";
    // sens still equals the marker only when the lookup found no row.
    r.trouve = sens != marqueurRecommencez;
    // With X, the warning sits between the meaning and the final dot: "…" + ". ATTENTION : …" +
    // ".".
    if (r.trouve) {
        r.texte = sens;
        r.texte += avertissementEau;
        r.texte += ".";
    } else {
        // The not-found text ends with the contact address passed in, adding no final dot.
        r.texte =
            "Si vous ne comprenez pas pourquoi ce code ne peut pas exister contactez-nous par E-mail "
            "à l'adresse suivante : ";
        r.texte += mailContact;
    }
    return r;
}

}  // namespace veskar
