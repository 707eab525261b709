// Printing through the system's print service: a real page to a real queue.
// The test command starts CUPS with a PDF queue as the default destination and names the folder
// the queue writes to in VESKAR_PDF_DIR. The "SansImprimante" tests run with CUPS out of reach.
// The "CupsPrive" tests start a scheduler of their own and put it in the faults CUPS meets.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

#include "../screens/fiche_pdf.h"
#include "../screens/support.h"
#include "entrainement.h"
#include "impression_qt.h"
#include "impression_systeme.h"
#include "navigateur.h"
#include "ordonnanceur.h"
#include "preparation.h"

namespace veskar::test {
namespace {

const Message impossible{"Impossible d'imprimer", "Veskar", Icone::Aucune};

// The sheet of a hazard number, its printed page and what the user saw, through `impression`.
class Fiche {
public:
    explicit Fiche(Impression& impression) : nav{etat, boites, impression, atelier, {}, &preparation} {}

    void ouvrir(const char* code, std::uint8_t x) {
        etat.codeDanger = code;
        etat.presenceX = x;
        nav.ouvrir(Id::CAT1);
        vider();
    }
    // As a user gets to the sheet: from the start screen, once the other screens are prepared.
    void ouvrirApresPreparation(const char* code, std::uint8_t x) {
        nav.ouvrir(Id::f1);
        while (!preparation.terminee()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        ouvrir(code, x);
    }
    QPushButton* boutonImprimer() const { return nav.courant()->bouton("Command3"); }
    void imprimer() {
        QTest::mouseClick(boutonImprimer(), Qt::LeftButton);
        vider();
    }
    void fermerLaPage() {
        ASSERT_TRUE(nav.parDessus());
        QTest::mouseClick(nav.parDessus(), Qt::LeftButton);
        vider();
    }
    // After a good print: no box, the page shown for viewing with its close button.
    void verifierImprimee() const {
        EXPECT_TRUE(boites.vues.empty()) << (boites.vues.empty() ? "" : boites.vues[0].message.texte);
        ASSERT_TRUE(nav.parDessus());
        EXPECT_TRUE(nav.parDessus()->bouton("Command1")->isVisible()) << "shown for viewing after a good print";
    }
    // After a failure: the box, then the page as laid out for printing.
    void verifierEchec() const {
        ASSERT_EQ(boites.vues.size(), 1u);
        EXPECT_EQ(boites.vues[0].message, impossible);
        ASSERT_TRUE(nav.parDessus());
        EXPECT_FALSE(nav.parDessus()->bouton("Command1")->isVisible());
        EXPECT_TRUE(nav.parDessus()->label("Image2")->isVisible());
    }

    EtatCommun etat;
    BoitesEnregistrees boites;
    form::Atelier atelier;
    PreparationEnFond preparation{atelier};
    Navigateur nav;
};

// What the user saw once the series was played through and its sheet printed from its end.
struct FicheImprimee {
    std::vector<BoiteVue> boites;
    QString compteRendu;
    void verifierImprimee() const {
        EXPECT_TRUE(boites.empty()) << (boites.empty() ? "" : boites[0].message.texte);
        EXPECT_TRUE(compteRendu.endsWith("envoyée à l'imprimante.")) << compteRendu.toStdString();
    }
};

FicheImprimee imprimerFiche(Impression& impression, const Serie& serie) {
    EtatCommun etat;
    commencer(etat.entrainement, serie);
    while (const Question* q = vueQuestion(etat.entrainement).question) {
        repondre(etat.entrainement, q->bonne);
        questionSuivante(etat.entrainement);
    }
    BoitesEnregistrees boites;
    form::Atelier atelier;
    Navigateur nav{etat, boites, impression, atelier, {}};
    nav.ouvrir(Id::serie3);
    QTest::mouseClick(nav.courant()->bouton("Command5"), Qt::LeftButton);
    vider();
    return {boites.vues, nav.courant()->label("Label4")->text()};
}

QStringList pdfs(const QString& dossier) { return QDir(dossier).entryList({"*.pdf"}, QDir::Files, QDir::Name); }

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

// The document's one page as an image; null when it is not a one-page PDF.
QImage pageUnique(const QString& pdf, const QTemporaryDir& tmp, const QString& nom) {
    if (!sortie("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n"))) return {};
    sortie("pdftoppm", {"-r", "40", "-png", "-singlefile", pdf, tmp.filePath(nom)});
    return QImage(tmp.filePath(nom + ".png"));
}

// The printed sheet: the orange of the plate and text.
void verifierContenu(const QImage& page) {
    int orange = 0, encre = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            orange += c.red() > 230 && c.green() > 100 && c.green() < 160 && c.blue() < 50;
            encre += c.lightness() < 100;
        }
    EXPECT_GT(orange, 50) << "the orange of the plate";
    EXPECT_GT(encre, 500) << "the page is not blank";
}

// Both services: CUPS's library where CUPS prints, and Qt's print support, its fallback.
enum class Service { Systeme, Qt };

std::unique_ptr<Impression> creer(Service s) {
    if (s == Service::Qt) return std::make_unique<ImpressionQt>();
    return impressionDuSysteme();
}

class ImpressionReelle : public ::testing::TestWithParam<Service> {
protected:
    std::unique_ptr<Impression> impression = creer(GetParam());
    Fiche fiche{*impression};
};

// Once the program has settled (its screens prepared, a first page printed), two prints in a
// row give the same page. Before that, glyphs that the first paints load move the printed text
// by a few pixels: the page differs in antialiasing only.
TEST_P(ImpressionReelle, APrintedSheetReachesTheDefaultQueueAsOneColourPage) {
    const QString dossier = qEnvironmentVariable("VESKAR_PDF_DIR");
    if (dossier.isEmpty()) GTEST_SKIP() << "no test print queue: run the project's test command";
    const QStringList avant = pdfs(dossier);

    fiche.ouvrirApresPreparation("423", 1);
    for (int i = 0; i < 3; ++i) {
        fiche.imprimer();
        fiche.verifierImprimee();
        fiche.fermerLaPage();
    }

    QStringList nouveaux = attendrePdfs(dossier, static_cast<int>(avant.size()) + 3);
    for (const QString& f : avant) nouveaux.removeAll(f);
    ASSERT_EQ(nouveaux.size(), 3) << "one PDF a print";
    // In the order of the jobs: "…job_9.pdf" before "…job_10.pdf".
    std::sort(nouveaux.begin(), nouveaux.end(),
              [](const QString& a, const QString& b) { return a.size() != b.size() ? a.size() < b.size() : a < b; });
    const QTemporaryDir tmp;
    QImage pages[3];
    for (int i = 0; i < 3; ++i) {
        pages[i] = pageUnique(dossier + "/" + nouveaux[i], tmp, QString::number(i));
        ASSERT_FALSE(pages[i].isNull()) << nouveaux[i].toStdString() << " is not one page";
    }
    verifierContenu(pages[0]);
    EXPECT_EQ(pages[1], pages[2]) << "two prints in a row give the same page";
}

// Exercise sheets of 10 and 40 questions, printed from the end of their series, come out whole: their
// pages numbered, the series number on each, the answer key on its own pages and right.
TEST_P(ImpressionReelle, APrintedSheetOfExercisesComesOutNumberedWithItsAnswerKey) {
    const QString dossier = qEnvironmentVariable("VESKAR_PDF_DIR");
    if (dossier.isEmpty()) GTEST_SKIP() << "no test print queue: run the project's test command";
    const QStringList avant = pdfs(dossier);

    std::vector<Serie> series;
    for (const std::uint8_t longueur : {10, 40}) {
        series.push_back(genererSerie({themesTous, longueur, 1000u + longueur}));
        imprimerFiche(*impression, series.back()).verifierImprimee();
    }

    QStringList nouveaux = attendrePdfs(dossier, static_cast<int>(avant.size()) + 2);
    for (const QString& f : avant) nouveaux.removeAll(f);
    ASSERT_EQ(nouveaux.size(), 2) << "one PDF a sheet";
    std::vector<int> pages(series.size());
    for (const QString& f : nouveaux) {
        const FicheLue lue = lireFiche(dossier + "/" + f);
        ASSERT_FALSE(lue.textes.isEmpty()) << f.toStdString();
        const auto serie = std::find_if(series.begin(), series.end(), [&](const Serie& s) {
            return lue.textes[0].contains(QString::fromStdString(s.numero));
        });
        ASSERT_NE(serie, series.end()) << f.toStdString() << " is neither sheet";
        SCOPED_TRACE(f.toStdString());
        verifierFiche(lue, *serie);
        pages[static_cast<std::size_t>(serie - series.begin())] = lue.pages;
    }
    EXPECT_GT(pages[1], pages[0]) << "40 questions take more pages than 10";
}

TEST_P(ImpressionReelle, SansImprimanteThePageIsShownAsLaidOutForPrinting) {
    if (!qEnvironmentVariableIsSet("VESKAR_SANS_IMPRIMANTE")) GTEST_SKIP() << "runs with CUPS out of reach";
    fiche.ouvrir("33", 0);
    const EtatCommun avant = fiche.etat;
    fiche.imprimer();
    fiche.verifierEchec();
    EXPECT_EQ(fiche.etat.ficheConduite, avant.ficheConduite);
    EXPECT_EQ(fiche.etat.ficheCode, avant.ficheCode);
    fiche.fermerLaPage();
    EXPECT_EQ(fiche.nav.parDessus(), nullptr);
}

TEST_P(ImpressionReelle, SansImprimanteTheSheetIsNotPrintedAndTheUserIsTold) {
    if (!qEnvironmentVariableIsSet("VESKAR_SANS_IMPRIMANTE")) GTEST_SKIP() << "runs with CUPS out of reach";
    const FicheImprimee vue = imprimerFiche(*impression, genererSerie({themesTous, 10, 5}));
    ASSERT_EQ(vue.boites.size(), 1u);
    EXPECT_EQ(vue.boites[0].message, impossible);
    EXPECT_EQ(vue.boites[0].dessus, "serie3");
    EXPECT_TRUE(vue.compteRendu.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Services, ImpressionReelle, ::testing::Values(Service::Systeme, Service::Qt),
                         [](const auto& i) { return i.param == Service::Qt ? "Qt" : "Systeme"; });

// What the printing service logs, one line a message.
QStringList* journal = nullptr;
QtMessageHandler suivant = nullptr;

void capter(QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
    if (journal && type == QtWarningMsg && contexte.category && std::strcmp(contexte.category, "veskar.print") == 0)
        journal->append(message);
    if (suivant) suivant(type, contexte, message);
}

// A tmpfs of 256 KiB of the test's own, unmounted at the end.
class PetitDossier {
public:
    // Empty when mounted; otherwise why not.
    QString monter() {
        if (!dossier_.isValid()) return QStringLiteral("no temporary folder");
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", dossier_.path()}) != 0)
            return QStringLiteral("cannot mount a tmpfs here (root is needed)");
        monte_ = true;
        return {};
    }
    // Writes into it until no byte more fits.
    void remplir() const {
        QFile f(dossier_.filePath("plein"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray bloc(4096, '\0');
        while (f.write(bloc) == bloc.size() && f.flush()) {
        }
    }
    QString chemin() const { return dossier_.path(); }
    ~PetitDossier() {
        if (monte_ && QProcess::execute("umount", {dossier_.path()}) != 0)
            QProcess::execute("umount", {"-l", dossier_.path()});
    }

private:
    QTemporaryDir dossier_;
    bool monte_ = false;
};

// The system's printing service against a scheduler of the test's own, whose queues copy each
// document they print into its output folder.
class CupsPrive : public ::testing::Test {
protected:
    void SetUp() override {
        journal = &messages;
        suivant = qInstallMessageHandler(capter);
        ancienServeur = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", ordonnanceur.socket().toUtf8());
    }
    void TearDown() override {
        ordonnanceur.arreter();
        qInstallMessageHandler(suivant);
        journal = nullptr;
        if (ancienServeur.isNull())
            qunsetenv("CUPS_SERVER");
        else
            qputenv("CUPS_SERVER", ancienServeur);
    }
    // Starts the scheduler, its jobs kept in `spool` (its own folder when empty), with "veskar"
    // as its default queue.
    void demarrer(const QString& backend = QStringLiteral("copie"), const QString& spool = {}) {
        const QString raison = ordonnanceur.demarrer(spool);
        if (!raison.isEmpty()) GTEST_SKIP() << "no scheduler of the test's own: " << raison.toStdString();
        ordonnanceur.ajouterFile("veskar", backend);
        ASSERT_EQ(ordonnanceur.commande("lpadmin", {"-d", "veskar"}), 0);
    }
    // Waits for the one document CUPS printed, of job `job`, and checks that it is the whole sheet.
    void verifierDocument(int job) {
        const QStringList l = attendrePdfs(ordonnanceur.sortie(), 1);
        ASSERT_EQ(l, QStringList{QStringLiteral("%1.pdf").arg(job)});
        const QTemporaryDir tmp;
        const QImage page = pageUnique(ordonnanceur.sortie() + "/" + l[0], tmp, "page");
        ASSERT_FALSE(page.isNull()) << "the document is one whole page";
        verifierContenu(page);
    }

    PetitDossier petit;  // unmounted after the scheduler that may use it has stopped
    Ordonnanceur ordonnanceur;
    QByteArray ancienServeur;
    QStringList messages;
    std::unique_ptr<Impression> impression = impressionDuSysteme();
    Fiche fiche{*impression};
};

TEST_F(CupsPrive, ThePageGoesWholeToTheDefaultQueueOnly) {
    demarrer();
    if (IsSkipped()) return;
    ordonnanceur.ajouterFile("bureau");
    fiche.ouvrir("423", 1);
    fiche.imprimer();
    fiche.verifierImprimee();
    EXPECT_TRUE(messages.empty()) << messages.join('\n').toStdString();
    verifierDocument(1);
    const QStringList travaux = ordonnanceur.travaux("completed");
    ASSERT_EQ(travaux.size(), 1);
    EXPECT_TRUE(travaux[0].startsWith("veskar-1 ")) << travaux[0].toStdString();
}

TEST_F(CupsPrive, APausedQueueKeepsThePageAndTheUserIsToldItWillPrintWhenItResumes) {
    demarrer();
    if (IsSkipped()) return;
    ASSERT_EQ(ordonnanceur.commande("cupsdisable", {"veskar"}), 0);
    fiche.ouvrir("423", 1);
    fiche.imprimer();
    ASSERT_EQ(fiche.boites.vues.size(), 1u);
    EXPECT_EQ(fiche.boites.vues[0].message,
              (Message{"L'imprimante est en pause : la page sera imprimée dès qu'elle reprendra.", "Veskar",
                       Icone::Information}));
    ASSERT_TRUE(fiche.nav.parDessus());
    EXPECT_TRUE(fiche.nav.parDessus()->bouton("Command1")->isVisible());
    EXPECT_EQ(ordonnanceur.travaux("not-completed").size(), 1) << "the job is kept";
    EXPECT_TRUE(pdfs(ordonnanceur.sortie()).empty());
    ASSERT_EQ(ordonnanceur.commande("cupsenable", {"veskar"}), 0);
    verifierDocument(1);
}

// A sheet of several pages goes as one document, as the program drew it.
TEST_F(CupsPrive, AnExerciseSheetGoesWholeAsOneDocumentOfSeveralPages) {
    demarrer();
    if (IsSkipped()) return;
    const Serie serie = genererSerie({themesTous, 20, 7});
    imprimerFiche(*impression, serie).verifierImprimee();
    EXPECT_TRUE(messages.empty()) << messages.join('\n').toStdString();
    const QStringList l = attendrePdfs(ordonnanceur.sortie(), 1);
    ASSERT_EQ(l, QStringList{"1.pdf"});
    verifierFiche(lireFiche(ordonnanceur.sortie() + "/1.pdf"), serie);
    EXPECT_EQ(ordonnanceur.travaux("all").size(), 1);
}

// With $TMPDIR full, nothing changes: the document is made in memory, never in a file.
TEST_F(CupsPrive, AFullTemporaryFolderChangesNothing) {
    const QString raison = petit.monter();
    if (!raison.isEmpty()) GTEST_SKIP() << raison.toStdString();
    demarrer();
    if (IsSkipped()) return;
    petit.remplir();
    const QByteArray ancien = qgetenv("TMPDIR");
    qputenv("TMPDIR", petit.chemin().toUtf8());
    fiche.ouvrir("423", 1);
    fiche.imprimer();
    qputenv("TMPDIR", ancien);
    fiche.verifierImprimee();
    verifierDocument(1);
}

// Runs `action` on the interface thread once `delai` has passed, posted from a thread of its
// own, as the window system posts its events.
class PlusTard {
public:
    PlusTard(std::chrono::milliseconds delai, QObject* contexte, std::function<void()> action)
        : fil_([=] {
              std::this_thread::sleep_for(delai);
              QMetaObject::invokeMethod(contexte, action, Qt::QueuedConnection);
          }) {}
    ~PlusTard() { fil_.join(); }

private:
    std::thread fil_;
};

// The scheduler hangs: the windows keep repainting, another click does nothing, and after a
// few seconds the user is told that the page cannot be printed. Nothing is printed later.
TEST_F(CupsPrive, AHungSchedulerIsGivenUpAfterAFewSecondsWithoutFreezingTheWindows) {
    demarrer();
    if (IsSkipped()) return;
    fiche.ouvrir("423", 1);
    QWidget* feuille = fiche.nav.courant();
    int peintures = 0;
    struct Compteur : QObject {
        int& n;
        explicit Compteur(int& n) : n(n) {}
        bool eventFilter(QObject*, QEvent* e) override {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } compteur(peintures);
    feuille->installEventFilter(&compteur);
    ordonnanceur.suspendre();
    QElapsedTimer t;
    int peinturesPendant = 0;
    qint64 attente = 0;
    {
        const PlusTard peindre(std::chrono::milliseconds(300), feuille, [feuille] { feuille->update(); });
        const PlusTard cliquer(std::chrono::milliseconds(600), feuille, [this] { fiche.boutonImprimer()->click(); });
        t.start();
        fiche.imprimer();
        attente = t.elapsed();
        peinturesPendant = peintures;
    }
    fiche.verifierEchec();
    EXPECT_GT(peinturesPendant, 0) << "the sheet was repainted while the print waited";
    EXPECT_LT(attente, 15000) << "the wait is bounded";
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages[0].contains("on " + ordonnanceur.socket()) && messages[0].contains("no answer"))
        << messages.join('\n').toStdString();
    ordonnanceur.reprendre();
    EXPECT_TRUE(ordonnanceur.travaux("all").isEmpty()) << "no job was made";
}

// A scheduler that answers late, but within the wait, prints the page once for the two clicks.
TEST_F(CupsPrive, ASlowSchedulerPrintsOnePageForTwoClicks) {
    demarrer();
    if (IsSkipped()) return;
    fiche.ouvrir("423", 1);
    ordonnanceur.suspendre();
    {
        const PlusTard cliquer(std::chrono::milliseconds(300), fiche.nav.courant(),
                               [this] { fiche.boutonImprimer()->click(); });
        const PlusTard reprendre(std::chrono::milliseconds(1000), fiche.nav.courant(),
                                 [this] { ordonnanceur.reprendre(); });
        fiche.imprimer();
    }
    fiche.verifierImprimee();
    verifierDocument(1);
    EXPECT_EQ(ordonnanceur.travaux("all").size(), 1);
}

// A fault of the scheduler or of its default queue: the queue's backend, what brings the fault
// about once the queue exists, and what the log must say of it.
struct Panne {
    const char* nom;
    const char* backend;
    std::function<void(Ordonnanceur&)> provoquer;
    const char* journal;
    bool spoolPlein = false;
};

void PrintTo(const Panne& p, std::ostream* os) { *os << p.nom; }

// CUPS notices a broken printer when it tries a job on it.
void essayerUnTravail(Ordonnanceur& o, const QString& signe) {
    ASSERT_EQ(o.commande("lp", {"-d", "veskar", "/etc/hostname"}), 0);
    ASSERT_TRUE(o.attendreFile("veskar", signe)) << "CUPS did not report the fault";
}

class CupsPrivePanne : public CupsPrive, public ::testing::WithParamInterface<Panne> {};

TEST_P(CupsPrivePanne, TheUserIsToldThePageCannotBePrintedAndNoPageComesOut) {
    const Panne& panne = GetParam();
    if (panne.spoolPlein) {
        const QString raison = petit.monter();
        if (!raison.isEmpty()) GTEST_SKIP() << raison.toStdString();
    }
    demarrer(panne.backend, panne.spoolPlein ? petit.chemin() : QString());
    if (IsSkipped() || HasFatalFailure()) return;
    if (panne.provoquer) panne.provoquer(ordonnanceur);
    if (HasFatalFailure()) return;
    if (panne.spoolPlein) petit.remplir();
    const QStringList enAttente = ordonnanceur.travaux("not-completed");

    fiche.ouvrir("423", 1);
    fiche.imprimer();
    fiche.verifierEchec();
    ASSERT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
    EXPECT_TRUE(messages[0].contains(panne.journal)) << messages[0].toStdString();
    EXPECT_EQ(ordonnanceur.travaux("not-completed"), enAttente) << "no job of this print waits to be printed";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(pdfs(ordonnanceur.sortie()).empty()) << "no page came out";
}

const Panne pannes[] = {
    {"QueueRejectsJobs", "copie", [](Ordonnanceur& o) { ASSERT_EQ(o.commande("cupsreject", {"veskar"}), 0); },
     "reading the destination's state on veskar: not accepting jobs"},
    {"PrinterStoppedByItsBrokenBackend", "casse", [](Ordonnanceur& o) { essayerUnTravail(o, "disabled"); },
     "reading the destination's state on veskar: stopped (the printer does not answer)"},
    {"BackendMissing", "disparu", [](Ordonnanceur& o) { essayerUnTravail(o, "not available"); },
     "reading the destination's state on veskar: cups-missing-filter"},
    {"NoDefaultQueue", "copie",
     [](Ordonnanceur& o) {
         o.ajouterFile("bureau");
         ASSERT_EQ(o.commande("lpadmin", {"-x", "veskar"}), 0);
     },
     "choosing the destination on (none): no default destination"},
    {"SchedulerStopped", "copie", [](Ordonnanceur& o) { o.arreter(); }, "connecting to the print service on"},
    {"SchedulerSpoolFull", "copie", nullptr, "the document on veskar", true},
};

INSTANTIATE_TEST_SUITE_P(Pannes, CupsPrivePanne, ::testing::ValuesIn(pannes),
                         [](const auto& i) { return std::string(i.param.nom); });

}  // namespace
}  // namespace veskar::test
