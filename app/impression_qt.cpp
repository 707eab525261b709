/*
 * Prints through Qt PrintSupport: QPrinterInfo supplies the printer names and the default, and a
 * document is drawn straight onto a QPrinter named after the current printer. courante() fills the
 * choice from the system default at first use, and choisir() replaces it. A single image becomes a
 * one-page document and takes the same path.
 */
#include "impression_qt.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "journal_impression.h"
#include "mise_en_page.h"

namespace veskar {

QString ImpressionQt::courante() {
    // An empty default name is cached too, so later prints fail until choisir succeeds.
    if (!courante_) courante_ = QPrinterInfo::defaultPrinterName();
    return *courante_;
}

std::optional<std::vector<std::string>> ImpressionQt::imprimantes() {
    std::vector<std::string> noms;
    // Never nullopt: an empty list when Qt finds no printer.
    for (const QString& nom : QPrinterInfo::availablePrinterNames()) noms.push_back(nom.toStdString());
    return noms;
}

std::optional<int> ImpressionQt::reglage(const std::string& imprimante) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(imprimante));
    if (info.isNull()) return std::nullopt;
    // 1 marks the system's default printer, 0 any other known one.
    return info.isDefault() ? 1 : 0;
}

bool ImpressionQt::choisir(const std::string& imprimante) {
    if (QPrinterInfo::printerInfo(QString::fromStdString(imprimante)).isNull()) return false;
    courante_ = QString::fromStdString(imprimante);
    return true;
}

ResultatImpression ImpressionQt::imprimer(const QImage& page) {
    if (page.isNull()) return ResultatImpression::Echec;
    return imprimerDocument(documentDePage(page));
}

ResultatImpression ImpressionQt::imprimerDocument(const Document& document) {
    const QString nom = courante();
    if (nom.isEmpty()) {
        qCWarning(journalImpression) << "no current printer";
        return ResultatImpression::Echec;
    }
    if (!document.dessiner) return ResultatImpression::Echec;
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setPrinterName(nom);
    // Reading the name back catches a QPrinter that did not take the requested printer.
    if (!imprimante.isValid() || imprimante.printerName() != nom) {
        qCWarning(journalImpression) << "opening the printer" << nom << ": not a valid printer";
        return ResultatImpression::Echec;
    }
    imprimante.setDocName(document.nom);
    imprimante.setColorMode(QPrinter::Color);
    imprimante.setPageOrientation(QPageLayout::Portrait);
    QPainter p;
    if (!p.begin(&imprimante)) {
        qCWarning(journalImpression) << "starting the job on" << nom << ": Qt's print support refused it";
        return ResultatImpression::Echec;
    }
    // The drawing function returns how many pages it drew; fewer than one is a failure.
    const int pages = document.dessiner(p, imprimante);
    if (pages < 1) {
        // What was drawn is not sent: the job ends without a page.
        imprimante.abort();
        p.end();
        qCWarning(journalImpression) << "drawing the document for" << nom << ": nothing drawn";
        return ResultatImpression::Echec;
    }
    if (!p.end()) {
        qCWarning(journalImpression) << "finishing the job on" << nom << ": Qt's print support refused it";
        return ResultatImpression::Echec;
    }
    return ResultatImpression::Imprimee;
}

}  // namespace veskar
