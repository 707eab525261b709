/*
 * Tests the table of danger-code meanings and the screen built from it. tableSignifications holds
 * one row per code, each with a text and, only for 462 and 482, a second text used when X is
 * present. signification looks a code up by exact string and picks the text by the X flag.
 * resultatSignification combines the two into a plate label and a screen text: it adds a water
 * warning when X is set and gives a fallback message, with trouve false, when the code is unknown.
 * test::developper turns a comma list with en-dash ranges into numbers.
 */
#include "significations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listes.h"

namespace veskar {
namespace {

TEST(TableSignifications, HoldsExactlyTheDesignedCodesInAscendingOrder) {
    // Each range expands in full, so "63–66" gives 63, 64, 65 and 66, bringing the list to 150
    // codes.
    const auto attendus = test::developper(
        "20, 22, 23, 25, 26, 28, 29, 30, 33, 36, 38, 39, 40, 44, 46, 48, 49, 50, 55, 56, 58, 59, 60, 63–66, 68, 69, "
        "70, 72–76, 78, 80, 83, 85, 86, 88, 89, 90, 99, 223, 225, 226, 228, 229, 235, 236, 238, 239, 256, 258, 259, "
        "263, 265, 266, 268, 269, 283, 285, 286, 288, 289, 323, 333, 336, 338, 339, 355, 356, 358, 359, 362, 365, "
        "366, 368, 369, 382, 385, 386, 388, 389, 423, 425, 426, 428, 446, 448, 449, 455, 456, 458, 462, 466, 468, "
        "482, 486, 488, 489, 536, 538, 539, 556, 558, 559, 566, 568, 569, 586, 588, 589, 606, 623, 633, 638, 639, "
        "642, 655, 658, 659, 663–665, 668, 669, 683, 685, 688, 689, 723, 823, 833, 836, 839, 842, 855, 856, 859, "
        "863, 865, 866, 869, 883–886, 889");
    // The size is checked first so that a wrong expansion fails here rather than shifting every
    // row compared below.
    ASSERT_EQ(attendus.size(), 150u);
    const auto table = tableSignifications();
    ASSERT_EQ(table.size(), 150u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Rows must follow the list in ascending numeric order, compared as decimal text.
        EXPECT_EQ(table[i].code, std::to_string(attendus[i])) << "row " << i;
        EXPECT_FALSE(table[i].sens.empty()) << table[i].code;
        // A second text for X exists exactly for codes 462 and 482.
        EXPECT_EQ(!table[i].sensAvecX.empty(), table[i].code == "462" || table[i].code == "482") << table[i].code;
    }
}

TEST(TableSignifications, KeepsTheTextsAsWrittenSpacesAndErrorsIncluded) {
    struct Cas {
        std::string code;
        int x;
        std::string sens;
    };
    // Texts must match byte for byte, including trailing spaces, the leading space of 664, doubled
    // spaces and misspellings.
    const std::vector<Cas> cas{
        {"20", 0, "Gaz asphyxiant ou qui ne présente pas de risque subsidiaire"},
        {"22", 0, "Gaz réfrigéré,asphyxiant"},
        {"23", 0, "Gaz inflammable "},
        {"28", 1, "Gaz corrosif "},
        {"30", 0,
         "Liquide inflammable (avec un point éclair entre °C 23 °C et 61, inclus), ou liquide inflammable ou solide "
         "à l'état fondu avec un point éclair supérieur de 61°C et  chauffer à une température égale ou supérieur à  "
         "son point éclair, ou liquide auto-chauffant"},
        {"69", 0,
         "Matière toxique ou présentant un degrés mineur de toxicité pouvant produire spontanément une réaction "
         "violente "},
        {"286", 0, "Gaz corrosif et toxique "},
        {"288", 0, "Gaz très corrosif "},
        {"382", 0, "Matière liquide infalammable, avec émanation de vapeurs corrosifs au contact de l'eau"},
        {"462", 1, "Matière solide , réagissant avec l'eau en dégageant des gaz toxiques"},
        {"462", 0, "Matière solide toxique, réagissant avec l'eau en dégageant des gaz inflammables"},
        {"482", 1, "Matière solide , réagissant avec l'eau en dégageant des gaz corrosifs"},
        {"482", 0, "Matière solide corrosive, réagissant avec l'eau en dégageant des gaz inflammables"},
        {"664", 0, " Matière très toxique solide, inflammable ou auto-chauffante"},
        {"889", 0, "Matière corrosive pouvant produire spontanément une réaction violente"},
    };
    for (const auto& c : cas) {
        const auto sens = signification(c.code, static_cast<std::uint8_t>(c.x));
        // The ASSERT stops the case before the empty optional is dereferenced.
        ASSERT_TRUE(sens) << c.code;
        EXPECT_EQ(*sens, c.sens) << c.code << " X=" << c.x;
    }
}

TEST(TableSignifications, ComparesTheTextExactly) {
    // The match is exact text, so "33 ", "033" and "X33" are absent even though "33" exists, and
    // the empty string and "3" are absent too.
    for (const char* absent : {"", "203", "43", "667", "33 ", "033", "X33", "21", "890", "3"})
        EXPECT_FALSE(signification(absent, 0)) << '"' << absent << '"';
}

TEST(ResultatSignification, BuildsThePlateAndTheTextOfTheMeaningScreen) {
    struct Cas {
        std::string code;
        std::uint8_t x;
        std::string plaque;
        std::string texte;
        bool trouve;
    };
    // This warning is added after the meaning whenever X is set, and the final period comes after
    // it.
    const std::string eau = ". ATTENTION : Matière réagissant dangereusement avec l'eau";
    const std::string inconnu =
        "Si vous ne comprenez pas pourquoi ce code ne peut pas exister contactez-nous par E-mail à l'adresse "
        "suivante : a@b.example";
    // The plate is "X" followed by the code when X is 1. Known texts keep their trailing space
    // before the period, as in "Gaz inflammable .". Unknown codes give the fallback text with no
    // period, built around the address passed as the second argument.
    const std::vector<Cas> cas{
        {"33", 0, "33", "Matière liquide très inflammable, point éclair inférieur à 23°c.", true},
        {"423", 1, "X423",
         "Matière solide inflammable, réagissant avec l'eau en dégageant des gaz inflammables" + eau + ".", true},
        {"462", 0, "462", "Matière solide toxique, réagissant avec l'eau en dégageant des gaz inflammables.", true},
        {"462", 1, "X462", "Matière solide , réagissant avec l'eau en dégageant des gaz toxiques" + eau + ".", true},
        {"20", 1, "X20", "Gaz asphyxiant ou qui ne présente pas de risque subsidiaire" + eau + ".", true},
        {"23", 0, "23", "Gaz inflammable .", true},
        {"203", 0, "203", inconnu, false},
        {"43", 1, "X43", inconnu, false},
        {"667", 0, "667", inconnu, false},
    };
    for (const auto& c : cas) {
        // A fresh state for each case means only the code and X can affect the result.
        EtatCommun etat;
        etat.codeDanger = c.code;
        etat.presenceX = c.x;
        const auto r = resultatSignification(etat, "a@b.example");
        EXPECT_EQ(r.plaque, c.plaque);
        EXPECT_EQ(r.texte, c.texte) << c.code;
        EXPECT_EQ(r.trouve, c.trouve) << c.code;
    }
}

}  // namespace
}  // namespace veskar
