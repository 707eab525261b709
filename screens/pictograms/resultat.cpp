// The eight pictogram result screens: one layout, differing in the places of the picture and the
// texts, and in the font of the meaning.
#include <QLabel>
#include <map>

#include "couleurs.h"
#include "dessins.h"
#include "ecran.h"
#include "pictogrammes.h"

namespace veskar {
using namespace form;

namespace {

// The per-screen geometry: the picture's place and its drawn size, the heading's and the meaning's
// boxes, and points, the meaning's font size.
struct Variante {
    Rect image;
    Taille naturelle;
    Rect titre;
    Rect sens;
    double points;
};

const std::map<Id, Variante>& variantes() {
    static const std::map<Id, Variante> v{
        {Id::Einfl2, {{120, 120, 1815, 1815}, {112, 109}, {2160, 480, 2655, 1215}, {120, 2040, 4695, 975}, 10.5}},
        {Id::Enoci2, {{240, 240, 1815, 1695}, {109, 107}, {2280, 240, 2655, 1335}, {120, 2040, 4815, 1215}, 12}},
        {Id::Etoxi2, {{120, 120, 1815, 1695}, {111, 112}, {2040, 240, 2895, 1335}, {120, 1920, 4815, 1335}, 12}},
        {Id::Ecomb, {{240, 240, 1815, 1695}, {105, 106}, {2280, 360, 2655, 1095}, {120, 2040, 4815, 1215}, 12}},
        {Id::Eexplo, {{240, 240, 1815, 1695}, {108, 108}, {2280, 360, 2655, 1095}, {120, 2040, 4815, 975}, 12}},
        {Id::Ecorro, {{240, 240, 1695, 1695}, {112, 108}, {2160, 360, 2775, 1095}, {120, 2040, 4815, 975}, 12}},
        {Id::Ebact, {{240, 240, 1815, 1695}, {123, 111}, {2280, 360, 2775, 1095}, {120, 2160, 4815, 975}, 10.5}},
        {Id::Epoiso, {{0, 0, 1695, 1575}, {104, 109}, {1920, 240, 3015, 1095}, {120, 1680, 4812, 1452}, 10.5}},
    };
    return v;
}

Form description(Id id) {
    // std::map::at throws for an Id with no row, so only the eight result screens can be built
    // here.
    const Variante& v = variantes().at(id);
    const auto pictogramme = pictogrammeDeLEcran(nomEcran(id));
    return Form{
        .titre = "Résultat ",
        .client = {5115, 4065},
        .bordure = Bordure::Redimensionnable,
        .boutonsReduireAgrandir = true,
        .controles =
            {
                boiteImage("Picture1", dessins::pictogramme(pictogramme->image), v.image, v.naturelle).sansBordure(),
                label("Label1", "", v.titre, arial(18)).encreDe(bleu).sansFond(),
                label("Label2", "", v.sens, arial(v.points)),
                bouton("Command1", "Retour", {120, 3240, 1452, 732}, sansSerif(12)),
                bouton("Command2", "Nouvelle Recherche", {1800, 3240, 1452, 732}, sansSerif(12)),
                bouton("Command3", "Quittez", {3480, 3240, 1452, 732}, sansSerif(12)),
            },
        .ordreTab = {"Command2", "Command1", "Command3"},
    };
}

// A heading shows whole: when its text needs more lines than its box holds, it grows downwards
// and, should it then reach the meaning below it, moves up just enough to stay above.
void montrerEntier(QLabel& titre, int bas) {
    // Worked case: a heading at top 20, height 60, whose text needs 100, under a meaning at y 110:
    // it becomes 20 to 119, reaches 110, so its bottom moves to 109 and its top to 10. A top
    // pushed above 0 is put back at 0. A heading that already fits is left as it is and is never
    // shrunk.
    QRect r = titre.geometry();
    const int hauteur = titre.heightForWidth(r.width());
    if (hauteur <= r.height()) return;
    r.setHeight(hauteur);
    if (r.bottom() >= bas) r.moveBottom(bas - 1);
    if (r.top() < 0) r.moveTop(0);
    titre.setGeometry(r);
}

class ResultatPictogrammeEcran : public Ecran {
public:
    ResultatPictogrammeEcran(Id id, Contexte& c) : Ecran(id, descriptionPartagee<description>(id), c) {
        surClicOuvre("Command1", Id::E1);
        surClicOuvre("Command2", Id::Choix);
        surClicOuvre("Command3", Id::fin);
    }

    void ouverture() override {
        const auto pictogramme = pictogrammeDeLEcran(nomEcran(id()));
        // The letter screen was left open when the letter was chosen; it is closed here, as this
        // screen opens.
        if (!pictogramme->ecranLettre.empty()) navigation().fermerLaisse(ecranDeTable(pictogramme->ecranLettre));
        // Without a result for this screen and the stored letter, the labels keep what they showed
        // before.
        if (const auto r = resultatPictogramme(nomEcran(id()), etat().choixLettre)) {
            label("Label1")->setText(QString::fromStdString(r->titre));
            label("Label2")->setText(QString::fromStdString(r->sens));
            // Measured after the text is set, since the height needed depends on it; the meaning's
            // top is the limit.
            montrerEntier(*label("Label1"), label("Label2")->y());
        }
    }
};

}  // namespace

// The Id picks the layout; the widget below is ignored.
Ecran* creerResultatPictogramme(Id id, Contexte& c, QWidget*) { return new ResultatPictogrammeEcran(id, c); }

}  // namespace veskar
