#include "application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

#include "form/builder.h"
#include "images.h"
#include "journaux.h"
#include "ostrel.h"

// The pictures live in a static library: registering them keeps the linker from dropping them.
static void enregistrerImages() { Q_INIT_RESOURCE(pictures); }

namespace veskar {

void preparerApplication(QApplication& app) {
    enregistrerImages();
    form::preparerPolices();
    app.setStyle(new form::StyleCommun(QStyleFactory::create("Fusion")));
    // Qt's own texts (dialog buttons, print errors) in French, whatever the system's language.
    const QLocale francais(QLocale::French, QLocale::France);
    QLocale::setDefault(francais);
    auto* traduction = new QTranslator(&app);
    const QString dossier = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (traduction->load(francais, "qtbase", "_", dossier))
        app.installTranslator(traduction);
    else
        qCWarning(journalDemarrage, "Qt's French texts (qtbase_fr.qm) are not in %s: Qt's own texts stay in English",
                  qPrintable(dossier));
    app.setApplicationName(QString::fromUtf8(application::titre.data(), application::titre.size()));
    app.setApplicationVersion(QString::fromLatin1(application::version));
    app.setDesktopFileName("example.ostrel.Veskar");
    QIcon icone;
    for (int cote : {16, 32, 48, 64}) icone.addPixmap(form::rendreImage(images::icone, QSize(cote, cote), 1.0));
    app.setWindowIcon(icone);
    // Navigation never ends the program by itself; only the exit path and the close box do.
    app.setQuitOnLastWindowClosed(false);
}

}  // namespace veskar
