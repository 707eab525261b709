/*
 * Tests the entry of a danger code from three digit picks and an X answer. confirmerCodeDanger
 * stores the picks in EtatCommun, with empty second and third picks stored as "0". When a first
 * digit is given, it composes the code with composerCodeDanger, sets presenceX and returns true;
 * otherwise it returns false and leaves the code and X untouched. valeurNumerique reads the
 * leading digits of a text.
 */
#include "saisie.h"

#include <gtest/gtest.h>

namespace veskar {
namespace {

// One case: the three picks, the X answer, whether the entry is accepted, and the code and X
// expected afterwards.
struct Cas {
    const char* c1;
    const char* c2;
    const char* c3;
    ReponseX x;
    bool accepte;
    const char* codeDanger;
    int presenceX;
};

TEST(ConfirmerCodeDanger, ComposesTheNumberFromThePicks) {
    // Worked cases: ("5","","") becomes "50", ("2","","3") becomes "203", and an answer of Aucune
    // leaves X at 0.
    const Cas cas[] = {
        {"3", "3", "", ReponseX::Non, true, "33", 0},     {"3", "3", "9", ReponseX::Aucune, true, "339", 0},
        {"4", "2", "3", ReponseX::Oui, true, "423", 1},   {"5", "", "", ReponseX::Aucune, true, "50", 0},
        {"2", "0", "", ReponseX::Oui, true, "20", 1},     {"2", "", "", ReponseX::Aucune, true, "20", 0},
        {"2", "", "3", ReponseX::Non, true, "203", 0},    {"6", "", "", ReponseX::Aucune, true, "60", 0},
        {"9", "9", "9", ReponseX::Oui, true, "999", 1},   {"", "3", "3", ReponseX::Oui, false, "keep", 1},
        {"", "", "", ReponseX::Aucune, false, "keep", 0},
    };
    for (const auto& c : cas) {
        // The state is preset to "keep" and 1, so a rejected entry can be shown to have written
        // neither.
        EtatCommun etat;
        etat.codeDanger = "keep";
        etat.presenceX = 1;
        EXPECT_EQ(confirmerCodeDanger(etat, c.c1, c.c2, c.c3, c.x), c.accepte) << c.c1 << c.c2 << c.c3;
        EXPECT_EQ(etat.codeDanger, c.codeDanger) << c.c1 << c.c2 << c.c3;
        EXPECT_EQ(etat.presenceX, c.presenceX) << c.c1 << c.c2 << c.c3;
        EXPECT_EQ(etat.saisie1, c.c1);
        // Only the second and third picks are turned from empty into "0"; the first is stored
        // exactly as given.
        EXPECT_EQ(etat.saisie2, *c.c2 ? c.c2 : "0");
        EXPECT_EQ(etat.saisie3, *c.c3 ? c.c3 : "0");
    }
}

TEST(ComposerCodeDanger, DividesByTenOnlyWithoutAThirdDigit) {
    // A third digit of "0" drops it, so "3","3","0" gives "33", while "3","0","3" keeps all three
    // digits as "303".
    EXPECT_EQ(composerCodeDanger("3", "3", "0"), "33");
    EXPECT_EQ(composerCodeDanger("9", "0", "0"), "90");
    EXPECT_EQ(composerCodeDanger("3", "0", "3"), "303");
    EXPECT_EQ(composerCodeDanger("2", "2", "5"), "225");
}

TEST(ValeurNumerique, ReadsLeadingDigitsOnly) {
    EXPECT_EQ(valeurNumerique(""), 0);
    EXPECT_EQ(valeurNumerique("0"), 0);
    EXPECT_EQ(valeurNumerique("330"), 330);
    // Leading spaces are skipped, and reading stops at the first non-digit, giving 42.
    EXPECT_EQ(valeurNumerique(" 42x7"), 42);
    EXPECT_EQ(valeurNumerique("X1"), 0);
    EXPECT_GT(valeurNumerique(std::string(400, '9')), 0);  // long text does not overflow
}

}  // namespace
}  // namespace veskar
