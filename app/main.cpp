#include <QApplication>

#include "application.h"
#include "impression_qt.h"
#include "navigateur.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    veskar::preparerApplication(app);
    veskar::EtatCommun etat;
    veskar::BoitesQt boites;
    veskar::ImpressionQt impression;
    veskar::Navigateur navigateur(etat, boites, impression, [] { QCoreApplication::exit(0); });
    navigateur.ouvrir(veskar::Id::f1);
    return app.exec();
}
