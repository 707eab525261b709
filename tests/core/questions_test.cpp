/*
 * Tests genererSerie and the functions around a series. Each generated Question goes through
 * verifierReponses for the shape rules and verifierSens for the meaning rules of its theme. The
 * helpers lu, cite and chiffreCommun compare texts the way a reader would. Other tests cover how a
 * series shares its length among themes, determinism and golden values, refused parameters, and
 * the round trip of the series number through numeroSerie, formaterNumeroSerie and
 * lireNumeroSerie. The last tests cover revision series, corriger and nomTheme.
 */
#include "questions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "decodage.h"
#include "onu.h"
#include "phrases.h"
#include "significations.h"

namespace veskar {
namespace {

// How a reader compares two texts: case, runs of blanks and a final dot aside.
std::string lu(std::string_view s) {
    // Skips leading blanks, collapses runs of blanks, lowercases ASCII A–Z only (accented capitals
    // stay), and strips trailing blanks and dots. For example "  Sodium ." builds "sodium ." and
    // then pops the "." and the " ", giving "sodium". Only the plain space counts as a blank, so
    // no-break spaces stay.
    std::string n;
    for (const char c : s) {
        if (c == ' ' && (n.empty() || n.back() == ' ')) continue;
        n += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    while (!n.empty() && (n.back() == ' ' || n.back() == '.')) n.pop_back();
    return n;
}

bool contient(std::string_view texte, std::string_view morceau) { return texte.find(morceau) != std::string::npos; }

// A table text as a question quotes it: without its outer blanks.
std::string cite(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return "«\u00A0" + std::string(s) + "\u00A0»";
}

bool chiffreCommun(std::string_view a, std::string_view b) {
    // True when some digit of a other than '0' occurs in b. "30" and "33" share 3; "30" and "60"
    // share only 0, so the result is false.
    return std::ranges::any_of(a, [&](char c) { return c != '0' && b.find(c) != std::string_view::npos; });
}

// std::get throws if the sign is not a plate, and gtest reports the uncaught exception as a
// failure of the running test.
const SignePlaque& plaque(const Signe& s) { return std::get<SignePlaque>(s); }

std::string surPlaque(const SignePlaque& p) { return codeSurPlaque(p.codeDanger, p.presenceX); }

// value() throws when the code has no meaning in the table.
std::string sensDe(const SignePlaque& p) { return std::string(signification(p.codeDanger, p.presenceX).value()); }

// The rules every question keeps, whatever its theme.
void verifierReponses(const Question& q) {
    SCOPED_TRACE(q.enonce);
    // bonne is asserted below 4 before any use as an index into the four answers.
    ASSERT_LT(q.bonne, 4);
    EXPECT_FALSE(q.enonce.empty());
    EXPECT_FALSE(q.explication.empty());
    std::set<std::string> textes;
    for (const auto& r : q.reponses) {
        EXPECT_FALSE(r.texte.empty());
        // Answers are compared after lu, so two answers that differ only in case or a final dot
        // count as one, and the size check fails.
        textes.insert(lu(r.texte));
    }
    EXPECT_EQ(textes.size(), 4u) << "four different texts";
}

// What makes the right answer right, and every other one wrong, theme by theme.
void verifierSens(const Question& q) {
    SCOPED_TRACE(q.enonce);
    const Reponse& juste = q.reponses[q.bonne];
    // fausses holds copies of the three answers other than bonne.
    auto fausses = [&] {
        std::vector<Reponse> v;
        for (std::size_t i = 0; i < 4; ++i)
            if (i != q.bonne) v.push_back(q.reponses[i]);
        return v;
    }();
    switch (q.theme) {
        case Theme::NumeroVersSignification: {
            const auto& p = plaque(q.signe);
            EXPECT_EQ(lu(juste.texte), lu(sensDe(p)));
            // Wrong meanings are those of other listed numbers that share a digit with it.
            for (const auto& f : fausses) {
                const auto autre = std::ranges::find_if(tableSignifications(), [&](const auto& l) {
                    return lu(l.sens) == lu(f.texte) || lu(l.sensAvecX) == lu(f.texte);
                });
                ASSERT_NE(autre, tableSignifications().end()) << f.texte;
                EXPECT_NE(autre->code, p.codeDanger);
                EXPECT_TRUE(chiffreCommun(p.codeDanger, autre->code)) << autre->code;
            }
            // The first explanation line is the plate as shown, " : ", then its decoded meaning.
            EXPECT_EQ(q.explication.front(), surPlaque(p) + " : " + *decoderCodeDanger(surPlaque(p)).signification);
            break;
        }
        case Theme::SignificationVersNumero: {
            const auto& p = plaque(juste.signe);
            EXPECT_EQ(juste.texte, surPlaque(p));
            // The statement must quote the right meaning; no wrong plate may mean the same after
            // lu.
            EXPECT_TRUE(contient(q.enonce, cite(sensDe(p))));
            for (const auto& f : fausses) {
                const auto& a = plaque(f.signe);
                EXPECT_EQ(f.texte, surPlaque(a));
                EXPECT_NE(lu(sensDe(a)), lu(sensDe(p))) << "a second right answer: " << f.texte;
                EXPECT_TRUE(chiffreCommun(p.codeDanger, a.codeDanger)) << f.texte;
            }
            break;
        }
        case Theme::LectureDesChiffres: {
            // A monostate sign marks a question about one digit. The scan over '2'–'9' finds the
            // digit whose meaning is the right answer, and the statement must name it after
            // "chiffre ".
            if (std::holds_alternative<std::monostate>(q.signe)) {  // what a digit means
                char chiffre = 0;
                for (char c = '2'; c <= '9'; ++c)
                    if (juste.texte == sensChiffre(c)) chiffre = c;
                ASSERT_NE(chiffre, 0) << juste.texte;
                EXPECT_TRUE(q.enonce.find(std::string("chiffre ") + chiffre) != std::string::npos);
                for (const auto& f : fausses) {
                    bool estUnChiffre = false;
                    for (char c = '2'; c <= '9'; ++c) estUnChiffre |= f.texte == sensChiffre(c);
                    EXPECT_TRUE(estUnChiffre) << f.texte;
                }
                break;
            }
            // On a plate: the right answer is part of the plate's reading, and answers the element asked.
            const auto lecture = decoderCodeDanger(surPlaque(plaque(q.signe)));
            // An element of the decoded plate matches when its meaning is the right answer and it
            // is the X, a combination, or one whose digit appears in the statement.
            const auto element = std::ranges::find_if(lecture.elements, [&](const auto& e) {
                return e.sens == juste.texte && (e.genre == GenreElement::X || e.genre == GenreElement::Combinaison ||
                                                 contient(q.enonce, std::string(1, e.chiffre)));
            });
            ASSERT_NE(element, lecture.elements.end()) << juste.texte;
            for (const auto& f : fausses) EXPECT_NE(f.texte, juste.texte);
            // A doubling answer must not come from a plate starting with 22 or 44.
            if (element->genre == GenreElement::Redoublement) {
                EXPECT_FALSE(lecture.codeDanger.starts_with("22") || lecture.codeDanger.starts_with("44"));
            }
            // The explanation has one line per decoded element plus the opening line.
            EXPECT_EQ(q.explication.size(), lecture.elements.size() + 1);
            break;
        }
        case Theme::OnuVersNumero: {
            const auto& p = plaque(q.signe);
            // This sign shows only the UN number, so its hazard code is empty. The row must have a
            // real name, quoted in the statement.
            EXPECT_TRUE(p.codeDanger.empty());
            const auto* ligne = chercherOnuPrincipale(p.numeroOnu);
            ASSERT_NE(ligne, nullptr);
            EXPECT_NE(ligne->source, "aucune");
            EXPECT_FALSE(contient(q.enonce, "non disponible"));
            EXPECT_TRUE(contient(q.enonce, cite(ligne->designation)));
            EXPECT_EQ(juste.texte, codeSurPlaque(ligne->codeDanger, ligne->presenceX));
            bool autreClasse = false, memeClasse = false;
            for (const auto& f : fausses) {
                const auto& a = plaque(f.signe);
                EXPECT_EQ(f.texte, surPlaque(a));
                // A number that UN rows carry.
                EXPECT_TRUE(std::ranges::any_of(tableOnuPrincipale(), [&](const auto& l) {
                    return l.codeDanger == a.codeDanger && l.presenceX == a.presenceX;
                })) << f.texte;
                (a.codeDanger[0] == ligne->codeDanger[0] ? memeClasse : autreClasse) = true;
            }
            EXPECT_TRUE(autreClasse);
            if (ligne->codeDanger[0] != '7') {  // 70 is class 7's only number
                EXPECT_TRUE(memeClasse) << juste.texte;
            }
            break;
        }
        case Theme::Panneaux: {
            // A panel sign means the panel is shown and meanings are offered. Otherwise the
            // meaning is quoted and every answer is a panel's drawing.
            if (const auto* s = std::get_if<SignePanneau>(&q.signe)) {
                EXPECT_EQ(lu(juste.texte), lu(s->ligne->sens));
                for (const auto& f : fausses)
                    EXPECT_TRUE(
                        std::ranges::any_of(tableSymboles, [&](const auto& l) { return lu(l.sens) == lu(f.texte); }));
            } else {
                const auto* l = std::get<SignePanneau>(juste.signe).ligne;
                EXPECT_TRUE(contient(q.enonce, cite(l->sens)));
                for (const auto& r : q.reponses) EXPECT_EQ(r.texte, std::get<SignePanneau>(r.signe).ligne->dessin);
            }
            break;
        }
        case Theme::Pictogrammes: {
            // A pictogram with a letter takes its meaning from the letter row, otherwise from the
            // pictogram.
            auto sens = [](const SignePictogramme& s) { return s.lettre ? s.lettre->sens : s.pictogramme->sens; };
            if (const auto* s = std::get_if<SignePictogramme>(&q.signe)) {
                EXPECT_EQ(lu(juste.texte), lu(sens(*s)));
                if (s->lettre) {
                    EXPECT_TRUE(contient(q.enonce, " lettre " + std::string(s->lettre->lettre) + "\u00A0?"));
                }
            } else {
                const auto& s2 = std::get<SignePictogramme>(juste.signe);
                EXPECT_TRUE(contient(q.enonce, cite(sens(s2))));
                for (const auto& r : q.reponses) {
                    const auto& p = std::get<SignePictogramme>(r.signe);
                    EXPECT_TRUE(r.texte.starts_with(p.pictogramme->dessin));
                    // An answer mentions "lettre" exactly when its sign carries a letter.
                    EXPECT_EQ(p.lettre != nullptr, contient(r.texte, "lettre"));
                }
            }
            break;
        }
        case Theme::Phrases: {
            const auto table = tablePhrases();
            // The right answer is either a code, with the statement quoting its phrase, or a
            // phrase, with the statement ending in the code, a no-break space and "?".
            const auto ligne = std::ranges::find_if(table, [&](const auto& l) {
                return juste.texte == l.code
                           ? contient(q.enonce, cite(l.texte))
                           : lu(juste.texte) == lu(l.texte) && contient(q.enonce, std::string(l.code) + "\u00A0?");
            });
            ASSERT_NE(ligne, table.end()) << juste.texte;
            for (const auto& f : fausses) {
                if (juste.texte == ligne->code) {  // codes offered: each another phrase's
                    EXPECT_NE(phrase(f.texte), phraseAbsente) << f.texte;
                    EXPECT_NE(lu(phrase(f.texte)), lu(ligne->texte)) << f.texte;
                } else {  // phrases offered: each another code's
                    EXPECT_TRUE(std::ranges::any_of(table, [&](const auto& l) {
                        return lu(l.texte) == lu(f.texte) && l.code != ligne->code;
                    })) << f.texte;
                }
            }
            break;
        }
    }
}

// The identity of a question as a user sees it.
std::string identite(const Question& q) {
    // Theme number, statement and the sign's own part: the plate as shown plus the UN number, the
    // panel's ecran, or the pictogram's image plus its letter. A series must not hold two
    // questions with the same identity.
    std::string s = std::to_string(static_cast<int>(q.theme)) + "|" + q.enonce + "|";
    if (const auto* p = std::get_if<SignePlaque>(&q.signe)) s += surPlaque(*p) + "/" + std::to_string(p->numeroOnu);
    if (const auto* p = std::get_if<SignePanneau>(&q.signe)) s += p->ligne->ecran;
    if (const auto* p = std::get_if<SignePictogramme>(&q.signe))
        s += std::string(p->pictogramme->image) + std::string(p->lettre ? p->lettre->lettre : "");
    return s;
}

// The draws include both ends, 0 and nombreTirages − 1.
const std::uint32_t tirages[] = {0, 1, 2, 77, 4242, 19999, nombreTirages - 1};

TEST(GenererSerie, EveryThemeKeepsTheAnswerRules) {
    // Each theme is tried alone and all of them together, at 40 questions and every draw.
    std::vector<Themes> choix{themesTous};
    for (const Theme t : tousLesThemes) choix.push_back(bitTheme(t));
    for (const Themes themes : choix)
        for (const std::uint32_t tirage : tirages) {
            const Serie s = genererSerie({themes, 40, tirage});
            SCOPED_TRACE("themes " + std::to_string(themes) + ", tirage " + std::to_string(tirage));
            std::set<std::string> vues;
            for (const Question& q : s.questions) {
                EXPECT_TRUE(themes & bitTheme(q.theme));
                verifierReponses(q);
                verifierSens(q);
                EXPECT_TRUE(vues.insert(identite(q)).second) << "twice: " << q.enonce;
            }
        }
}

TEST(GenererSerie, HasTheLengthAskedForAndSharesItAmongTheThemes) {
    // Each allowed length gives that many questions, and 40 questions over all themes give each
    // theme at least 5.
    for (const std::uint8_t n : longueursSerie) EXPECT_EQ(genererSerie({themesTous, n, 5}).questions.size(), n);
    const Serie s = genererSerie({themesTous, 40, 5});
    for (const Theme t : tousLesThemes)
        EXPECT_GE(std::ranges::count(s.questions, t, &Question::theme), 5) << nomTheme(t);
    // Themes that hold fewer questions than asked give all they hold, each once.
    EXPECT_EQ(genererSerie({bitTheme(Theme::Panneaux), 40, 5}).questions.size(), 26u);
    EXPECT_EQ(genererSerie({bitTheme(Theme::Pictogrammes), 40, 5}).questions.size(), 24u);
    EXPECT_EQ(genererSerie({static_cast<Themes>(bitTheme(Theme::Panneaux) | bitTheme(Theme::Pictogrammes)), 40, 5})
                  .questions.size(),
              40u);
}

TEST(GenererSerie, PutsTheRightAnswerAnywhere) {
    std::array<int, 4> places{};
    // Ten draws of 40 make 400 questions, about 100 expected per place; each place must exceed 60.
    for (std::uint32_t tirage = 0; tirage < 10; ++tirage)
        for (const auto& q : genererSerie({themesTous, 40, tirage}).questions) ++places[q.bonne];
    for (const int n : places) EXPECT_GT(n, 60);  // 400 questions
}

TEST(GenererSerie, GivesTheSameSeriesForTheSameParameters) {
    const ParametresSerie p{themesTous, 20, 1234};
    const Serie a = genererSerie(p), b = genererSerie(p);
    EXPECT_EQ(a.questions, b.questions);
    EXPECT_EQ(a.numero, b.numero);
    // Changing the draw or dropping one theme must change the questions.
    EXPECT_NE(genererSerie({themesTous, 20, 1235}).questions, a.questions);
    EXPECT_NE(genererSerie({themesTous & ~bitTheme(Theme::Phrases), 20, 1234}).questions, a.questions);
    // Golden values, computed once from this generator: they only check that a series stays the same from
    // one compiler, standard library or platform to another (and from one build to the next).
    EXPECT_EQ(a.numero, "0470 4073");
    EXPECT_EQ(a.questions[0].enonce, "Que signifie le numéro de danger 663\u00A0?");
    EXPECT_EQ(a.questions[0].bonne, 3);
    EXPECT_EQ(a.questions[19].reponses[a.questions[19].bonne].texte,
              "PRODUIT CORROSIF : En contact avec des tissus vivants peut exercer une action destructive sur ces "
              "derniers.");
}

TEST(GenererSerie, RefusesParametersNoSeriesHas) {
    for (const ParametresSerie p :
         {ParametresSerie{0, 10, 0}, ParametresSerie{0x80, 10, 0}, ParametresSerie{themesTous, 15, 0},
          ParametresSerie{themesTous, 10, nombreTirages}}) {
        EXPECT_FALSE(parametresValides(p));
        EXPECT_TRUE(genererSerie(p).questions.empty());
    }
}

TEST(NumeroSerie, GivesBackTheThemesTheLengthAndTheDraw) {
    // Every theme mask from 1 to themesTous, every length and every probed draw: the text has 9
    // characters with a space at index 4, lireNumeroSerie gives back the same parameters, and
    // genererSerie's numero matches.
    for (Themes themes = 1; themes <= themesTous; ++themes)
        for (const std::uint8_t n : longueursSerie)
            for (const std::uint32_t tirage : tirages) {
                const ParametresSerie p{themes, n, tirage};
                const std::string texte = formaterNumeroSerie(numeroSerie(p));
                ASSERT_EQ(texte.size(), 9u);
                EXPECT_EQ(texte[4], ' ');
                EXPECT_EQ(lireNumeroSerie(texte), p) << texte;
                EXPECT_EQ(genererSerie(p).numero, texte);
            }
}

TEST(NumeroSerie, ReadsWhatIsTypedAndRefusesAMistypedNumber) {
    const std::string bon = formaterNumeroSerie(numeroSerie({themesTous, 20, 1234}));
    // chiffres holds the eight digits without the middle space. Blanks around or inside the number
    // and a trailing no-break space are accepted.
    std::string chiffres = bon.substr(0, 4) + bon.substr(5);
    EXPECT_TRUE(lireNumeroSerie(chiffres));
    EXPECT_TRUE(lireNumeroSerie(" " + bon.substr(0, 2) + " " + bon.substr(2) + "\u00A0"));
    const std::string petit = formaterNumeroSerie(numeroSerie({1, 10, 0}));
    EXPECT_EQ(petit, "0000 0000");
    EXPECT_EQ(lireNumeroSerie("0"), (ParametresSerie{1, 10, 0}));  // leading zeros may be left out
    // Every single-digit change and every swap of two different adjacent digits must be refused,
    // so the number carries a check against typing slips.
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        for (char c = '0'; c <= '9'; ++c) {
            if (c == chiffres[i]) continue;
            std::string faux = chiffres;
            faux[i] = c;
            EXPECT_FALSE(lireNumeroSerie(faux)) << faux;
        }
        if (i + 1 < chiffres.size() && chiffres[i] != chiffres[i + 1]) {
            std::string inverse = chiffres;
            std::swap(inverse[i], inverse[i + 1]);
            EXPECT_FALSE(lireNumeroSerie(inverse)) << inverse;
        }
    }
    // Refused: empty or blank text, letters, a dash, nine digits, a letter among digits, and a
    // sign.
    for (const char* texte : {"", "  ", "abcd efgh", "1234-5678", "123456789", "0470 155x", "-1"})
        EXPECT_FALSE(lireNumeroSerie(texte)) << texte;
}

TEST(SerieDeRevision, AsksTheMissedQuestionsAgainWithTheirAnswersInANewOrder) {
    const Serie s = genererSerie({themesTous, 40, 99});
    // Index 400 is past the 40 questions and is dropped, leaving 3 questions in the order given:
    // 30, 2, 7.
    const std::vector<std::size_t> manquees{30, 2, 7, 400};
    const Serie r = serieDeRevision(s, manquees);
    ASSERT_EQ(r.questions.size(), 3u);
    EXPECT_TRUE(r.revision);
    EXPECT_EQ(r.numero, s.numero);
    bool deplacee = false;
    for (std::size_t i = 0; i < 3; ++i) {
        const Question &avant = s.questions[manquees[i]], &apres = r.questions[i];
        EXPECT_EQ(apres.enonce, avant.enonce);
        EXPECT_EQ(apres.signe, avant.signe);
        EXPECT_EQ(apres.explication, avant.explication);
        EXPECT_EQ(apres.reponses[apres.bonne], avant.reponses[avant.bonne]);
        // Answers are only reordered: the right one is the same, at least one question must change
        // order, and a second call gives the same result.
        EXPECT_TRUE(std::ranges::is_permutation(apres.reponses, avant.reponses));
        deplacee |= apres.reponses != avant.reponses;
    }
    EXPECT_TRUE(deplacee);
    EXPECT_EQ(serieDeRevision(s, manquees).questions, r.questions);
    EXPECT_TRUE(serieDeRevision(s, {}).questions.empty());
}

TEST(Corriger, CountsTheAnswersGivenSoFar) {
    const Serie s = genererSerie({themesTous, 10, 3});
    std::vector<std::uint8_t> choix;
    for (const auto& q : s.questions) choix.push_back(q.bonne);
    // Choice 1 is moved to a wrong answer, and 7 at index 4 is out of range and counts as wrong.
    // manquees lists 1 and 4 in ascending order.
    choix[1] = static_cast<std::uint8_t>((choix[1] + 1) % 4);
    choix[4] = 7;
    const Bilan fin = corriger(s, choix);
    EXPECT_EQ(fin.repondues, 10u);
    EXPECT_EQ(fin.justes, 8u);
    EXPECT_EQ(fin.manquees, (std::vector<std::size_t>{1, 4}));
    // Over the first 3 choices only index 1 is wrong, giving 2 right.
    const Bilan enCours = corriger(s, std::span(choix).first(3));
    EXPECT_EQ(enCours.repondues, 3u);
    EXPECT_EQ(enCours.justes, 2u);
    EXPECT_EQ(corriger(s, {}).repondues, 0u);
}

TEST(NomTheme, NamesEveryTheme) {
    std::set<std::string_view> noms;
    for (const Theme t : tousLesThemes) noms.insert(nomTheme(t));
    EXPECT_EQ(noms.size(), tousLesThemes.size());
    EXPECT_EQ(nomTheme(Theme::OnuVersNumero), "Numéro ONU et matière → numéro de danger");
}

}  // namespace
}  // namespace veskar
