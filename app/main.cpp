#include <QApplication>

#include "application.h"
#include "navigateur.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    veskar::preparerApplication(app);
    veskar::EtatCommun etat;
    veskar::BoitesQt boites;
    veskar::Navigateur navigateur(etat, boites, [] { QCoreApplication::exit(0); });
    navigateur.ouvrir(veskar::Id::f1);
    return app.exec();
}
