#pragma once
// Pictures composed from our symbol drawings (pictures/symbols/): the tanker placards and the
// packaging pictograms.
// They are named "dessin:<name>" where a control names a picture.
#include <QPixmap>
#include <QString>
#include <string>
#include <string_view>

namespace veskar::dessins {

bool estDessin(const QString& ressource);

// Draws the named picture at exactly this size in logical pixels; a null pixmap for an unknown name.
QPixmap dessiner(const QString& ressource, QSize taille, qreal ratio);

// The placard of a meaning screen ("g20" … "gx333"), as a picture name.
std::string placard(std::string_view ecran);

// A packaging pictogram ("flamme", "croix" …), as a picture name.
std::string pictogramme(std::string_view image);

}  // namespace veskar::dessins
