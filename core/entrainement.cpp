/*
 * Steps a revision series through commencer, repondre and questionSuivante, which share the
 * Entrainement's question index and answer list. It also turns that state into the question and
 * end screens' texts. The question on view is the first unanswered one, or one already answered
 * but not yet passed. corriger recomputes the score from the recorded answers at each view.
 */
#include "entrainement.h"

#include <variant>

namespace veskar {

namespace {

// Once question reaches the number of questions nothing is on view; this is how the end of a
// series is detected.
bool enCours(const Entrainement& e) { return e.question < e.serie.questions.size(); }

// choix.size() is question or question + 1, since an answer is recorded only for the question on
// view and the index moves only past an answered one.
bool repondue(const Entrainement& e) { return enCours(e) && e.choix.size() > e.question; }

std::string numero(const Serie& s) {
    return (s.revision ? "Révision des erreurs de la série n° " : "Série n° ") + s.numero;
}

std::string sur(std::size_t a, std::size_t b) { return std::to_string(a) + " / " + std::to_string(b); }

std::string reponseEnLettre(const Question& q, std::size_t i) {
    return std::string(1, lettreReponse(i)) + ". " + q.reponses[i].texte;
}

}  // namespace

char lettreReponse(std::size_t i) { return static_cast<char>('A' + i); }

void commencer(Entrainement& e, Serie serie) {
    e.serie = std::move(serie);
    e.question = 0;
    e.choix.clear();
}

bool repondre(Entrainement& e, std::uint8_t reponse) {
    // Answers go in order: the question on view is the first one not answered.
    if (!enCours(e) || e.choix.size() != e.question || reponse >= 4) return false;
    // With question 2 on view and two answers recorded, this pushes the third; a second call then
    // fails because choix.size() is 3.
    e.choix.push_back(reponse);
    return true;
}

bool questionSuivante(Entrainement& e) {
    if (!repondue(e)) return false;
    // After the last question this makes question equal to the size, so vueQuestion returns an
    // empty view and vueFin applies.
    ++e.question;
    return true;
}

bool revoirErreurs(Entrainement& e) {
    // Missed questions come from the current answers; commencer then replaces the series and
    // clears the answers.
    const Bilan b = corriger(e.serie, e.choix);
    if (b.manquees.empty()) return false;
    commencer(e, serieDeRevision(e.serie, b.manquees));
    return true;
}

VueQuestion vueQuestion(const Entrainement& e) {
    VueQuestion v;
    if (!enCours(e)) return v;
    const Question& q = e.serie.questions[e.question];
    v.question = &q;
    v.repondue = repondue(e);
    v.progression = "Question " + sur(e.question + 1, e.serie.questions.size());
    // The score counts only the answers given, e.g. "2 / 3" after three answers, while vueFin
    // counts over the whole series.
    const Bilan b = corriger(e.serie, e.choix);
    v.score = "Score : " + sur(b.justes, b.repondues);
    v.numero = numero(e.serie);
    v.signe = signeEnMots(q.signe);
    for (std::size_t i = 0; i < 4; ++i) v.libelles[i] = reponseEnLettre(q, i);
    if (!v.repondue) return v;
    // choisie is below 4 because repondre refuses larger values, so it can index the four marks.
    const std::uint8_t choisie = e.choix[e.question];
    v.marques[q.bonne] = Marque::Bonne;
    v.textesMarques[q.bonne] = "✔ bonne réponse";
    if (choisie != q.bonne) {
        v.marques[choisie] = Marque::Fausse;
        v.textesMarques[choisie] = "✘ votre réponse";
    }
    for (std::size_t i = 0; i < 4; ++i)
        if (!v.textesMarques[i].empty()) v.libelles[i] += " — " + v.textesMarques[i];
    v.verdict = choisie == q.bonne
                    ? "✔ Bonne réponse."
                    : std::string("✘ Mauvaise réponse : la bonne réponse est ") + lettreReponse(q.bonne) + ".";
    return v;
}

VueFin vueFin(const Entrainement& e) {
    VueFin v;
    const Bilan b = corriger(e.serie, e.choix);
    v.score = "Score : " + sur(b.justes, e.serie.questions.size());
    v.titre = "Série terminée : " + sur(b.justes, e.serie.questions.size());
    v.numero = numero(e.serie);
    // Each index from manquees points into serie.questions and is shown one-based.
    for (const std::size_t i : b.manquees) {
        const Question& q = e.serie.questions[i];
        std::string ligne = "Question " + std::to_string(i + 1) + " : " + q.enonce;
        // A plate's numbers are in the question already; a placard or a pictogram is not.
        if (!std::holds_alternative<std::monostate>(q.signe) && !std::holds_alternative<SignePlaque>(q.signe))
            ligne += " (" + signeEnMots(q.signe) + ")";
        ligne += "\nBonne réponse : " + reponseEnLettre(q, q.bonne);
        v.erreurs.push_back(std::move(ligne));
    }
    return v;
}

}  // namespace veskar
