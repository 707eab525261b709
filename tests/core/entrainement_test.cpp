/*
 * Tests the training flow held in an Entrainement. commencer loads a generated series, and
 * repondre records one choice for the question on view. questionSuivante moves on only after that
 * answer, while vueQuestion and vueFin turn the state into screen text. revoirErreurs restarts on
 * the missed questions alone. Calls must alternate answer then next until vueQuestion shows no
 * question. The helpers fausse and repondreTout produce wrong answers and scripted runs.
 */
#include "entrainement.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace veskar {
namespace {

// Every theme, ten questions: whatever the draw, a series to go through.
Entrainement commence(std::uint32_t tirage = 4242) {
    Entrainement e;
    // genererSerie takes the themes, the question count and the draw.
    commencer(e, genererSerie({themesTous, 10, tirage}));
    return e;
}

// Picks the answer after the right one and wraps 3 to 0, so it stays within the four answers and
// never matches bonne: bonne 2 gives 3, bonne 3 gives 0.
std::uint8_t fausse(const Question& q) { return static_cast<std::uint8_t>((q.bonne + 1) % 4); }

// Answers question by question, wrong at the indices given, right elsewhere.
void repondreTout(Entrainement& e, std::initializer_list<std::size_t> fausses) {
    // The loop stops once vueQuestion has no question; e.question is the index matched against the
    // wrong ones.
    while (const Question* q = vueQuestion(e).question) {
        const bool juste = std::find(fausses.begin(), fausses.end(), e.question) == fausses.end();
        // ASSERT in a void helper only leaves the helper, so the caller's later checks still run
        // on a series that is not fully answered.
        ASSERT_TRUE(repondre(e, juste ? q->bonne : fausse(*q)));
        ASSERT_TRUE(questionSuivante(e));
    }
}

TEST(Entrainement, AnAnswerIsGivenOnceAndOnlyToTheQuestionOnView) {
    Entrainement e = commence();
    ASSERT_EQ(e.serie.questions.size(), 10u);
    // questionSuivante refuses until the current question has an answer, and repondre refuses an
    // index outside 0 to 3.
    EXPECT_FALSE(questionSuivante(e)) << "no going on before answering";
    EXPECT_FALSE(repondre(e, 4));
    const Question& q = e.serie.questions[0];
    ASSERT_TRUE(repondre(e, fausse(q)));
    // A second answer is refused and choix keeps the first, one entry per answered question.
    EXPECT_FALSE(repondre(e, q.bonne)) << "an answer cannot be changed";
    EXPECT_EQ(e.choix, std::vector<std::uint8_t>{fausse(q)});
    ASSERT_TRUE(questionSuivante(e));
    EXPECT_EQ(e.question, 1u);
    // After moving on, the new question has no answer yet, so moving further is refused.
    EXPECT_FALSE(questionSuivante(e));

    // A default Entrainement has no series: answers are refused and there is no question to show.
    Entrainement vide;
    EXPECT_FALSE(repondre(vide, 0));
    EXPECT_EQ(vueQuestion(vide).question, nullptr);
}

TEST(Entrainement, TheQuestionScreenMarksTheRightAnswerAndAWrongChoiceInWords) {
    Entrainement e = commence();
    const Question& q0 = e.serie.questions[0];
    VueQuestion v = vueQuestion(e);
    EXPECT_EQ(v.question, &q0);
    EXPECT_FALSE(v.repondue);
    EXPECT_EQ(v.progression, "Question 1 / 10");
    // The score counts right answers over answered ones, so it reads 0 / 0 before any answer.
    EXPECT_EQ(v.score, "Score : 0 / 0");
    EXPECT_EQ(v.numero, "Série n° " + e.serie.numero);
    EXPECT_EQ(v.libelles[2], "C. " + q0.reponses[2].texte);
    EXPECT_EQ(v.marques, (std::array<Marque, 4>{}));
    EXPECT_TRUE(v.verdict.empty());

    repondre(e, fausse(q0));
    v = vueQuestion(e);
    EXPECT_TRUE(v.repondue);
    EXPECT_EQ(v.score, "Score : 0 / 1");
    // After a wrong answer, the right one and the chosen one each get a mark and a suffix in
    // words; the other two stay bare.
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const std::string debut = std::string(1, lettreReponse(i)) + ". " + q0.reponses[i].texte;
        if (i == q0.bonne) {
            EXPECT_EQ(v.marques[i], Marque::Bonne);
            EXPECT_EQ(v.libelles[i], debut + " — ✔ bonne réponse");
        } else if (i == fausse(q0)) {
            EXPECT_EQ(v.marques[i], Marque::Fausse);
            EXPECT_EQ(v.libelles[i], debut + " — ✘ votre réponse");
        } else {
            EXPECT_EQ(v.marques[i], Marque::Aucune);
            EXPECT_EQ(v.libelles[i], debut);
            EXPECT_TRUE(v.textesMarques[i].empty());
        }
    }
    EXPECT_EQ(v.verdict, std::string("✘ Mauvaise réponse : la bonne réponse est ") + lettreReponse(q0.bonne) + ".");

    questionSuivante(e);
    const Question& q1 = e.serie.questions[1];
    repondre(e, q1.bonne);
    v = vueQuestion(e);
    EXPECT_EQ(v.progression, "Question 2 / 10");
    EXPECT_EQ(v.score, "Score : 1 / 2");
    EXPECT_EQ(v.verdict, "✔ Bonne réponse.");
    // On a right answer only that answer is marked, leaving three unmarked.
    EXPECT_EQ(std::count(v.marques.begin(), v.marques.end(), Marque::Aucune), 3);
}

TEST(Entrainement, TheEndListsTheMissedQuestionsAndTheirReviewHoldsThemAlone) {
    Entrainement e = commence();
    // Wrong at indices 1, 4 and 9 of ten gives 7 / 10 and three error lines in question order.
    repondreTout(e, {1, 4, 9});
    EXPECT_EQ(vueQuestion(e).question, nullptr) << "the series is over";
    // Copied here because revoirErreurs replaces e.serie.
    const Serie serie = e.serie;

    const VueFin fin = vueFin(e);
    EXPECT_EQ(fin.score, "Score : 7 / 10");
    EXPECT_EQ(fin.titre, "Série terminée : 7 / 10");
    ASSERT_EQ(fin.erreurs.size(), 3u);
    for (const auto& [ligne, i] : {std::pair{fin.erreurs[0], 1}, {fin.erreurs[1], 4}, {fin.erreurs[2], 9}}) {
        const Question& q = serie.questions[i];
        // rfind at 0 works as a starts-with test: each line opens with the one-based number and
        // the statement and ends, after a line break, with the right letter and its text.
        EXPECT_EQ(ligne.rfind("Question " + std::to_string(i + 1) + " : " + q.enonce, 0), 0u) << ligne;
        EXPECT_TRUE(ligne.ends_with("\nBonne réponse : " + std::string(1, lettreReponse(q.bonne)) + ". " +
                                    q.reponses[q.bonne].texte))
            << ligne;
    }

    // Review rebuilds the series from the missed questions in their order and resets the index and
    // the choices. It also flags the series as a review, which changes the heading.
    ASSERT_TRUE(revoirErreurs(e));
    EXPECT_TRUE(e.serie.revision);
    EXPECT_EQ(e.question, 0u);
    EXPECT_TRUE(e.choix.empty());
    ASSERT_EQ(e.serie.questions.size(), 3u);
    const std::size_t manquees[] = {1, 4, 9};
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(e.serie.questions[k].enonce, serie.questions[manquees[k]].enonce);
    EXPECT_EQ(vueQuestion(e).numero, "Révision des erreurs de la série n° " + serie.numero);
    EXPECT_EQ(vueQuestion(e).progression, "Question 1 / 3");

    repondreTout(e, {});
    EXPECT_TRUE(vueFin(e).erreurs.empty());
    EXPECT_EQ(vueFin(e).score, "Score : 3 / 3");
    const Serie revue = e.serie;
    // With no errors revoirErreurs returns false and leaves the series and its three choices as
    // they were.
    EXPECT_FALSE(revoirErreurs(e)) << "nothing to review";
    EXPECT_EQ(e.serie.questions.size(), revue.questions.size());
    EXPECT_EQ(e.choix.size(), 3u);
}

// A placard or a pictogram in words follows the question in the list of errors; a plate's numbers are
// in the question already.
TEST(Entrainement, ASignInWords) {
    // The pictogram whose image is "flamme" serves for both pictogram cases.
    const auto pictogramme = std::find_if(tablePictogrammes.begin(), tablePictogrammes.end(),
                                          [](const auto& p) { return p.image == "flamme"; });
    // A plate shows its top line with X, and its bottom number only when that number is not 0; an
    // empty code reads as the number to find. A letter pointer adds the letter and nullptr leaves
    // it out, while monostate gives an empty string.
    const struct {
        Signe signe;
        std::string mots;
    } cas[] = {
        {SignePlaque{"423", 1, 0}, "Plaque orange : en haut X423"},
        {SignePlaque{"33", 0, 1203}, "Plaque orange : en haut 33, en bas 1203"},
        {SignePlaque{"", 0, 1428}, "Plaque orange : en haut le numéro à trouver, en bas 1428"},
        {SignePanneau{&tableSymboles[5]}, "Losange blanc, tête de mort noire sur deux tibias"},
        {SignePictogramme{&*pictogramme, &tableLettres[1]}, "Carré orange, flamme noire, lettre F+"},
        {SignePictogramme{&*pictogramme, nullptr}, "Carré orange, flamme noire"},
        {std::monostate{}, ""},
    };
    for (const auto& c : cas) EXPECT_EQ(signeEnMots(c.signe), c.mots);

    // A series of placards and pictograms: wrong at every question.
    Entrainement e;
    // Panels and pictograms only, twenty questions, draw 7, every answer wrong, so every question
    // lands in the error list.
    commencer(e, genererSerie({static_cast<Themes>(bitTheme(Theme::Panneaux) | bitTheme(Theme::Pictogrammes)), 20, 7}));
    while (const Question* q = vueQuestion(e).question) {
        repondre(e, fausse(*q));
        questionSuivante(e);
    }
    const VueFin fin = vueFin(e);
    ASSERT_EQ(fin.erreurs.size(), e.serie.questions.size());
    for (std::size_t i = 0; i < fin.erreurs.size(); ++i) {
        const Question& q = e.serie.questions[i];
        // Only questions that carry a sign get its words in brackets after the statement, just
        // before the line break.
        const bool dessine = !std::holds_alternative<std::monostate>(q.signe);
        EXPECT_EQ(fin.erreurs[i].find(" (" + signeEnMots(q.signe) + ")\n") != std::string::npos, dessine)
            << fin.erreurs[i];
    }
}

}  // namespace
}  // namespace veskar
