// Renders every screen to PNG, for people to look at: veskar_gallery <folder>.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <functional>

#include "application.h"
#include "impression.h"
#include "navigateur.h"

namespace {

class Silencieuses : public veskar::Boites {
public:
    void montrer(const veskar::Message&, QWidget*) override {}
};

// Prints into a PNG file, so the gallery shows the page as it goes to the printer.
class ImpressionEnFichier : public veskar::Impression {
public:
    explicit ImpressionEnFichier(QString fichier) : fichier_(std::move(fichier)) {}
    std::optional<std::vector<std::string>> imprimantes() override { return std::vector<std::string>{"png"}; }
    std::optional<int> reglage(const std::string&) override { return 1; }
    bool choisir(const std::string&) override { return true; }
    bool imprimer(const QImage& page) override { return page.save(fichier_); }

private:
    QString fichier_;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    veskar::preparerApplication(app);
    const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    QDir().mkpath(dossier);

    using veskar::Id;
    using veskar::EtatCommun;
    // Each screen with a telling state, under its own name and, for variants, a suffix.
    struct Vue {
        Id id;
        const char* suffixe;
        std::function<void(EtatCommun&)> etat;
    };
    const Vue vues[] = {
        {Id::f1, "", {}},
        {Id::Choix, "", {}},
        {Id::f2, "", {}},
        {Id::fin, "", {}},
        {Id::f5, "", {}},
        {Id::f6, "", [](EtatCommun& e) { e.codeDanger = "423"; e.presenceX = 1; }},
        {Id::f6, "-inconnu", [](EtatCommun& e) { e.codeDanger = "203"; e.presenceX = 0; }},
        {Id::onu1, "", {}},
        {Id::onu2, "", [](EtatCommun& e) { e.numero = 1428; }},
        {Id::onu2, "-1760", [](EtatCommun& e) { e.numero = 1760; }},
        {Id::onu3, "", [](EtatCommun& e) { e.numero = 4; }},
        {Id::onu3, "-391", [](EtatCommun& e) { e.numero = 391; }},
        {Id::onu3, "-absent", [](EtatCommun& e) { e.numero = 1004; }},
        {Id::CAT1, "", [](EtatCommun& e) { e.codeDanger = "423"; e.presenceX = 1; }},
        {Id::CAT1, "-33", [](EtatCommun& e) { e.codeDanger = "33"; }},
        {Id::printCAT, "", [](EtatCommun& e) { e.codeDanger = "33"; }},
        {Id::g1, "", {}},     {Id::g20, "", {}},   {Id::g30, "", {}},    {Id::g40, "", {}},    {Id::g50, "", {}},
        {Id::g60, "", {}},    {Id::g66, "", {}},   {Id::g80, "", {}},    {Id::g90, "", {}},    {Id::gchaud, "", {}},
        {Id::gex, "", {}},    {Id::gradio, "", {}}, {Id::gx, "", {}},    {Id::gx333, "", {}},
        {Id::E1, "", {}},     {Id::Einfl1, "", {}}, {Id::Enoci1, "", {}}, {Id::Etoxi1, "", {}},
        {Id::Einfl2, "", [](EtatCommun& e) { e.choixLettre = 2; }},
        {Id::Einfl2, "-F++", [](EtatCommun& e) { e.choixLettre = 3; }},
        {Id::Enoci2, "", [](EtatCommun& e) { e.choixLettre = 2; }},
        {Id::Enoci2, "-Xi", [](EtatCommun& e) { e.choixLettre = 1; }},
        {Id::Etoxi2, "", [](EtatCommun& e) { e.choixLettre = 1; }},
        {Id::Ecomb, "", {}},  {Id::Eexplo, "", {}}, {Id::Ecorro, "", {}}, {Id::Ebact, "", {}}, {Id::Epoiso, "", {}},
        {Id::RS1, "", {}},
        {Id::RS2, "", [](EtatCommun& e) { e.saisie1 = "R"; e.saisie2 = "4"; e.saisie3 = "5"; }},
        {Id::RS2, "-absent", [](EtatCommun& e) { e.saisie1 = "S"; e.saisie2 = "1"; e.saisie3 = "9"; }},
    };
    Silencieuses boites;
    ImpressionEnFichier impression(dossier + "/printCAT-imprime.png");
    for (const Vue& v : vues) {
        EtatCommun etat;
        if (v.etat) v.etat(etat);
        veskar::Navigateur nav(etat, boites, impression, {});
        nav.ouvrir(v.id == Id::printCAT ? Id::CAT1 : v.id);
        if (v.id == Id::printCAT) nav.ouvrirParDessus(Id::printCAT, {});
        QCoreApplication::processEvents();
        veskar::Ecran* vu = v.id == Id::printCAT ? nav.parDessus() : nav.courant();
        QCoreApplication::processEvents();
        const QString fichier =
            dossier + "/" + QString::fromUtf8(veskar::nomEcran(v.id).data()) + QString::fromUtf8(v.suffixe) + ".png";
        if (!vu || !vu->grab().save(fichier)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(fichier));
            return 1;
        }
        std::printf("%s\n", qPrintable(fichier));
    }
    return 0;
}
