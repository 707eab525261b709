#pragma once
// How the printed page's image lies on the sheet, whichever service prints it, and documents made
// into PDF in memory.
#include <QByteArray>
#include <QPageLayout>

#include "impression.h"

class QImage;
class QPainter;

namespace veskar {

// Draws the image across the painter's printable area, its proportions kept, from the top.
void poserPage(QPainter& p, const QImage& page);

// The image as a document of one page, laid out by poserPage.
Document documentDePage(const QImage& page);

// The whole document as a PDF made in memory, on sheets of this layout; empty when it could not be
// drawn. `pages`, when given, receives how many pages it has.
QByteArray documentEnPdf(const Document& document, const QPageLayout& feuilles, int* pages = nullptr);

// A4 portrait without margins: the sheet of a printer that does not say.
QPageLayout feuilleA4();

}  // namespace veskar
