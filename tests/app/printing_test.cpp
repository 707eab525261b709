// Printing through the system's print service: a real page to a real queue.
// The test command starts CUPS with a PDF queue as the default destination and names the folder
// the queue writes to in VESKAR_PDF_DIR. The "SansImprimante" tests run with CUPS out of reach.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

#include "impression_qt.h"
#include "navigateur.h"
#include "../screens/support.h"

namespace veskar::test {
namespace {

class ImpressionReelle : public ::testing::Test {
protected:
    void ouvrirFiche(const char* code, std::uint8_t x) {
        etat.codeDanger = code;
        etat.presenceX = x;
        nav.ouvrir(Id::CAT1);
        vider();
    }
    void imprimer() {
        QTest::mouseClick(nav.courant()->bouton("Command3"), Qt::LeftButton);
        vider();
    }
    void fermerLaPage() {
        ASSERT_TRUE(nav.parDessus());
        QTest::mouseClick(nav.parDessus(), Qt::LeftButton);
        vider();
    }

    EtatCommun etat;
    BoitesEnregistrees boites;
    ImpressionQt impression;
    form::Atelier atelier;
    Navigateur nav{etat, boites, impression, atelier, {}};
};

QStringList pdfs(const QString& dossier) {
    return QDir(dossier).entryList({"*.pdf"}, QDir::Files, QDir::Name);
}

// Waits until the queue has written `nombre` PDFs and their size no longer changes.
QStringList attendrePdfs(const QString& dossier, int nombre) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 60000) {
        const QStringList l = pdfs(dossier);
        if (l.size() >= nombre) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            return pdfs(dossier);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return pdfs(dossier);
}

QString sortie(const QString& programme, const QStringList& arguments) {
    QProcess p;
    p.start(programme, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QImage rendu(const QString& pdf, const QTemporaryDir& tmp, const QString& nom) {
    sortie("pdftoppm", {"-r", "40", "-png", "-singlefile", pdf, tmp.filePath(nom)});
    return QImage(tmp.filePath(nom + ".png"));
}

TEST_F(ImpressionReelle, APrintedSheetReachesTheDefaultQueueAsOneColourPage) {
    const QString dossier = qEnvironmentVariable("VESKAR_PDF_DIR");
    if (dossier.isEmpty()) GTEST_SKIP() << "no test print queue: run the project's test command";
    const QStringList avant = pdfs(dossier);

    ouvrirFiche("423", 1);
    imprimer();
    EXPECT_TRUE(boites.vues.empty()) << (boites.vues.empty() ? "" : boites.vues[0].message.texte);
    ASSERT_TRUE(nav.parDessus());
    EXPECT_TRUE(nav.parDessus()->bouton("Command1")->isVisible()) << "shown for viewing after a good print";
    fermerLaPage();
    imprimer();
    fermerLaPage();

    QStringList nouveaux = attendrePdfs(dossier, static_cast<int>(avant.size()) + 2);
    for (const QString& f : avant) nouveaux.removeAll(f);
    ASSERT_EQ(nouveaux.size(), 2) << "one PDF a print";
    const QTemporaryDir tmp;
    QImage pages[2];
    for (int i = 0; i < 2; ++i) {
        const QString pdf = dossier + "/" + nouveaux[i];
        EXPECT_TRUE(sortie("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n"))) << pdf.toStdString();
        pages[i] = rendu(pdf, tmp, QString::number(i));
        ASSERT_FALSE(pages[i].isNull());
    }
    int orange = 0, encre = 0;
    for (int y = 0; y < pages[0].height(); ++y)
        for (int x = 0; x < pages[0].width(); ++x) {
            const QColor c = pages[0].pixelColor(x, y);
            orange += c.red() > 230 && c.green() > 100 && c.green() < 160 && c.blue() < 50;
            encre += c.lightness() < 100;
        }
    EXPECT_GT(orange, 50) << "the orange of the plate";
    EXPECT_GT(encre, 500) << "the page is not blank";
    EXPECT_EQ(pages[0], pages[1]) << "two prints in a row give the same page";
}

TEST_F(ImpressionReelle, SansImprimanteThePageIsShownAsLaidOutForPrinting) {
    if (!qEnvironmentVariableIsSet("VESKAR_SANS_IMPRIMANTE")) GTEST_SKIP() << "runs with CUPS out of reach";
    ouvrirFiche("33", 0);
    const EtatCommun avant = etat;
    imprimer();
    ASSERT_EQ(boites.vues.size(), 1u);
    EXPECT_EQ(boites.vues[0].message, (Message{"Impossible d'imprimer", "Veskar", Icone::Aucune}));
    ASSERT_TRUE(nav.parDessus());
    EXPECT_FALSE(nav.parDessus()->bouton("Command1")->isVisible());
    EXPECT_TRUE(nav.parDessus()->label("Image2")->isVisible());
    EXPECT_EQ(etat.ficheConduite, avant.ficheConduite);
    EXPECT_EQ(etat.ficheCode, avant.ficheCode);
    fermerLaPage();
    EXPECT_EQ(nav.parDessus(), nullptr);
}

}  // namespace
}  // namespace veskar::test
