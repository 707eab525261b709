/*
 * Tests the two UN-number tables and the functions that read them. Key sets and their order are
 * checked against range lists expanded by test::developper, and hazard codes and X flags against
 * the per-code lists of test::dangersOnu. Quoted designations, no-break spaces and placeholder
 * texts are checked against fixed strings. confirmerNumeroOnu is checked for composing four typed
 * digits into EtatCommun::numero. The two ouverture functions are checked for reading that number
 * back, and the main one also for what it writes into the same state. No test shares state with
 * another: each builds its own EtatCommun.
 */
#include "onu.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "listes.h"
#include "listes_onu.h"

namespace veskar {
namespace {

// Takes the table by value and collects each row's cle in iteration order, so comparing the result
// with an ascending expanded list checks both which keys exist and their order.
template <class Table>
std::vector<int> cles(Table table) {
    std::vector<int> v;
    for (const auto& l : table) v.push_back(l.cle);
    return v;
}

// The longest designation, 948 characters.
const std::string texte1760 =
    "Acide dichloro-2,2 propionique / Acide hexanoïque / Acide isopentanoïque / Acide liquide / "
    "Acide nitrique, 40% ou moins / (Amino-2 éthoxy)-2 éthanol / Acide hexanoïque / "
    "N-Aminopropylmorpholine / Chlorure ferreux, en solution / "
    "Composé ignifuge, liquide (corrosif) / "
    "Composé ou mélange pour traiter les textiles, liquide (corrosif) / "
    "Composé, pour élimination d'arbres et herbes, liquide (corrosif) / "
    "Composé, pour élimination de la rouille (corrosif) / "
    "Composé, pour prévention de la rouille (corrosif) / Composé, vulcanisant, liquide (corrosif) / "
    "Composés, nettoyeurs, liquides (corrosifs) / Cosmétiques, liquides / Cosmétiques, liquides / "
    "Liquide corrosif / Matières apparentées aux peintures (corrosives) / "
    "Médicaments, corrosifs, liquides / Morpholine, en mélange aqueux / "
    "Nécessaires de produits chimiques / ORM-B /Peintures (corrosives) / "
    "Phosphate d'aluminium, en solution / Sulfate d'aluminium, en solution / "
    "Sulfate de titane, en solution";

// Counts UTF-8 code points by skipping continuation bytes, whose top two bits are 10. For example
// "é" is the two bytes 0xC3 0xA9, and only 0xC3 counts, giving 1. designation.size() would count
// bytes instead.
std::size_t caracteres(std::string_view utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

TEST(TableOnuPrincipale, HoldsExactlyTheDesignedKeysInAscendingOrder) {
    // The size is asserted first so that a mistyped range in clesOnuPrincipale fails here, not as
    // a long vector difference.
    const auto attendues = test::developper(test::clesOnuPrincipale);
    ASSERT_EQ(attendues.size(), 1590u);
    EXPECT_EQ(cles(tableOnuPrincipale()), attendues);
}

TEST(TableOnuPrincipale, GivesEachKeyItsHazardNumberAndXFlag) {
    // attendu maps each key to its hazard code and X flag. An emplace that returns false means one
    // key is listed under two codes, and the test reports that key.
    std::map<int, std::pair<std::string, int>> attendu;
    std::set<std::string> dangers;
    int lignesX = 0;
    // Each dangersOnu row gives a code, its X flag, how many keys carry it, and their range list;
    // the count is a cross-check on the expansion of the list.
    for (const auto& [code, x, nombre, liste] : test::dangersOnu) {
        const auto numeros = test::developper(liste);
        EXPECT_EQ(static_cast<int>(numeros.size()), nombre) << code;
        for (int n : numeros) EXPECT_TRUE(attendu.emplace(n, std::pair{std::string(code), x}).second) << n;
        dangers.insert(code);
        // lignesX adds keys, not rows: a code with X listed for 3 keys adds 3.
        if (x == 1) lignesX += nombre;
    }
    EXPECT_EQ(dangers.size(), 76u);
    EXPECT_EQ(lignesX, 84);
    // Every key of the main table must be covered by exactly one code, hence the same 1590 as the
    // key list.
    ASSERT_EQ(attendu.size(), 1590u);
    for (const auto& l : tableOnuPrincipale()) {
        ASSERT_TRUE(attendu.count(l.cle)) << l.cle;
        EXPECT_EQ(l.codeDanger, attendu[l.cle].first) << l.cle;
        EXPECT_EQ(l.presenceX, attendu[l.cle].second) << l.cle;
        // Each designation must be at least 5 bytes long and must not end in a blank.
        EXPECT_GE(l.designation.size(), 5u) << l.cle;
        EXPECT_NE(l.designation.back(), ' ') << l.cle;
    }
}

TEST(TableOnuComplementaire, HoldsExactlyTheDesignedKeysAndNoneOfTheMainTable) {
    const auto attendues = test::developper(test::clesOnuComplementaire);
    ASSERT_EQ(attendues.size(), 978u);
    EXPECT_EQ(cles(tableOnuComplementaire()), attendues);
    // A null lookup in the main table for each supplementary key shows that the two tables share
    // no key.
    for (const auto& l : tableOnuComplementaire()) EXPECT_EQ(chercherOnuPrincipale(l.cle), nullptr) << l.cle;
}

TEST(TablesOnu, KeepTheQuotedDesignationsExactly) {
    const std::pair<int, std::string> principales[] = {
        {1001, "Acétylène, ou Acétylène dissous"},
        {1005,
         "Ammoniac, anhydre / Ammoniac, anhydre, liquéfié / Ammoniac, solution, contenant plus de 50% "
         "d'ammoniac"},
        {1106, "Amylamine"},
        {1162, "Diméthyldichlorosilane"},
        {1987, "Alcools dénaturés / Alcools /"},
        {2053, "Alcool méthylamylique / Méthylisobutylcarbinol / M.I.B.C."},
        {2545, "Hafnium en poudre, sec"},
        {2839, "Aldol"},
        {3274, "Alcoolates, en solution  , dans l'alcool"},
        {3347, "Acide phénoxyacétique, dérivé pesticide, liquide, toxique, inflammable"},
        {3355, "Gaz insecticide, toxique, inflammable"},
    };
    for (const auto& [cle, texte] : principales) {
        // Keys are written as int and cast to std::int16_t, the type the lookup takes; all of them
        // fit.
        const auto* l = chercherOnuPrincipale(static_cast<std::int16_t>(cle));
        ASSERT_TRUE(l) << cle;
        EXPECT_EQ(l->designation, texte) << cle;
    }
    const auto* l1760 = chercherOnuPrincipale(1760);
    ASSERT_TRUE(l1760);
    EXPECT_EQ(l1760->designation, texte1760);
    // 948 counts code points, so the accented letters of texte1760 count once each.
    EXPECT_EQ(caracteres(l1760->designation), 948u);

    // Each entry lists the keys that share one designation. Key 302 has an empty designation,
    // which the fallback later shows as a lone ".".
    const std::pair<std::vector<int>, std::string> complementaires[] = {
        {{4}, "AMMONIUM PICRATE dry or,wetted with less than 10% water,by mass"},
        {{5, 6, 7, 321, 348, 412}, "CARTRIDGES FOR WEAPONS with bursting charge"},
        {{349, 356, 462, 472}, "ARTICLES, EXPLOSIVE, N.O.S."},
        {{473, 481, 485}, "SUBSTANCES, EXPLOSIVE,N.O.S."},
        {{504}, "1H-TETRAZOLE"},
        {{1043}, "Engrais, en solution, contenant de l'ammoniac non combiné"},
        {{1204},
         "Esprits de nitroglycérine, contenants au plus 1% de nitroglycérineNitroglycérine, solution "
         "alcoolique, avec au plus 1% de nitroglycérine"},
        {{2085, 2087, 2088, 2089, 2090}, "Peroxyde de benzoyle"},
        {{3358}, "Machines frigorifiques, contenant des gaz liquéfiés, inflammables, non toxiques"},
        {{8000}, "Produits de consommation"},
        {{9301}, "Déchet type 1"},
        {{9397}, "Déchet type 97"},
        {{9400}, "Déchet type 100"},
        {{9500}, "Déchet toxique lixiviable"},
        {{302}, ""},
    };
    for (const auto& [numeros, texte] : complementaires)
        for (int n : numeros) {
            const auto* l = chercherOnuComplementaire(static_cast<std::int16_t>(n));
            ASSERT_TRUE(l) << n;
            EXPECT_EQ(l->designation, texte) << n;
        }
    const auto* l2910 = chercherOnuComplementaire(2910);
    ASSERT_TRUE(l2910);
    // 2910 is checked only at its two ends.
    EXPECT_TRUE(l2910->designation.starts_with("Matière radioactive, colis exceptés, appareils ou objets / "));
    EXPECT_TRUE(l2910->designation.ends_with(" / Matière radioactive, quantité limitée"));
}

// The official French texts hold no-break spaces (before "%" and "°C", inside « », before ":"),
// so that a number never wraps away from its unit on screen.
TEST(TablesOnu, KeepTheNoBreakSpacesOfTheOfficialTexts) {
    // The count is of rows, not of occurrences: a designation holding several no-break spaces adds
    // 1. The total over both tables is 158.
    constexpr std::string_view insecable = "\u00A0";
    int avec = 0;
    for (const auto& l : tableOnuPrincipale()) avec += l.designation.find(insecable) != std::string_view::npos;
    for (const auto& l : tableOnuComplementaire()) avec += l.designation.find(insecable) != std::string_view::npos;
    EXPECT_EQ(avec, 158);
    const std::pair<const LigneOnuPrincipale*, std::string_view> principales[] = {
        {chercherOnuPrincipale(1331), "Allumettes non «\u00A0de sûreté\u00A0»"},
        {chercherOnuPrincipale(3351), "supérieur à\u00A023\u00A0°C"},
    };
    for (const auto& [l, morceau] : principales) {
        ASSERT_TRUE(l);
        EXPECT_NE(l->designation.find(morceau), std::string_view::npos) << l->cle;
    }
    const auto* l1051 = chercherOnuComplementaire(1051);
    ASSERT_TRUE(l1051);
    // 1051 also uses typographic apostrophes, which must be kept byte for byte.
    EXPECT_EQ(l1051->designation, "Cyanure d’hydrogène stabilisé, avec moins de 3\u00A0% d’eau");
}

TEST(TablesOnu, FollowTheDecheTypeRuleExceptFor9398) {
    // For each key n from 9301 to 9400 the designation is "Déchet type " followed by n − 9300, so
    // 9397 gives "Déchet type 97". 9398 alone has no row, and its lookup gives nullptr.
    for (int n = 9301; n <= 9400; ++n) {
        const auto* l = chercherOnuComplementaire(static_cast<std::int16_t>(n));
        if (n == 9398) {
            EXPECT_EQ(l, nullptr);
            continue;
        }
        ASSERT_TRUE(l) << n;
        EXPECT_EQ(l->designation, "Déchet type " + std::to_string(n - 9300));
    }
}

TEST(TablesOnu, NumbersThatNoListNamesSaySoInsteadOfAGuess) {
    int sansNom = 0;
    // Rows whose source is "aucune" carry a fixed notice instead of a name; there are 36 of them.
    // Neither table may hold "RECOMMENCEZ" as a designation.
    for (const auto& l : tableOnuPrincipale())
        if (l.source == "aucune") {
            ++sansNom;
            EXPECT_EQ(l.designation, "Désignation non disponible dans les listes réglementaires en vigueur");
        }
    EXPECT_EQ(sansNom, 36);
    for (const auto& l : tableOnuPrincipale()) EXPECT_NE(l.designation, "RECOMMENCEZ");
    for (const auto& l : tableOnuComplementaire()) EXPECT_NE(l.designation, "RECOMMENCEZ");
}

TEST(ConfirmerNumeroOnu, ComposesAnIntegerOrRefusesAMissingPick) {
    struct Cas {
        const char* c[4];
        bool accepte;
        int numero;
    };
    // Each case gives the four typed digits. An empty string in any slot is a missing pick: the
    // call returns false and numero keeps the 77 seeded below. Accepted digits compose a decimal
    // number, so "0","1","0","0" gives 100. In every case saisie1 and saisie4 keep what was typed.
    const Cas cas[] = {
        {{"0", "0", "0", "4"}, true, 4},    {{"0", "1", "0", "0"}, true, 100},  {{"0", "0", "0", "0"}, true, 0},
        {{"9", "9", "9", "9"}, true, 9999}, {{"1", "4", "2", "8"}, true, 1428}, {{"", "4", "2", "8"}, false, 77},
        {{"1", "", "2", "8"}, false, 77},   {{"1", "4", "", "8"}, false, 77},   {{"1", "4", "2", ""}, false, 77},
        {{"", "", "", ""}, false, 77},
    };
    for (const auto& c : cas) {
        EtatCommun etat;
        etat.numero = 77;
        EXPECT_EQ(confirmerNumeroOnu(etat, c.c[0], c.c[1], c.c[2], c.c[3]), c.accepte);
        EXPECT_EQ(etat.numero, c.numero);
        EXPECT_EQ(etat.saisie1, c.c[0]);
        EXPECT_EQ(etat.saisie4, c.c[3]);
    }
}

TEST(OuvertureOnu, SetsTheHazardNumberFromTheMainTableOrGivesWay) {
    struct Cas {
        int numero;
        bool trouve;
        const char* codeDanger;
        int presenceX;
        std::string texte;
    };
    const Cas cas[] = {
        {1001, true, "239", 0, "Acétylène, ou Acétylène dissous."},
        {1162, true, "338", 1, "Diméthyldichlorosilane."},
        {1428, true, "423", 1, "Sodium."},
        {2053, true, "30", 0, "Alcool méthylamylique / Méthylisobutylcarbinol / M.I.B.C.."},
        {2545, true, "43", 0, "Hafnium en poudre, sec."},
        {3347, true, "667", 0, "Acide phénoxyacétique, dérivé pesticide, liquide, toxique, inflammable."},
        {1004, false, "99", 0, ""},
        {4, false, "99", 0, ""},
    };
    for (const auto& c : cas) {
        EtatCommun etat;
        // The state is seeded with "99" and X = 1 to show which fields the call writes. On a hit,
        // codeDanger and presenceX come from the main row, and the text is the designation plus a
        // period, so "M.I.B.C." ends in two dots. On a miss (1004, or 4, which only the
        // supplementary table holds), codeDanger stays "99", presenceX becomes 0 and the text is
        // empty. r.numero is the decimal number without leading zeros, and origine becomes 2 in
        // both cases.
        etat.codeDanger = "99";
        etat.presenceX = 1;
        etat.numero = static_cast<std::int16_t>(c.numero);
        const auto r = ouvertureOnuPrincipale(etat);
        EXPECT_EQ(r.trouve, c.trouve) << c.numero;
        EXPECT_EQ(r.numero, std::to_string(c.numero));
        EXPECT_EQ(r.texte, c.texte) << c.numero;
        EXPECT_EQ(etat.codeDanger, c.codeDanger) << c.numero;
        EXPECT_EQ(etat.presenceX, c.presenceX) << c.numero;
        EXPECT_EQ(etat.origine, 2);
    }
}

TEST(OuvertureOnu, TheFallbackShowsADesignationOrSaysTheNumberIsAbsent) {
    // The fallback shows the supplementary designation plus a period, so the empty text of 302
    // gives ".". Numbers with no supplementary row give a fixed notice: 0 and 3 below the first
    // rows, 505, 1004, the gap at 9398, 9501 past the last row, and 9999.
    const std::pair<int, std::string> cas[] = {
        {4, "AMMONIUM PICRATE dry or,wetted with less than 10% water,by mass."},
        {349, "ARTICLES, EXPLOSIVE, N.O.S.."},
        {302, "."},
        {9400, "Déchet type 100."},
        {0, "Ce numéro ONU n'est pas présent dans la base."},
        {3, "Ce numéro ONU n'est pas présent dans la base."},
        {505, "Ce numéro ONU n'est pas présent dans la base."},
        {1004, "Ce numéro ONU n'est pas présent dans la base."},
        {9398, "Ce numéro ONU n'est pas présent dans la base."},
        {9501, "Ce numéro ONU n'est pas présent dans la base."},
        {9999, "Ce numéro ONU n'est pas présent dans la base."},
    };
    for (const auto& [numero, texte] : cas) {
        EtatCommun etat;
        etat.numero = static_cast<std::int16_t>(numero);
        const auto r = ouvertureOnuComplementaire(etat);
        EXPECT_EQ(r.texte, texte) << numero;
        EXPECT_EQ(r.numero, std::to_string(numero));
    }
}

}  // namespace
}  // namespace veskar
