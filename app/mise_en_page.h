#pragma once
// How the printed page's image lies on the sheet, whichever service prints it.
class QImage;
class QPainter;

namespace veskar {

// Draws the image across the painter's printable area, its proportions kept, from the top.
void poserPage(QPainter& p, const QImage& page);

}  // namespace veskar
