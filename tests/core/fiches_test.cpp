/*
 * Tests the safety-sheet data. tableFiches holds one row per designed hazard number, and
 * remplirFiche reads codeDanger and presenceX from an EtatCommun and writes each fiche field back
 * into it. rempli builds a fresh state and fills it, and verifier compares all nine text fields of
 * a Fiche at once. Expected texts are compared byte for byte, spacing and punctuation included, so
 * any change to a stored phrase shows up here.
 */
#include "fiches.h"

#include <gtest/gtest.h>

#include "listes.h"

namespace veskar {
namespace {

// Takes the code by value and moves it into the state.
EtatCommun rempli(std::string code, std::uint8_t x) {
    EtatCommun e;
    e.codeDanger = std::move(code);
    e.presenceX = x;
    remplirFiche(e);
    return e;
}

TEST(TableFiches, HoldsTheDesignedNumbersInOrder) {
    // test::developper turns the comma list into numbers; the table must hold exactly these 131
    // codes in this order.
    const auto attendus = test::developper(
        "20, 22, 23, 25, 26, 28, 29, 30, 33, 36, 38, 39, 40, 44, 46, 48, 49, 50, 55, 56, 58, 59, 60, 63, 65, 66, "
        "68, 69, 80, 83, 85, 86, 88, 89, 90, 99, 223, 225, 226, 228, 229, 236, 238, 239, 255, 256, 258, 259, 263, "
        "265, 266, 268, 269, 283, 285, 286, 288, 289, 323, 333, 335, 336, 338, 339, 355, 356, 358, 359, 362, 365, "
        "366, 368, 369, 382, 385, 386, 388, 389, 423, 425, 426, 448, 449, 455, 456, 458, 462, 466, 468, 486, 488, "
        "489, 533, 539, 556, 558, 559, 566, 568, 569, 586, 588, 589, 633, 638, 639, 655, 658, 659, 663, 665, 668, "
        "669, 683, 685, 688, 689, 833, 836, 839, 855, 856, 859, 863, 865, 866, 869, 883, 885, 886, 889");
    ASSERT_EQ(attendus.size(), 131u);
    const auto table = tableFiches();
    ASSERT_EQ(table.size(), 131u);
    // Comparing against each number's decimal text checks order and exact code strings together.
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i].code, std::to_string(attendus[i]));
}

// Mirrors the nine sheet fields in the order verifier checks them; ficheCode is not among them.
struct Fiche {
    std::string caracteristiques, risques, gaz, blessures, secours, extinction, complement, protection, conduite;
};

void verifier(const EtatCommun& e, const Fiche& f) {
    EXPECT_EQ(e.ficheCaracteristiques, f.caracteristiques);
    EXPECT_EQ(e.ficheRisques, f.risques);
    EXPECT_EQ(e.ficheGaz, f.gaz);
    EXPECT_EQ(e.ficheBlessures, f.blessures);
    EXPECT_EQ(e.ficheSecours, f.secours);
    EXPECT_EQ(e.ficheExtinction, f.extinction);
    EXPECT_EQ(e.ficheComplement, f.complement);
    EXPECT_EQ(e.ficheProtection, f.protection);
    EXPECT_EQ(e.ficheConduite, f.conduite);
}

// Rows 20, 33 and 889 are checked in full and 23 on two fields, each text as stored, doubled
// spaces included.
TEST(TableFiches, KeepsTheRowsGivenInFullExactly) {
    verifier(rempli("20", 0),
             {"Néant", "Explosion en cas d'échauffement du réservoir", "Néant", "Asphyxie, Brûlures graves",
              "Enlever les chaussures et vêtements souillés ;  Brûlures par le feu ; Brûlures par le froid ; Gêne ou "
              "arrêt respiratoire ; trouble de la conscience ; Faire appel à des secours spécialisés ",
              "Tous agents extincteurs", "", "Porter un appareil respiratoire isolant  Porter des gants de protection",
              "Vérifier la bonne fermeture des vannes"});
    verifier(rempli("33", 0),
             {"Inflammable",
              "Inflammation au contact d'une flamme, d'étincelle ou de chaleur ;  Explosion en cas d'échauffement du "
              "réservoir",
              "Dégagement de vapeurs narcotiques", "Intoxication grave Irritation grave",
              "Enlever les chaussures et vêtements souillés ; En cas de projection occulaire ou cutanées laver à "
              "l'eau  au moins15 min ; Brûlures par le feu ; Gêne ou arrêt respiratoire, trouble de la conscience ; "
              "Faire appel à des secours spécialisés",
              "Mousse ; Poudre ; CO2 ; Il est recommandé de ne pas employer d'eau", "",
              "Porter un équipement complet étanche ; Porter des gants de protection",
              "Ne provoquer ni flamme ni étincelle ;  Recueillir le produit dans un récipient propre et sec ; "
              "Absorber l'épandage avec de la terre ou du sable ; Pas de rejet à l'égout ou à la rivière ; Signaler "
              "pollution des eaux et des sols"});
    verifier(rempli("889", 0),
             {"Explosif ; Corrosif", "Explosion en cas de contact avec des métaux ",
              "Formation de Gaz irritants au contact de l'eau ",
              "Intoxication mortelle ; Irritation grave ;  Brûlures très graves",
              "Enlever les chaussures et vêtements souillés ; En cas de projection occulaire ou cutanées laver à "
              "l'eau  au moins15 min ; Brûlures par le feu ;  Gêne ou arrêt respiratoire, trouble de la conscience ; "
              "Faire appel à des secours spécialisés",
              "Refroidir avec précaution s'il n'y a pas de fuites ; Poudre ; CO2 ; Eau interdite", "",
              "Porter un appareil respiratoire isolant ; Porter un équipement complet étanche ; Porter des gants de "
              "protection",
              "Si le réservoir fuit, ne pas arroser ; Recueillir le produit dans un récipient propre et sec ; "
              "Absorber l'épandage avec de la terre ou du sable ; Pas de rejet à l'égout ou à la rivière ; Signaler "
              "pollution des eaux et des sols"});
    const auto e23 = rempli("23", 0);
    EXPECT_EQ(e23.ficheConduite,
              "Vérifier la bonne fermeture des vannes Ne provoquer ni flamme ni étincelle       Pas de rejet à "
              "l'égout ou à la rivière");
    EXPECT_EQ(e23.ficheExtinction,
              "Ne pas éteindre si la fuite n'est pas colmatée immédiatement ; Eau pulvérisée ; Mousse ; Poudre ; CO2 ");
}

// For most numbers the cells are joined from shared phrases, while some codes keep a fixed text.
// The expectations pin both forms exactly, including how pieces are joined and spaced.
TEST(TableFiches, BuildsTheOtherCellsFromThePhrasesAndKeepsTheExactOnes) {
    const auto e423 = rempli("423", 0);
    EXPECT_EQ(e423.ficheRisques, "Explosion en cas de mélange avec l'eau");
    EXPECT_EQ(e423.ficheGaz, "Formation de Gaz inflammables au contact de l'eau");
    EXPECT_EQ(e423.ficheExtinction, "Eau interdite ; Utiliser du sable sec ; Extincteur interdit");
    EXPECT_EQ(
        e423.ficheConduite,
        "Si le réservoir fuit, ne pas arroser ; Recueillir le produit dans un récipient propre et sec ; "
        "Recouvrir de sable sec ; Pas de rejet à l'égout ou à la rivière ; Signaler pollution des eaux et des sols");
    EXPECT_EQ(rempli("30", 0).ficheBlessures,
              "Intoxication grave ; Brûlures graves ; Risque de brûlures par contact losque les produits sont "
              "transportés à chauds");
    EXPECT_TRUE(rempli("239", 0).ficheSecours.starts_with(
        "Dans le cas du chlorure de vinyle risque d'intoxication grave à effet différé ; Enlever les chaussures"));
    EXPECT_EQ(rempli("44", 0).ficheBlessures, "Intoxication ; graveBrûlures graves");
    EXPECT_EQ(rempli("333", 0).ficheRisques,
              "Inflammation au contact de l'ai ;r Explosion en cas d'échauffement du réservoir ; Explosion en cas de "
              "mélange avec l'eau");
    EXPECT_EQ(rempli("368", 0).ficheBlessures, "Intoxication grave ; Brûlures graves ; Brûlures très graves   ");
    EXPECT_EQ(rempli("468", 0).ficheCaracteristiques, "Inflammable ; Explosif ; Toxiqu ;e Corrosif");
    EXPECT_EQ(rempli("486", 0).ficheCaracteristiques, "Inflammable ; Explosif ; Toxiqu ;e Corrosif");
    EXPECT_EQ(rempli("558", 0).ficheSecours,
              "Enlever les chaussures et vêtements souillés ; En cas de projection occulaire ou cutanées laver à "
              "l'eau  au moins15 min ; Brûlures par le feu ;  Enlever les chaussures et vêtements souillés ");
    EXPECT_EQ(rempli("856", 0).ficheExtinction,
              "Refroidir avec précaution s'il n'y a pas de fuites ; Poudre ; CO2 ; Il est recommandé de ne pas "
              "employer");
}

TEST(RemplirFiche, FollowsTheFiveStepsForTheTellingNumbers) {
    const std::string pulveriser = " ; Pulvériser de l'eau pour abattre les vapeurs";
    // Each case holds the code and X, the expected ficheCode, the extinction text and the conduct
    // text as texteConduite joins ficheConduite and ficheComplement.
    struct Cas {
        std::string code;
        std::uint8_t x;
        std::string ficheCode;
        std::string extinction;
        std::string conduite;  // ficheConduite + ficheComplement
    };
    const std::string conduite23 =
        "Vérifier la bonne fermeture des vannes Ne provoquer ni flamme ni étincelle       Pas de rejet à l'égout ou "
        "à la rivière";
    // With X, extinction becomes "Eau interdite" and 23 loses the spray sentence it gets without
    // X; 63 gets that sentence glued straight onto its conduct text. Unlisted codes give Néant for
    // both texts: 21, 890, the empty code, a trailing space and a leading 0. X still forces "Eau
    // interdite" on an unlisted code, and ficheCode echoes the code with X in front.
    const Cas cas[] = {
        {"20", 0, "20", "Tous agents extincteurs", "Vérifier la bonne fermeture des vannes"},
        {"23", 0, "23",
         "Ne pas éteindre si la fuite n'est pas colmatée immédiatement ; Eau pulvérisée ; Mousse ; Poudre ; CO2 ",
         conduite23 + pulveriser},
        {"23", 1, "X23", "Eau interdite", conduite23},
        {"21", 0, "21", "Néant", "Néant"},
        {"21", 1, "X21", "Eau interdite", "Néant"},
        {"63", 0, "63", "Tous agents extincteurs",
         "Ne provoquer ni flamme ni étincelle ; Recueillir le produit dans un récipient propre et sec ; Pas de rejet "
         "à l'égout ou à la rivière ; Signaler pollution des eaux et des solsPulvériser de l'eau pour abattre les "
         "vapeurs"},
        {"890", 0, "890", "Néant", "Néant"},
        {"", 0, "", "Néant", "Néant"},
        {"33 ", 0, "33 ", "Néant", "Néant"},
        {"033", 0, "033", "Néant", "Néant"},
    };
    for (const auto& c : cas) {
        const auto e = rempli(c.code, c.x);
        // The code is quoted in messages so an empty code or a trailing space stays visible.
        EXPECT_EQ(e.ficheCode, c.ficheCode) << '"' << c.code << '"';
        EXPECT_EQ(e.ficheExtinction, c.extinction) << '"' << c.code << '"';
        EXPECT_EQ(texteConduite(e), c.conduite) << '"' << c.code << '"';
    }
    // For a listed code, a cell with nothing to say reads Néant, as 99 and 25 show.
    const auto e99 = rempli("99", 0);
    EXPECT_EQ(e99.ficheCaracteristiques, "Néant");
    EXPECT_EQ(e99.ficheRisques, "Néant");
    EXPECT_EQ(e99.ficheGaz, "Néant");
    EXPECT_EQ(e99.ficheBlessures, "Brûlures graves");
    EXPECT_EQ(e99.ficheProtection, "Porter des gants de protection");
    const auto e25 = rempli("25", 0);
    EXPECT_EQ(e25.ficheBlessures, "Néant");
    EXPECT_EQ(e25.ficheGaz, "Néant");
    EXPECT_EQ(e25.ficheProtection, "Néant");
    EXPECT_EQ(rempli("889", 0).ficheCaracteristiques, "Explosif ; Corrosif");
    // For an unlisted code every cell here reads Néant, while the complement stays empty.
    const auto e21 = rempli("21", 0);
    for (const std::string* s : {&e21.ficheCaracteristiques, &e21.ficheRisques, &e21.ficheGaz, &e21.ficheBlessures,
                                 &e21.ficheSecours, &e21.ficheProtection})
        EXPECT_EQ(*s, "Néant");
    EXPECT_EQ(e21.ficheComplement, "");
}

TEST(RemplirFiche, ReplacesEveryFieldOfTheEarlierSheet) {
    // A second fill after changing the code must overwrite each field from the first fill,
    // including those the new code sets to Néant or that the dropped X had changed.
    EtatCommun e = rempli("423", 1);
    e.codeDanger = "99";
    e.presenceX = 0;
    remplirFiche(e);
    EXPECT_EQ(e.ficheCode, "99");
    EXPECT_EQ(e.ficheGaz, "Néant");
    EXPECT_EQ(e.ficheExtinction, "Tous agents extincteurs");
}

}  // namespace
}  // namespace veskar
