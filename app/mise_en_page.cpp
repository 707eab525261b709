/*
 * Lays an image on a sheet and renders documents into an in-memory PDF through QPdfWriter and
 * QPainter; documentDePage wraps one image as a one-page document drawn by poserPage.
 */
#include "mise_en_page.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

namespace veskar {

void poserPage(QPainter& p, const QImage& page) {
    const QRect zone = p.viewport();
    QSize taille = page.size();
    taille.scale(zone.size(), Qt::KeepAspectRatio);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Centred across, top-aligned: a 600×800 image in a 1000×1000 viewport scales to 750×1000,
    // placed at x offset (1000−750)/2 = 125.
    p.drawImage(QRect(QPoint(zone.x() + (zone.width() - taille.width()) / 2, zone.y()), taille), page);
}

Document documentDePage(const QImage& page) {
    return {QStringLiteral("Veskar"), [page](QPainter& p, QPagedPaintDevice&) {
                poserPage(p, page);
                return 1;
            }};
}

QByteArray documentEnPdf(const Document& document, const QPageLayout& feuilles, int* pages) {
    if (pages) *pages = 0;
    if (!document.dessiner) return {};
    QByteArray pdf;
    QBuffer tampon(&pdf);
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter ecrivain(&tampon);
    ecrivain.setCreator(QStringLiteral("Veskar"));
    ecrivain.setTitle(document.nom);
    ecrivain.setPageLayout(feuilles);
    QPainter p;
    // Any failure returns an empty array with pages left at 0, so a partial PDF is never handed
    // on.
    if (!p.begin(&ecrivain)) return {};
    const int n = document.dessiner(p, ecrivain);
    if (!p.end() || n < 1) return {};
    if (pages) *pages = n;
    return pdf;
}

QPageLayout feuilleA4() { return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()); }

}  // namespace veskar
