// Renders the application's SVG icon to the PNG sizes of the desktop's icon theme:
// veskar_icones <drawing.svg> <folder> <name> <side>... writes <folder>/<side>x<side>/apps/<name>.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Runs during the build, where there may be no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: veskar_icones <drawing.svg> <folder> <name> <side>...\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QString dossier = QString::fromLocal8Bit(argv[2]);
    const QString nom = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        bool ok = false;
        const int cote = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || cote <= 0) {
            std::fprintf(stderr, "not a size: %s\n", argv[i]);
            return 2;
        }
        QImage image(cote, cote, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        // Drawn as the window icon is, so the desktop shows the same picture as the window.
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(0, 0, cote, cote));
        p.end();
        const QString sousDossier = QStringLiteral("%1/%2x%2/apps").arg(dossier).arg(cote);
        const QString fichier = sousDossier + "/" + nom + ".png";
        if (!QDir().mkpath(sousDossier) || !image.save(fichier)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(fichier));
            return 1;
        }
    }
    return 0;
}
