#include <QApplication>

#include "application.h"
#include "form/builder.h"
#include "impression_systeme.h"
#include "navigateur.h"
#include "preparation.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Made first, so that the system's list of fonts is read while the rest starts.
    veskar::form::Atelier atelier;
    veskar::preparerApplication(app);
    veskar::EtatCommun etat;
    veskar::BoitesQt boites;
    const auto impression = veskar::impressionDuSysteme();
    veskar::PreparationEnFond preparation(atelier);
    veskar::Navigateur navigateur(
        etat, boites, *impression, atelier, [] { QCoreApplication::exit(0); }, &preparation);
    navigateur.ouvrir(veskar::Id::f1);
    return app.exec();
}
