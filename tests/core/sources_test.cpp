/*
 * Tests the records naming where the UN designations come from. sourcesDesignations lists each
 * source with its publisher, text, edition, licence, nature and its row counts in the principal
 * and complementary tables. The complementary rows name their source by code. rubriquesSources
 * builds the display sections: first a UN section with one line per source and the licence
 * attributions, then one line for each of five other tables.
 */
#include "sources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "onu.h"

namespace veskar {
namespace {

// Finds a source by code and throws when none matches, so a missing code fails the test instead of
// dereferencing the end iterator.
const SourceDesignations& source(std::string_view code) {
    const auto s = sourcesDesignations();
    const auto it = std::find_if(s.begin(), s.end(), [&](const auto& x) { return x.code == code; });
    if (it == s.end()) throw std::out_of_range(std::string(code));
    return *it;
}

TEST(SourcesDesignations, AccountForEveryRowOfBothUnTables) {
    int principale = 0, complementaire = 0;
    for (const auto& s : sourcesDesignations()) {
        principale += s.principale;
        complementaire += s.complementaire;
        EXPECT_FALSE(s.editeur.empty()) << s.code;
        EXPECT_FALSE(s.texte.empty()) << s.code;
        // The licence is filled exactly when the source's nature is Officielle.
        EXPECT_EQ(s.licence.empty(), s.nature != NatureSource::Officielle) << s.code;
    }
    // The per-source counts must add up to the sizes of both tables.
    EXPECT_EQ(principale, static_cast<int>(tableOnuPrincipale().size()));
    EXPECT_EQ(complementaire, static_cast<int>(tableOnuComplementaire().size()));

    // What DATA.md says of the sources, checked against the counts.
    EXPECT_EQ(source("FR-IBC").principale + source("FR-IBC").complementaire, 1);
    EXPECT_EQ(chercherOnuComplementaire(2489)->source, "FR-IBC");
    EXPECT_EQ(source("règle").principale, 0);
    EXPECT_EQ(source("règle").complementaire, 99);  // 9301-9400 but 9398
    EXPECT_EQ(source("aucune").principale, 36);
    EXPECT_EQ(source("CA-TDG-EN").principale, 0);
    // Rows from that source all lie between numbers 4 and 504.
    for (const auto& l : tableOnuComplementaire()) {
        if (l.source == "CA-TDG-EN") {
            EXPECT_TRUE(l.cle >= 4 && l.cle <= 504) << l.cle;
        }
    }
    // The two editions must be the same text.
    EXPECT_EQ(source("CA-TMD-FR").edition, source("CA-TDG-EN").edition);
    EXPECT_NE(source("CA-TMD-FR").edition.find("2026-06-14"), std::string_view::npos);
    EXPECT_EQ(source("CA-TMD-FR").licence, "Licence du gouvernement ouvert – Canada");
    EXPECT_GT(source("CA-TMD-FR").principale, source("CA-TMD-FR").complementaire);
}

TEST(RubriquesSources, ListTheUnSourcesWithTheirCountsAndTheAttributionThenVeskarsOwnTables) {
    const auto r = rubriquesSources();
    ASSERT_EQ(r.size(), 6u);
    const auto& onu = r[0];
    // The title gives both table sizes: 1590 rows in the principal table and 978 in the
    // complementary one.
    EXPECT_EQ(onu.titre, "Numéros ONU (1590 du tableau principal, 978 du tableau complémentaire)");
    for (const auto& s : sourcesDesignations()) {
        // n chooses singular or plural, and a source of nature Aucune counts numbers without a
        // designation: 1 gives " : 1 désignation", and 36 gives " : 36 numéros sans désignation".
        const int n = s.principale + s.complementaire;
        const std::string pluriel = n == 1 ? "" : "s";
        const std::string compte =
            " : " + std::to_string(n) +
            (s.nature == NatureSource::Aucune ? " numéro" + pluriel + " sans désignation" : " désignation" + pluriel);
        // Each source's line is found by its text, then must begin with its publisher and hold its
        // count and its edition.
        const auto ligne = std::find_if(onu.lignes.begin(), onu.lignes.end(),
                                        [&](const std::string& l) { return l.find(s.texte) != std::string::npos; });
        ASSERT_NE(ligne, onu.lignes.end()) << s.code;
        EXPECT_TRUE(ligne->starts_with(s.editeur)) << *ligne;
        EXPECT_NE(ligne->find(compte), std::string::npos) << *ligne;
        EXPECT_NE(ligne->find(s.edition), std::string::npos) << *ligne;
    }
    // The one designation of the IBC index is said in the singular.
    EXPECT_EQ(
        std::count_if(onu.lignes.begin(), onu.lignes.end(),
                      [](const std::string& l) { return l.find("(Licence Ouverte) : 1 désignation (") != l.npos; }),
        1);
    // Each attribution sentence, in French and in English, appears exactly once.
    EXPECT_EQ(std::count(onu.lignes.begin(), onu.lignes.end(),
                         "Contient des informations autorisées sous la Licence du gouvernement ouvert – Canada."),
              1);
    EXPECT_EQ(std::count(onu.lignes.begin(), onu.lignes.end(),
                         "Contains information licensed under the Open Government Licence – Canada."),
              1);

    // The other five sections each give a count in parentheses in the title and a single line.
    const std::pair<std::string, std::string> autres[] = {
        {"Significations des codes danger", "150 codes"},
        {"Fiches d'intervention", "131 codes danger"},
        {"Plaques-étiquettes des citernes", "13 plaques"},
        {"Pictogrammes d'emballage", "8 pictogrammes, 7 lettres"},
        {"Phrases de risque et de sécurité", "127 phrases R et S"},
    };
    for (std::size_t i = 0; i < std::size(autres); ++i) {
        EXPECT_EQ(r[i + 1].titre, autres[i].first + " (" + autres[i].second + ")");
        ASSERT_EQ(r[i + 1].lignes.size(), 1u);
        EXPECT_TRUE(r[i + 1].lignes[0].starts_with("Textes propres à Veskar")) << r[i + 1].lignes[0];
    }
}

}  // namespace
}  // namespace veskar
