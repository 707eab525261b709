#pragma once
// An exercise sheet read back from its PDF with poppler's pdftotext, and what every sheet of a
// series must show.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>

#include "questions.h"

namespace veskar::test {

struct FicheLue {
    int pages = 0;                // as pdfinfo counts them
    QStringList textes;           // each page's text in the order it was drawn, blanks made single spaces
    std::map<int, char> corrige;  // the answer key: question number and letter
    int premierePageCorrige = 0;  // counted from 1; 0 when no page begins with "Corrigé"
};

FicheLue lireFiche(const QString& fichierPdf);
FicheLue lireFiche(const QByteArray& pdf);

// Text as the sheet is read: blanks made single spaces, ligatures undone.
QString aplatir(const QString& texte);

// Every page carries the series number, "Page k / N" and the warning; the questions come in order,
// each whole on one page; the answer key begins a page, the one the first page gives, and its
// letters are the series' right answers.
void verifierFiche(const FicheLue& lue, const Serie& serie);

}  // namespace veskar::test
