/*
 * Tests the material search, in which rechercherMatieres turns free text into a ranked list of
 * MatiereTrouvee rows. Each row is one name cut from a UN number's designation and carries that
 * number's principal-table values. The shared checker verifier rechecks any list against both UN
 * tables and against the ordering rule: relevance first, then character count, then number. The
 * tests feed it expected leading rows, exact per-number line sets, queries that must match
 * nothing, hostile byte strings and concurrent calls. The last tests cover choisirMatiere filling
 * EtatCommun's four entry digits, and the display helpers numeroOnuTexte, ligneMatiere and
 * bilanRecherche.
 */
#include "recherche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "onu.h"
#include "significations.h"

namespace veskar {
namespace {

using P = Pertinence;

// One expected leading row: the UN number, the exact name line the search must return for it, and
// the relevance rank it must carry.
struct Attendu {
    int numero;
    std::string nom;
    Pertinence pertinence;
};

// Tries the principal table before the complementary one and returns an empty view for a number in
// neither, so the substring check in verifier then fails for an unknown number.
std::string_view designationDe(std::int16_t numero) {
    if (const auto* l = chercherOnuPrincipale(numero)) return l->designation;
    if (const auto* l = chercherOnuComplementaire(numero)) return l->designation;
    return {};
}

// Each result is a name of its number's designation, with the number's own table values, and the
// list is in the announced order.
void verifier(const std::vector<MatiereTrouvee>& r, const std::string& requete) {
    for (std::size_t i = 0; i < r.size(); ++i) {
        const auto& m = r[i];
        // The trace puts the query, number and name into any failure raised below, because the
        // loop checks many rows per query.
        SCOPED_TRACE(requete + " -> " + std::to_string(m.numero) + " " + std::string(m.nom));
        ASSERT_FALSE(m.nom.empty());
        const std::string_view d = designationDe(m.numero);
        // Each result line is a piece of its number's designation, so its name must occur in that
        // text.
        EXPECT_NE(d.find(m.nom), std::string_view::npos);
        // Numbers whose designation is the placeholder text must never reach the list.
        EXPECT_NE(d, designationNonDisponible);
        const auto* p = chercherOnuPrincipale(m.numero);
        // Complementary rows must carry an empty danger code and an X of 0; principal rows must
        // copy the table's values.
        EXPECT_EQ(m.principale, p != nullptr);
        EXPECT_EQ(m.codeDanger, p ? p->codeDanger : "");
        EXPECT_EQ(m.presenceX, p ? p->presenceX : 0);
        if (i == 0) continue;
        const auto& a = r[i - 1];
        // Relevance never goes down the list; for example, no NomEgal row may follow a DebutDuNom
        // row.
        EXPECT_LE(a.pertinence, m.pertinence);
        if (a.pertinence == m.pertinence) {
            // Counts UTF-8 characters by skipping continuation bytes of the form 10xxxxxx;
            // "Acétone" is 8 bytes but 7 characters.
            auto caracteres = [](std::string_view s) {
                return std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; });
            };
            // Rows of equal relevance are compared as a pair, so the shorter name comes first and
            // the lower number breaks a tie in length.
            EXPECT_LE(std::pair(caracteres(a.nom), a.numero), std::pair(caracteres(m.nom), m.numero));
        }
    }
}

TEST(RechercherMatieres, GivesTheExpectedFirstResults) {
    struct Cas {
        std::string requete;
        std::vector<Attendu> premiers;
    };
    // Only the leading rows are listed here; in the ethanol case, three DebutDuNom lines sorted by
    // length show that 2491 gives one row per matching name.
    const Cas cas[] = {
        // Case and accents folded.
        {"acetone", {{1090, "Acétone", P::NomEgal}}},
        {"ACÉTONE", {{1090, "Acétone", P::NomEgal}}},
        {"ＡＣＥＴＯＮＥ", {{1090, "Acétone", P::NomEgal}}},  // full-width letters
        {"acetøne", {{1090, "Acétone", P::NomEgal}}},         // ø has no accent to remove: Latin-ASCII
        {"chlore", {{1017, "Chlore", P::NomEgal}}},
        {"essence", {{1203, "Essence", P::NomEgal}, {1299, "Essence de térébenthine", P::DebutDuNom}}},
        // Names starting with the query before names holding its words elsewhere, shorter first.
        {"acide sulfurique",
         {{1831, "Acide sulfurique fumant", P::DebutDuNom}, {1832, "Acide sulfurique résiduaire", P::DebutDuNom}}},
        {"ethanol",
         {{2491, "Éthanolamine", P::DebutDuNom},
          {2491, "Éthanolamine en solution", P::DebutDuNom},
          {1170, "Éthanol contenant plus de 24\u00a0% d’éthanol, par volume", P::DebutDuNom}}},
        // Any word order; words cut short.
        {"sulf acide", {{1833, "Acide sulfureux", P::TousLesMots}}},
        {"ethyl alcool",
         {{1170, "Alcool éthylique contenant plus de 24\u00a0% d’éthanol, par volume", P::TousLesMots}}},
        // One typo in a word of five letters or more.
        {"acettone", {{1090, "Acétone", P::UneFaute}}},
        {"actone", {{1090, "Acétone", P::UneFaute}}},
        {"aectone", {{1090, "Acétone", P::UneFaute}}},
        {"acetine", {{1090, "Acétone", P::UneFaute}}},
        {"chlpre", {{1017, "Chlore", P::UneFaute}}},
        // Digits: the UN number, on four digits or without its zeros.
        {"1203", {{1203, "Essence", P::NomEgal}}},
        {"0004", {{4, "AMMONIUM PICRATE dry or,wetted with less than 10% water,by mass", P::NomEgal}}},
        {"4", {{4, "AMMONIUM PICRATE dry or,wetted with less than 10% water,by mass", P::NomEgal}}},
        {"1203 essence", {{1203, "Essence", P::TousLesMots}}},
        // Punctuation: apostrophes, no-break spaces and dots count as spaces, or vanish inside a word.
        {"alcool\u00A0éthylique",
         {{1170, "Alcool éthylique contenant plus de 24\u00a0% d’éthanol, par volume", P::DebutDuNom}}},
        {"d'ethanol", {{2686, "Diéthylamino-2 éthanol", P::TousLesMots}}},
        {"d’éthanol", {{2686, "Diéthylamino-2 éthanol", P::TousLesMots}}},
        {"mibc", {{2053, "M.I.B.C.", P::TousLesMots}}},
        {"M.I.B.C.", {{2053, "M.I.B.C.", P::NomEgal}}},
        // One line per name that matches; "/" without spaces separates names too.
        {"ammoniac anhydre",
         {{1005, "Ammoniac, anhydre", P::NomEgal}, {1005, "Ammoniac, anhydre, liquéfié", P::DebutDuNom}}},
        {"peintures corrosives", {{1760, "Peintures (corrosives)", P::NomEgal}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.requete);
        const auto r = rechercherMatieres(c.requete);
        // This is an ASSERT so the loop below never indexes past the end of a list that came back
        // too short.
        ASSERT_GE(r.size(), c.premiers.size());
        for (std::size_t i = 0; i < c.premiers.size(); ++i) {
            EXPECT_EQ(r[i].numero, c.premiers[i].numero) << i;
            EXPECT_EQ(r[i].nom, c.premiers[i].nom) << i;
            EXPECT_EQ(r[i].pertinence, c.premiers[i].pertinence) << i;
        }
        // Rows after the expected prefix get only the general checks.
        verifier(r, c.requete);
    }
}

TEST(RechercherMatieres, ListsEveryMatchingNameOnceAndOnlyThose) {
    // Gathers, in result order, the name lines returned for one number, so the lines per number
    // can be counted or compared.
    auto lignes = [](std::string_view requete, int numero) {
        std::vector<std::string_view> noms;
        for (const auto& m : rechercherMatieres(requete))
            if (m.numero == numero) noms.push_back(m.nom);
        return noms;
    };
    // 1170: four names, each with "éthanol".
    EXPECT_EQ(lignes("ethanol", 1170).size(), 4u);
    // Of 1170's four names, only these two hold both words, shorter first.
    EXPECT_EQ(lignes("alcool ethylique", 1170),
              (std::vector<std::string_view>{
                  "Alcool éthylique contenant plus de 24\u00a0% d’éthanol, par volume",
                  "Alcool éthylique en solution contenant plus de 24\u00a0% d’éthanol, par volume"}));
    // 1005: three names, "anhydre" in two.
    EXPECT_EQ(lignes("1005", 1005).size(), 3u);
    EXPECT_EQ(lignes("anhydre ammoniac", 1005).size(), 2u);
    // 1760 names "Acide hexanoïque" twice, and "Alcools /" ends 1987's designation.
    EXPECT_EQ(lignes("acide hexanoique", 1760), (std::vector<std::string_view>{"Acide hexanoïque"}));
    EXPECT_EQ(lignes("alcools", 1987), (std::vector<std::string_view>{"Alcools", "Alcools dénaturés"}));
    // Typos rank below every exact match.
    const auto r = rechercherMatieres("acetone");
    const auto faute = std::find_if(r.begin(), r.end(), [](const auto& m) { return m.pertinence == P::UneFaute; });
    ASSERT_NE(faute, r.end());
    EXPECT_EQ(faute->nom, "Acétonitrile");
    // Once a typo row appears, all later rows are typos as well.
    EXPECT_TRUE(std::all_of(faute, r.end(), [](const auto& m) { return m.pertinence == P::UneFaute; }));
    // A name already found exactly is not listed again as a typo.
    EXPECT_TRUE(std::none_of(r.begin(), r.end(),
                             [](const auto& m) { return m.nom == "Acétone" && m.pertinence == P::UneFaute; }));
    // No typo in a word under five letters: "acde" is not "acide".
    EXPECT_TRUE(rechercherMatieres("acde").empty());
    // "acid" is still found because it is the start of a word, which needs no typo tolerance.
    EXPECT_FALSE(rechercherMatieres("acid").empty());
}

TEST(RechercherMatieres, FindsNothingWhereNothingIsNamed) {
    const std::string vides[] = {
        "",
        "   ",
        "!?;,.",
        "\t\n",
        "zzzzzz",
        "xylophone",
        "Привет",
        "中文",
        // Every number without a designation is left out, its text and its number alike.
        std::string(designationNonDisponible),
        "designation non disponible",
        "reglementaires en vigueur",
        "1014",
        "0302",
    };
    // Each entry, whether blank, punctuation, foreign script or a placeholder phrase, must give an
    // empty list.
    for (const auto& v : vides) EXPECT_TRUE(rechercherMatieres(v).empty()) << v;
    // For every principal row with the placeholder designation, a search by its number may list
    // other numbers but never that one.
    for (const auto& l : tableOnuPrincipale()) {
        if (l.designation != designationNonDisponible) continue;
        for (const auto& m : rechercherMatieres(std::to_string(l.cle))) EXPECT_NE(m.numero, l.cle);
    }
}

TEST(RechercherMatieres, AnyInputGivesAList) {
    // The fixed seed makes the 200 random strings below the same on every run.
    std::mt19937 alea(14);
    // The explicit length 12 keeps the bytes after the embedded NUL, which a plain literal would
    // cut off.
    std::vector<std::string> hostiles = {
        std::string(1 << 20, 'a'),
        std::string("ac\0\x01\x02\xff\xfe\xc3tone", 12),
        "\xf0\x9f\x92\xa9\xed\xa0\x80\xc0\xaf\xe2\x80\xae acide",
        std::string(5000, '/'),
        std::string(3000, '\xef') + "\xb7\xba",  // truncated sequences, then ﷺ, which decomposes into 18
    };
    std::string mots;
    // 2000 repetitions give 6000 words, to load the word handling.
    for (int i = 0; i < 2000; ++i) mots += "acide sulfurique contenant ";
    hostiles.push_back(mots);
    std::string ligatures;
    // 400 copies of the same three-byte sequence make 1200 bytes.
    for (int i = 0; i < 400; ++i) ligatures += "\xef\xb7\xba";
    hostiles.push_back(ligatures);
    // Each random string is 0 to 599 bytes long, with every byte drawn at random.
    for (int n = 0; n < 200; ++n) {
        std::string octets(alea() % 600, '\0');
        for (char& c : octets) c = static_cast<char>(alea());
        hostiles.push_back(octets);
    }
    // Only verifier's rules are checked on these inputs, not which rows come back.
    for (const auto& h : hostiles) verifier(rechercherMatieres(h), "hostile input");
    // The words past the first 300 characters are not read.
    EXPECT_TRUE(rechercherMatieres(std::string(400, ' ') + "acetone").empty());
    EXPECT_EQ(rechercherMatieres(std::string(290, ' ') + "acetone").at(0).numero, 1090);
}

TEST(RechercherMatieres, GivesTheSameListsFromSeveralThreads) {
    const std::string requetes[] = {"acetone", "acetøne", "sulf acide", "1203"};
    std::vector<std::vector<MatiereTrouvee>> attendus;
    // The reference lists are built on this thread before any worker starts.
    for (const auto& q : requetes) attendus.push_back(rechercherMatieres(q));
    // Each thread writes only its own slot, so the counters need no lock.
    std::vector<int> ecarts(4, 0);
    std::vector<std::thread> fils;
    for (int f = 0; f < 4; ++f)
        fils.emplace_back([&, f] {
            for (int tour = 0; tour < 50; ++tour)
                for (std::size_t i = 0; i < std::size(requetes); ++i) {
                    const auto r = rechercherMatieres(requetes[i]);
                    // Lists are compared by number and name only, counting one mismatch per call
                    // out of 4 × 50 × 4 = 800 calls.
                    ecarts[f] += !std::equal(
                        r.begin(), r.end(), attendus[i].begin(), attendus[i].end(),
                        [](const auto& a, const auto& b) { return a.numero == b.numero && a.nom == b.nom; });
                }
        });
    for (auto& f : fils) f.join();
    EXPECT_EQ(ecarts, std::vector<int>(4, 0));
}

TEST(ChoisirMatiere, EntersTheNumberAsTheUnNumberEntryDoes) {
    const auto sodium = rechercherMatieres("sodium").at(0);
    ASSERT_EQ(sodium.numero, 1428);
    // Code "423" with X present reads as "X423" on the plate.
    EXPECT_EQ(codeSurPlaque(sodium.codeDanger, sodium.presenceX), "X423");
    EtatCommun etat;
    // choisirMatiere sets the number and spreads its four digits into saisie1 to saisie4 as text,
    // as if they had been typed.
    choisirMatiere(etat, sodium);
    EXPECT_EQ(etat.numero, 1428);
    EXPECT_EQ(std::tie(etat.saisie1, etat.saisie2, etat.saisie3, etat.saisie4), std::tuple("1", "4", "2", "8"));
    EXPECT_TRUE(ouvertureOnuPrincipale(etat).trouve);
    EXPECT_EQ(codeSurPlaque(etat), "X423");

    const auto picrate = rechercherMatieres("ammonium picrate").at(0);
    ASSERT_EQ(picrate.numero, 4);
    EXPECT_FALSE(picrate.principale);
    // The same state is reused, so this choice must overwrite every field set by the sodium
    // choice.
    choisirMatiere(etat, picrate);
    EXPECT_EQ(etat.numero, 4);
    // Number 4 is padded to four digits, giving "0","0","0","4".
    EXPECT_EQ(std::tie(etat.saisie1, etat.saisie2, etat.saisie3, etat.saisie4), std::tuple("0", "0", "0", "4"));
    // Number 4 is absent from the principal table, so only the complementary opening finds it, and
    // its text gains a final period.
    EXPECT_FALSE(ouvertureOnuPrincipale(etat).trouve);
    EXPECT_EQ(ouvertureOnuComplementaire(etat).texte,
              "AMMONIUM PICRATE dry or,wetted with less than 10% water,by mass.");
}

TEST(NumeroOnuTexte, KeepsFourDigits) {
    // Numbers are padded with leading zeros to four digits.
    EXPECT_EQ(numeroOnuTexte(4), "0004");
    EXPECT_EQ(numeroOnuTexte(504), "0504");
    EXPECT_EQ(numeroOnuTexte(1203), "1203");
}

TEST(LigneMatiere, ShowsTheNumberTheNameAndThePlatesNumberOfTheMainTable) {
    const std::pair<MatiereTrouvee, std::string> cas[] = {
        {{1428, "Sodium", true, "423", 1}, "1428 — Sodium — X423"},
        {{1203, "Essence", true, "33", 0}, "1203 — Essence — 33"},
        {{4, "Picrate d’ammonium", false, "", 0}, "0004 — Picrate d’ammonium"},
    };
    // Lines are joined with em dashes, and the plate code appears only for principal rows, so a
    // complementary row has two parts.
    for (const auto& [m, ligne] : cas) EXPECT_EQ(ligneMatiere(m), ligne);
    // As the list shows a real result of each table.
    EXPECT_EQ(ligneMatiere(rechercherMatieres("sodium").at(0)), "1428 — Sodium — X423");
    EXPECT_TRUE(ligneMatiere(rechercherMatieres("ammonium picrate").at(0)).starts_with("0004 — AMMONIUM PICRATE"));
}

TEST(BilanRecherche, CountsTheLinesOrSaysThatNothingWasFound) {
    // Zero gives a sentence, one gives the singular, and any larger count gives the plural.
    EXPECT_EQ(bilanRecherche(0), "Aucune matière trouvée");
    EXPECT_EQ(bilanRecherche(1), "1 résultat");
    EXPECT_EQ(bilanRecherche(2), "2 résultats");
    EXPECT_EQ(bilanRecherche(1118), "1118 résultats");
}

}  // namespace
}  // namespace veskar
