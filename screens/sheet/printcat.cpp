// The printed page of the emergency sheet: it prints itself while it opens, then stays on
// screen until a click anywhere on it.
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "couleurs.h"
#include "ecran.h"
#include "fiche.h"
#include "images.h"
#include "impression.h"
#include "ostrel.h"

namespace veskar {
using namespace form;

namespace {

const Form& description() {
    static const Form f{
        .titre = "Cliquer sur la fenêtre pour la fermer.",
        .client = {9120, 8910},
        .fond = blanc,
        .controles =
            {
                image("Image1", images::embleme, {240, 0, 1335, 1335}).bulleDe("logo de Ostrel"),
                label("Label20", std::string(ostrel::siteWeb), {120, 1320, 1572, 252}, sansSerif(9.75, true))
                    .centre()
                    .encreDe(bleuFonce)
                    .sansFond(),
                label("Label17", "Conduite à tenir en fonction du Code Danger", {1560, 240, 6012, 1332},
                      arial(19.5, false, true))
                    .centre()
                    .encreDe(rouge)
                    .sansFond(),
                image("Image2", images::embleme, {7560, 0, 1335, 1335}).bulleDe("logo de Ostrel"),
                label("Label21", std::string(ostrel::siteWeb), {7440, 1320, 1572, 252}, sansSerif(9.75, true))
                    .centre()
                    .encreDe(bleuFonce)
                    .sansFond(),
                bouton("Command1", "Fermer la fenêtre", {7200, 120, 1815, 1215}, sansSerif(9.75, true)),
                rectangle("Shape1", {120, 1680, 1092, 492}, noir, 5, orangePlaque),
                rectangle("Shape2", {120, 2160, 1092, 492}, noir, 5, orangePlaque),
                label("Label1", "Label1", {240, 1800, 852, 372}, arial(13.5, true)).centre().sansFond(),
                label("Label10", titreFiche(ChampFiche::Caracteristiques), {1440, 1680, 6732, 252}, times(10.5))
                    .encreDe(marine)
                    .sansFond(),
                label("Label2", "Label2", {1440, 1920, 7452, 612}, arial(10.5)).sansFond(),
                label("Label11", titreFiche(ChampFiche::Risques), {120, 2760, 6012, 252}, times(10.5))
                    .encreDe(marine)
                    .sansFond(),
                label("Label3", "Label3", {120, 3000, 8772, 492}, arial(10.5)).sansFond(),
                label("Label12", titreFiche(ChampFiche::Gaz), {120, 3480, 8172, 252}, times(10.5))
                    .encreDe(marine)
                    .sansFond(),
                label("Label4", "Label4", {120, 3720, 8772, 492}, arial(10.5)).sansFond(),
                label("Label13", titreFiche(ChampFiche::Blessures), {120, 4200, 8892, 252}, times(10.5))
                    .encreDe(marine)
                    .sansFond(),
                label("Label5", "Label5", {120, 4440, 8892, 492}, arial(10.5)).sansFond(),
                label("Label6", "Label6", {120, 4920, 8772, 732}, arial(10.5)).sansFond(),
                label("Label14", titreFiche(ChampFiche::Extinction), {120, 5640, 5412, 252}, times(10.5))
                    .encreDe(marine)
                    .sansFond(),
                label("Label7", "Label7", {120, 5880, 8772, 492}, arial(10.5)).sansFond(),
                label("Label15", titreFiche(ChampFiche::Protection), {120, 6360, 6972, 252}, times(10.5))
                    .encreDe(marine)
                    .sansFond(),
                label("Label8", "Label8", {120, 6600, 8772, 732}, arial(10.5)).sansFond(),
                label("Label16", titreFiche(ChampFiche::Conduite), {120, 7320, 6972, 252}, times(10.5))
                    .encreDe(marine)
                    .sansFond(),
                label("Label9", "Label9", {120, 7560, 8772, 852}, arial(10.5)).sansFond(),
                label("Label18", std::string(application::avertissement), {120, 8400, 8892, 492})
                    .encreDe(rouge)
                    .sansFond(),
                label("Label19", "Email : " + std::string(ostrel::mailContact), {5760, 8640, 3252, 252},
                      sansSerif(9.75, true))
                    .aDroite()
                    .encreDe(bleuFonce)
                    .sansFond(),
            },
        .centreSurProprietaire = true,
    };
    return f;
}

class PrintCAT : public Ecran {
public:
    PrintCAT(Contexte& c, QWidget* parent) : Ecran(Id::printCAT, description(), c, parent) {
        surClic("Command1", [this] { navigation().fermerParDessus(); });
        // Every label and picture closes the page on a click; the rectangles let it through.
        for (QLabel* l : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) l->installEventFilter(this);
    }

    void ouverture() override {
        // Laid out for printing: both logos and addresses, no close button.
        bouton("Command1")->hide();
        label("Image2")->show();
        label("Label21")->show();
        remplirLabelsFiche(*this, etat());
        const ResultatImpression resultat =
            choisirImprimante(impression()) ? impression().imprimer(image()) : ResultatImpression::Echec;
        if (resultat == ResultatImpression::Echec) {
            navigation().message(messageImpossibleDImprimer());
            return;
        }
        bouton("Command1")->show();
        label("Image2")->hide();
        label("Label21")->hide();
        degagerTitre();
        // The job is kept: the user must know that the page is not out yet, and why.
        if (resultat == ResultatImpression::EnAttente) navigation().message(messageImprimanteEnPause());
    }

private:
    // The close button stands over the right end of the title's box: the title narrows by as
    // much on both sides, so that none of its words goes under the button and it stays centred
    // on the page as printed.
    void degagerTitre() {
        QLabel* titre = label("Label17");
        const int recouvert = titre->geometry().right() - bouton("Command1")->geometry().left() + 1;
        if (recouvert > 0) titre->setContentsMargins(recouvert + 4, 0, recouvert + 4, 0);
    }

    // The window's client area as it stands, drawn at four times the screen's resolution so
    // that the printed text stays sharp.
    QImage image() {
        constexpr qreal finesse = 4;
        QImage page(size() * finesse, QImage::Format_RGB32);
        page.setDevicePixelRatio(finesse);
        page.fill(Qt::white);
        render(&page);
        return page;
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) navigation().fermerParDessus();
        return false;
    }
    void mouseReleaseEvent(QMouseEvent*) override { navigation().fermerParDessus(); }
    // The page closes from the keyboard too, even when a failed print left it without its button.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            navigation().fermerParDessus();
        else
            Ecran::keyPressEvent(e);
    }
};

}  // namespace

Ecran* creerPrintCAT(Id, Contexte& c, QWidget* parent) { return new PrintCAT(c, parent); }

}  // namespace veskar
