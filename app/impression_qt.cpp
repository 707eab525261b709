#include "impression_qt.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace veskar {

QString ImpressionQt::courante() {
    if (!courante_) courante_ = QPrinterInfo::defaultPrinterName();
    return *courante_;
}

std::optional<std::vector<std::string>> ImpressionQt::imprimantes() {
    std::vector<std::string> noms;
    for (const QString& nom : QPrinterInfo::availablePrinterNames()) noms.push_back(nom.toStdString());
    return noms;
}

std::optional<int> ImpressionQt::reglage(const std::string& imprimante) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(imprimante));
    if (info.isNull()) return std::nullopt;
    return info.isDefault() ? 1 : 0;
}

bool ImpressionQt::choisir(const std::string& imprimante) {
    if (QPrinterInfo::printerInfo(QString::fromStdString(imprimante)).isNull()) return false;
    courante_ = QString::fromStdString(imprimante);
    return true;
}

bool ImpressionQt::imprimer(const QImage& page) {
    const QString nom = courante();
    if (nom.isEmpty() || page.isNull()) return false;
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setPrinterName(nom);
    if (!imprimante.isValid() || imprimante.printerName() != nom) return false;
    imprimante.setDocName("Veskar");
    imprimante.setColorMode(QPrinter::Color);
    imprimante.setPageOrientation(QPageLayout::Portrait);
    QPainter p;
    if (!p.begin(&imprimante)) return false;
    // The page's image fills the printable area, its proportions kept.
    const QRect zone = p.viewport();
    QSize taille = page.size();
    taille.scale(zone.size(), Qt::KeepAspectRatio);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(zone.x() + (zone.width() - taille.width()) / 2, zone.y()), taille), page);
    return p.end();
}

}  // namespace veskar
