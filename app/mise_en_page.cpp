#include "mise_en_page.h"

#include <QImage>
#include <QPainter>

namespace veskar {

void poserPage(QPainter& p, const QImage& page) {
    const QRect zone = p.viewport();
    QSize taille = page.size();
    taille.scale(zone.size(), Qt::KeepAspectRatio);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(zone.x() + (zone.width() - taille.width()) / 2, zone.y()), taille), page);
}

}  // namespace veskar
