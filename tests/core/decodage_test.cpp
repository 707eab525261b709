/*
 * Checks decoderCodeDanger, which reads one typed field as a hazard number: an optional X, two or
 * three digits, and a list of elements whose kinds mark plain digits, a doubled digit, a filler 0
 * and a special combination. An accepted reading must agree with the meaning table: its
 * signification must equal what resultatSignification gives for the same code and X through a
 * fresh EtatCommun. A refused reading must carry a reason and a message, and must hold no partial
 * data. The helpers genres, texteDeF6 and particuliere give each test a compact kind string, the
 * reference text and the combination check.
 */
#include "decodage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "significations.h"
#include "texte.h"

namespace veskar {
namespace {

// One letter per element, in order: X, C digit, R doubling, Z filler 0, K combination.
std::string genres(const LectureCodeDanger& l) {
    std::string s;
    // Casting genre to int indexes the literal, so this only holds while GenreElement keeps that
    // order with values 0 to 4; "X336" gives "XCRC".
    for (const auto& e : l.elements) s += "XCRZK"[static_cast<int>(e.genre)];
    return s;
}

// Builds the reference text separately from the decoder: an EtatCommun with only the code and X
// set, passed to resultatSignification with an empty second argument.
std::string texteDeF6(const std::string& code, std::uint8_t x) {
    EtatCommun etat;
    etat.codeDanger = code;
    etat.presenceX = x;
    return resultatSignification(etat, "").texte;
}

// True when the code appears in combinaisonsParticulieres, the list the decoder's combination flag
// is checked against.
bool particuliere(std::string_view code) {
    return std::ranges::find(combinaisonsParticulieres, code) != std::end(combinaisonsParticulieres);
}

TEST(DecoderCodeDanger, ReadsWhatIsTypedInOneField) {
    // Each case holds the raw input, the plate as shown (X upper-cased, spaces gone), the bare
    // code, the X flag, the kind string, whether it is a special combination and whether it has a
    // listed meaning.
    struct Cas {
        std::string saisie, plaque, code;
        int x;
        std::string genres;
        bool particuliere, listee;
    };
    // The rows pin the rules by example: "33" doubles its second digit (CR), "80" ends in a filler
    // 0 (CZ), and "606" keeps a middle 0 as a plain digit. "636" repeats a digit that is not
    // adjacent, so it is not a doubling. No-break, narrow no-break and tab spaces around "X80" are
    // dropped like ordinary ones. "230", "31", "636" and "43" are read but have no listed meaning.
    const std::vector<Cas> cas{
        {"X423", "X423", "423", 1, "XCCCK", true, true},
        {"x 423", "X423", "423", 1, "XCCCK", true, true},
        {" 4 2 3 ", "423", "423", 0, "CCCK", true, true},
        {"33", "33", "33", 0, "CR", false, true},
        {"80", "80", "80", 0, "CZ", false, true},
        {"\u00A0X\u202F80\t", "X80", "80", 1, "XCZ", false, true},
        {"336", "336", "336", 0, "CRC", false, true},
        {"663", "663", "663", 0, "CRC", false, true},
        {"333", "333", "333", 0, "CRRK", true, true},
        {"22", "22", "22", 0, "CRK", true, true},
        {"606", "606", "606", 0, "CCCK", true, true},  // a 0 between two digits is no filler
        {"X462", "X462", "462", 1, "XCCCK", true, true},
        {"230", "230", "230", 0, "CCC", false, false},
        {"31", "31", "31", 0, "CC", false, false},
        {"636", "636", "636", 0, "CCC", false, false},  // a digit repeated further on is no doubling
        {"43", "43", "43", 0, "CC", false, false},
        {"X99", "X99", "99", 1, "XCRK", true, true},
    };
    for (const auto& c : cas) {
        const auto l = decoderCodeDanger(c.saisie);
        // ASSERT ends the test at the first refused input, since the checks after it would only
        // read empty fields.
        ASSERT_TRUE(l.accepte()) << c.saisie << ": " << l.refus;
        EXPECT_TRUE(l.refus.empty());
        EXPECT_EQ(l.plaque, c.plaque);
        EXPECT_EQ(l.codeDanger, c.code);
        EXPECT_EQ(l.presenceX, c.x) << c.saisie;
        EXPECT_EQ(genres(l), c.genres) << c.saisie;
        EXPECT_EQ(l.combinaisonParticuliere, c.particuliere) << c.saisie;
        EXPECT_EQ(l.signification.has_value(), c.listee) << c.saisie;
        if (c.listee) {
            // The text is compared only for listed codes; for the others the check above requires
            // signification to stay empty.
            EXPECT_EQ(*l.signification, texteDeF6(c.code, static_cast<std::uint8_t>(c.x))) << c.saisie;
        }
    }
}

TEST(DecoderCodeDanger, WritesEachLineInFull) {
    const auto l = decoderCodeDanger("X336");
    // Each element's texte is its label, an em dash, then its meaning; a doubled digit repeats its
    // digit's danger after the doubling sentence, as the third line shows.
    const std::vector<std::string> lignes{
        "X — la matière réagit dangereusement avec l'eau ; l'eau ne peut être employée qu'avec l'accord d'experts.",
        "1er chiffre, 3 — danger principal : inflammabilité des liquides (vapeurs) et des gaz, ou liquide "
        "auto-échauffant.",
        "2e chiffre, 3 redoublé — le danger indiqué par ce chiffre est plus fort : inflammabilité des liquides "
        "(vapeurs) et des gaz, ou liquide auto-échauffant.",
        "3e chiffre, 6 — danger subsidiaire : toxicité ou risque d'infection.",
    };
    ASSERT_EQ(l.elements.size(), lignes.size());
    for (std::size_t i = 0; i < lignes.size(); ++i) EXPECT_EQ(l.elements[i].texte, lignes[i]);
    // Zero and Combinaison elements use fixed sentences, and a digit with no meaning at its place,
    // such as 1 in second position of "31", gets the no-danger sense.
    EXPECT_EQ(decoderCodeDanger("50").elements[1].texte,
              "2e chiffre, 0 — un seul chiffre suffit à décrire le danger ; le 0 complète le numéro.");
    EXPECT_EQ(decoderCodeDanger("423").elements.back().texte,
              "Combinaison 423 — cette combinaison a un sens propre, qui n'est pas la somme de ses chiffres.");
    EXPECT_EQ(decoderCodeDanger("31").elements[1].sens, "Ce chiffre n'indique aucun danger à cette place");
}

TEST(DecoderCodeDanger, ReadsEveryListedNumberFromItsDigits) {
    // Sweeps every row of tableSignifications, with and without X, and recomputes the expected
    // kind of each element from the digits alone, so the decoder and the table cannot drift apart.
    for (const auto& ligne : tableSignifications()) {
        const std::string code(ligne.code);
        for (const std::uint8_t x : {0, 1}) {
            const auto l = decoderCodeDanger((x ? "X" : "") + code);
            ASSERT_TRUE(l.accepte()) << code;
            ASSERT_TRUE(l.signification) << code;
            EXPECT_EQ(*l.signification, texteDeF6(code, x)) << code;
            EXPECT_EQ(l.combinaisonParticuliere, particuliere(code)) << code;
            // i walks l.elements while p walks the digits; an X element, when present, shifts
            // every digit one place along.
            std::size_t i = 0;
            if (x) {
                ASSERT_EQ(l.elements.at(i).genre, GenreElement::X);
                EXPECT_EQ(l.elements[i++].sens, sensX);
            }
            for (std::size_t p = 0; p < code.size(); ++p, ++i) {
                const auto& e = l.elements.at(i);
                const char c = code[p];
                EXPECT_EQ(e.position, p + 1) << code;
                EXPECT_EQ(e.chiffre, c) << code;
                EXPECT_TRUE(e.libelle.starts_with(p == 0 ? "1er chiffre, " : std::to_string(p + 1) + "e chiffre, "))
                    << e.libelle;
                // A filler is only a 0 in second place of a two-digit code, so "606" fails the
                // size test. A doubling is a non-zero digit equal to the one just before it, so
                // "333" doubles twice and "663" once.
                const bool zero = p == 1 && code.size() == 2 && c == '0';
                const bool double_ = p > 0 && c != '0' && c == code[p - 1];
                if (zero) {
                    EXPECT_EQ(e.genre, GenreElement::Zero) << code;
                    EXPECT_EQ(e.sens, sensZero);
                } else if (double_) {
                    EXPECT_EQ(e.genre, GenreElement::Redoublement) << code;
                    EXPECT_EQ(e.sens, sensRedoublement);
                    // The doubled element's text must contain the digit's danger with its first
                    // letter lowered.
                    EXPECT_NE(e.texte.find(minusculeInitiale(sensChiffre(c))), std::string::npos) << e.texte;
                } else {
                    EXPECT_EQ(e.genre, GenreElement::Chiffre) << code;
                    // sensPosition takes the digit and whether it comes first, so the principal
                    // and the subsidiary meanings differ.
                    EXPECT_EQ(e.sens, sensPosition(c, p == 0)) << code;
                }
            }
            if (particuliere(code)) {
                ASSERT_EQ(l.elements.at(i).genre, GenreElement::Combinaison) << code;
                EXPECT_EQ(l.elements[i++].sens, sensCombinaison);
            }
            // No element may follow the optional combination line.
            EXPECT_EQ(i, l.elements.size()) << code;
        }
    }
}

TEST(DecoderCodeDanger, KnowsTheSpecialCombinationsAsListedNumbers) {
    // The list is pinned at 18 entries, and each entry must also be a listed number when read
    // without X.
    ASSERT_EQ(std::size(combinaisonsParticulieres), 18u);
    for (const auto code : combinaisonsParticulieres) {
        EXPECT_TRUE(signification(code, 0)) << code;
        EXPECT_TRUE(decoderCodeDanger(code).combinaisonParticuliere) << code;
    }
    EXPECT_TRUE(sensPosition('5', true).starts_with("Danger principal : effet comburant"));
    EXPECT_TRUE(sensPosition('2', false).starts_with("Danger subsidiaire : émanation de gaz"));
    // sensChiffre has no meaning for 0, 1, X or a space, so these give an empty string.
    for (const char c : {'0', '1', 'X', ' '}) EXPECT_TRUE(sensChiffre(c).empty()) << c;
}

TEST(DecoderCodeDanger, RefusesWhatIsNoHazardNumberAndSaysWhy) {
    struct Cas {
        std::string saisie;
        MotifRefus motif;
    };
    // Spaces only give Vide, a lone X gives XSeul and one digit gives TropCourt. Four digits give
    // TropLong, even split by a space as in "X42 33". A leading 0 or 1 gives PremierChiffre, and
    // an X anywhere but first gives XMalPlace. Any other character gives Caractere, including
    // full-width digits and an embedded NUL.
    const std::vector<Cas> cas{
        {"", MotifRefus::Vide},
        {" \t ", MotifRefus::Vide},
        {"X", MotifRefus::XSeul},
        {" x ", MotifRefus::XSeul},
        {"3", MotifRefus::TropCourt},
        {"X3", MotifRefus::TropCourt},
        {"3333", MotifRefus::TropLong},
        {"X42 33", MotifRefus::TropLong},
        {"05", MotifRefus::PremierChiffre},
        {"12", MotifRefus::PremierChiffre},
        {"X100", MotifRefus::PremierChiffre},
        {"4a3", MotifRefus::Caractere},
        {"Y33", MotifRefus::Caractere},
        {"-33", MotifRefus::Caractere},
        {"33.", MotifRefus::Caractere},
        {"é3", MotifRefus::Caractere},
        {"\uFF13\uFF13", MotifRefus::Caractere},  // full-width digits
        {std::string("3\0"
                     "3",
                     3),
         MotifRefus::Caractere},
        {"33X", MotifRefus::XMalPlace},
        {"XX33", MotifRefus::XMalPlace},
        {"3X3", MotifRefus::XMalPlace},
    };
    for (const auto& c : cas) {
        const auto l = decoderCodeDanger(c.saisie);
        EXPECT_FALSE(l.accepte()) << c.saisie;
        EXPECT_EQ(l.motif, c.motif) << c.saisie;
        EXPECT_FALSE(l.refus.empty()) << c.saisie;
        // A refused reading must leave every data field empty, so no caller can show part of a
        // rejected input.
        EXPECT_TRUE(l.elements.empty() && l.codeDanger.empty() && l.plaque.empty() && !l.signification) << c.saisie;
    }
    // An input of 100000 digits must still come back refused.
    EXPECT_FALSE(decoderCodeDanger(std::string(100000, '4')).accepte());
}

}  // namespace
}  // namespace veskar
