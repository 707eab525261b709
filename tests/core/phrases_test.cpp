/*
 * Tests the R/S phrase table and phrase() lookups, then confirmerCodePhrase composing a letter and
 * two digits into EtatCommun, read back by resultatPhrase. The last test covers
 * resultatPictogramme, whose title and meaning depend on the letter index passed with a pictogram
 * name.
 */
#include "phrases.h"

#include <gtest/gtest.h>

#include <set>

#include "pictogrammes.h"

namespace veskar {
namespace {

TEST(TablePhrases, HoldsEveryComposableCodeButTheAbsentOnesInOrder) {
    const std::set<std::string> absents{"R00", "R69", "S00", "S19", "S32", "S54", "S55",
                                        "S58", "S65", "S66", "S67", "S68", "S69"};
    std::vector<std::string> attendus;
    // R00–R69 and S00–S69 make 140 codes in order; removing the 13 absent ones leaves 127. The
    // table is compared position by position, and each absent code must make phrase() return
    // phraseAbsente.
    for (char lettre : {'R', 'S'})
        for (int n = 0; n <= 69; ++n) {
            // Numbers below 10 get a leading zero, so 5 gives "R05".
            const std::string code = lettre + std::string(n < 10 ? "0" : "") + std::to_string(n);
            if (!absents.count(code)) attendus.push_back(code);
        }
    ASSERT_EQ(attendus.size(), 127u);
    const auto table = tablePhrases();
    ASSERT_EQ(table.size(), 127u);
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].code, attendus[i]);
    for (const auto& code : absents) EXPECT_EQ(phrase(code), phraseAbsente) << code;
}

TEST(TablePhrases, GivesThePhraseOfACodeExactly) {
    // Lookup is exact: lowercase "r45", the one-digit "R4" and the empty code all give
    // phraseAbsente.
    const std::pair<const char*, const char*> cas[] = {
        {"R01", "Explosif à sec"},
        {"S03", "Conserver dans un endroit frais"},
        {"S64", "En cas d'ingestion, rincer la bouche avec de l'eau (seulement si la personne est consciente)"},
        {"R05", "Danger d'explosion sous l'action de la chaleur"},
        {"R20", "Nocif par inhalation"},
        {"R43", "Peut entraîner une sensibilisation par contact avec la peau"},
        {"S43", "En cas d'incendie utiliser…(moyens d'extinction à préciser par le fabricant)"},
        {"R45", "Peut causer le cancer"},
        {"r45", phraseAbsente.data()},
        {"R4", phraseAbsente.data()},
        {"", phraseAbsente.data()},
    };
    for (const auto& [code, texte] : cas) EXPECT_EQ(phrase(code), texte) << code;
}

TEST(ConfirmerCodePhrase, ComposesTheCodeOrRefusesAMissingLetter) {
    struct Cas {
        const char* c[3];
        bool accepte;
        const char* titre;
    };
    // The letter is required, and an empty digit stands for "0". So "R","","5" gives R05,
    // "R","2","" gives R20, and "R","","" gives R00, even though R00 has no phrase.
    const Cas cas[] = {
        {{"R", "0", "1"}, true, "Signification du code : R01"}, {{"R", "", ""}, true, "Signification du code : R00"},
        {{"R", "", "5"}, true, "Signification du code : R05"},  {{"R", "2", ""}, true, "Signification du code : R20"},
        {{"S", "6", "4"}, true, "Signification du code : S64"}, {{"", "4", "5"}, false, ""},
    };
    for (const auto& c : cas) {
        EtatCommun e;
        EXPECT_EQ(confirmerCodePhrase(e, c.c[0], c.c[1], c.c[2]), c.accepte);
        // saisie2 records "0" when the tens digit is empty, even when the code is refused.
        EXPECT_EQ(e.saisie2, *c.c[1] ? c.c[1] : "0");
        if (c.accepte) {
            EXPECT_EQ(resultatPhrase(e).titre, c.titre);
        }
    }
}

TEST(Pictogrammes, TheResultTextDependsOnTheLetterChosen) {
    // The second argument selects a letter variant and changes both the title and the meaning.
    // Ebact with index 0 has a title that names no letter. Enoci2 with index 3 and the unknown
    // name "E1" give an empty result.
    EXPECT_EQ(resultatPictogramme("Einfl2", 2)->titre, "Ce pictogramme associé à la lettre F+ Signifie :");
    EXPECT_EQ(resultatPictogramme("Einfl2", 3)->sens,
              "PRODUIT FACILEMENT INFLAMMABLE : liquide avec un point éclair  inférieur à 0°c et un point "
              "d'ébulition inférieur à 35°c");
    EXPECT_EQ(resultatPictogramme("Etoxi2", 1)->titre, "Ce pictogramme associé à la lettre T Signifie :");
    EXPECT_TRUE(resultatPictogramme("Etoxi2", 1)->sens.starts_with("PRODUIT TOXIQUE :Par inhalation"));
    EXPECT_TRUE(resultatPictogramme("Enoci2", 2)->sens.find("entraîner des riques") != std::string::npos);
    EXPECT_EQ(resultatPictogramme("Ebact", 0)->titre, "Ce pictogramme Signifie :");
    EXPECT_EQ(resultatPictogramme("Ebact", 3)->sens, "PRODUIT AYANT UN RISQUE INFECTIEUX OU MICROBIOLOGIQUE.");
    EXPECT_FALSE(resultatPictogramme("Enoci2", 3));
    EXPECT_FALSE(resultatPictogramme("E1", 1));
}

}  // namespace
}  // namespace veskar
