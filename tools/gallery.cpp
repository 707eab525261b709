// Renders every screen to PNG, for people to look at: veskar_gallery <folder>.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

#include "application.h"
#include "navigateur.h"

namespace {

class Silencieuses : public veskar::Boites {
public:
    void montrer(const veskar::Message&, QWidget*) override {}
};

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    veskar::preparerApplication(app);
    const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    QDir().mkpath(dossier);

    using veskar::Id;
    // Each screen with a telling state: X423 for the meaning screen.
    const Id ecrans[] = {Id::f1, Id::Choix, Id::f2, Id::fin, Id::f5, Id::f6};
    veskar::EtatCommun etat;
    etat.codeDanger = "423";
    etat.presenceX = 1;
    etat.origine = 1;
    Silencieuses boites;
    veskar::Navigateur nav(etat, boites, {});
    for (Id id : ecrans) {
        nav.ouvrir(id);
        QCoreApplication::processEvents();
        const QString fichier = dossier + "/" + QString::fromUtf8(veskar::nomEcran(id).data()) + ".png";
        if (!nav.courant()->grab().save(fichier)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(fichier));
            return 1;
        }
        std::printf("%s\n", qPrintable(fichier));
    }
    return 0;
}
