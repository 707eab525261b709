#pragma once
// The printed exercise sheet of a revision series, for a class to work on paper: the questions in
// order with their signs and tick boxes A to D, then, from a new page, the answer key. Drawn with
// the painter alone, so that its text stays text in the printed document.
#include <string>

#include "impression.h"
#include "navigation.h"
#include "questions.h"

class QLabel;
class QPushButton;

namespace veskar {

// The sheet of the series as a document to print. Every page carries the series number, "Page k / N"
// and the warning that Veskar is no official reference; a question never runs over two pages. The
// pages are A4 portrait, or the sheet the printer is set to, with margins of at least 15 mm.
Document ficheExercices(const Serie& serie);

// The number as the sheet's pages carry it: "Série n° 0381 2764", and " (révision)" after it for a
// series of missed questions.
std::string numeroSurFiche(const Serie& serie);

// "Imprimer une fiche d'exercices" of the choice and end screens: prints the sheet on the printer
// choisirImprimante gives, then says so in the screen's label and to a screen reader with the
// button; a failure is the "Impossible d'imprimer" box, a paused printer its message. One sheet at
// a time: a click while one prints does nothing.
class ImpressionFiche {
public:
    ImpressionFiche(QPushButton& bouton, QLabel& compteRendu, Impression& impression, Navigation& navigation)
        : bouton_(bouton), compteRendu_(compteRendu), impression_(impression), navigation_(navigation) {}
    void imprimer(const Serie& serie);

private:
    QPushButton& bouton_;
    QLabel& compteRendu_;
    Impression& impression_;
    Navigation& navigation_;
    bool enCours_ = false;
};

}  // namespace veskar
