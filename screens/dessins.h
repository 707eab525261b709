#pragma once
// Pictures composed from our symbol drawings (pictures/symbols/): the tanker placards and the
// packaging pictograms.
// They are named "dessin:<name>" where a control names a picture.
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <string>
#include <string_view>

class QPainter;

namespace veskar::dessins {

bool estDessin(const QString& ressource);

// Draws the named picture at exactly this size in logical pixels; a null pixmap for an unknown name.
QPixmap dessiner(const QString& ressource, QSize taille, qreal ratio);

// Draws the named picture into the box with the painter, in lines and shapes on any device (a
// printed page keeps its sharpness) and on any thread; false for an unknown name.
bool peindre(QPainter& p, const QString& ressource, const QRectF& boite);

// The placard of a meaning screen ("g20" … "gx333"), as a picture name.
std::string placard(std::string_view ecran);

// How many labels wide a placard is: two side by side for g20, g30 and gx, one for the others. Its
// picture is that many times as wide as it is high.
int largeurPlacard(std::string_view ecran);

// A packaging pictogram ("flamme", "croix" …), as a picture name. With a letter ("F+"), the picture
// shows the pictogram as a square on its left and the letter in black to its right: twice as wide as high.
std::string pictogramme(std::string_view image, std::string_view lettre = {});

}  // namespace veskar::dessins
