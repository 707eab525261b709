#pragma once
// The revision series under way, as the shared state keeps it while the user goes from question to
// question, and what the question and end screens show of it, texts ready to put on screen.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "questions.h"

namespace veskar {

struct Entrainement {
    Serie serie;                      // no questions before the first series starts
    std::size_t question = 0;         // the question on view, an index in serie.questions
    std::vector<std::uint8_t> choix;  // the answers given, in order: choix[i] answers question i
};

// A new series: its first question on view, no answer given.
void commencer(Entrainement& e, Serie serie);

// Records the answer (0 to 3) to the question on view. Once only, so that it cannot be changed:
// false when that question is already answered, when no question is on view or for another number.
bool repondre(Entrainement& e, std::uint8_t reponse);

// Puts the next question on view once the one on view is answered; false when it is not. After the
// last question none is on view: the series is over.
bool questionSuivante(Entrainement& e);

// "Revoir mes erreurs": a new series of the questions missed alone (serieDeRevision), begun; false,
// and nothing changed, when none was missed.
bool revoirErreurs(Entrainement& e);

enum class Marque : std::uint8_t { Aucune, Bonne, Fausse };

// The question screen.
struct VueQuestion {
    const Question* question = nullptr;  // none: no series begun, or the series is over
    bool repondue = false;
    std::string progression;  // "Question 3 / 10"
    std::string score;        // "Score : 2 / 2", over the answers given so far
    std::string numero;       // "Série n° 0381 2764", "Révision des erreurs de la série n° 0381 2764"
    std::string signe;        // the question's sign in words; empty when it has none
    // Once answered, the right answer is marked, and the one chosen when it is wrong: in words, so
    // that a mark is never a colour alone.
    std::array<Marque, 4> marques{};
    std::array<std::string, 4> textesMarques;  // "✔ bonne réponse", "✘ votre réponse" or empty
    std::array<std::string, 4> libelles;       // "A. <answer>", then " — " and its mark if it has one
    std::string verdict;  // once answered: "✔ Bonne réponse." or "✘ Mauvaise réponse : la bonne réponse est C."
};
VueQuestion vueQuestion(const Entrainement& e);

// The end of a series.
struct VueFin {
    std::string score;   // "Score : 7 / 10"
    std::string titre;   // the window's title, the score in it: "Série terminée : 7 / 10"
    std::string numero;  // as on the question screen
    // One per question missed: "Question 3 : <question>", a placard or a pictogram in words in brackets,
    // then on a second line "Bonne réponse : C. <answer>".
    std::vector<std::string> erreurs;
};
VueFin vueFin(const Entrainement& e);

// The letter of an answer: 'A' to 'D'.
char lettreReponse(std::size_t i);

}  // namespace veskar
