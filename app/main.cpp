#include <QApplication>

#include "application.h"
#include "impression_systeme.h"
#include "navigateur.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    veskar::preparerApplication(app);
    veskar::EtatCommun etat;
    veskar::BoitesQt boites;
    const auto impression = veskar::impressionDuSysteme();
    veskar::Navigateur navigateur(etat, boites, *impression, [] { QCoreApplication::exit(0); });
    navigateur.ouvrir(veskar::Id::f1);
    return app.exec();
}
