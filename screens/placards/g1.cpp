// Placard chooser: thirteen placards in four rows; a click on one opens its meaning.
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "couleurs.h"
#include "dessins.h"
#include "ecran.h"
#include "symboles.h"

namespace veskar {
using namespace form;

namespace {

// The row is found by the picture's name; the drawing is the one keyed by the row's screen, the
// same its meaning screen shows, and the row's meaning describes it.
Controle placard(const char* image, Rect place) {
    const auto ligne = symboleDeLImage(image);
    return form::image(image, dessins::placard(ligne->ecran), place).decrit(std::string(ligne->sens));
}

// Built once; the window cannot be moved. Wide placards take about two square widths (3315 against
// 1650), which is why the rows hold three or four.
const Form& description() {
    static const Form f{
        .titre = "Traduction du Symbole Danger",
        .client = {8700, 7875},
        .deplacable = false,
        .fond = blanc,
        .controles =
            {
                label("Label1", "Cliquez sur le symbole danger présent sur la citerne :", {120, 120, 6615, 855},
                      sansSerif(17.25, true))
                    .encreDe(bleu)
                    .sansFond(),
                placard("Image1", {120, 1080, 3315, 1650}),
                placard("Image2", {3480, 1080, 3300, 1650}),
                placard("Image10", {6840, 1080, 1650, 1650}),
                placard("Image5", {120, 2760, 1650, 1665}),
                placard("Image6", {1800, 2760, 1650, 1650}),
                placard("Image9", {3480, 2760, 3345, 1650}),
                placard("Image11", {6840, 2760, 1650, 1650}),
                placard("Image12", {120, 4440, 1650, 1650}),
                placard("Image4", {1800, 4440, 1650, 1650}),
                placard("Image7", {3480, 4440, 1650, 1650}),
                placard("Image8", {5160, 4440, 1650, 1665}),
                placard("Image3", {6840, 4440, 1650, 1650}),
                placard("Image13", {120, 6120, 1650, 1635}),
                bouton("Command1", "Recherche d'un code danger", {1920, 6120, 6615, 735}, arial(14.25, true)),
                bouton("retour", "Retour", {1920, 6960, 3255, 735}, arial(17.25, true)).fondDe(couleurMenu),
                bouton("quitter", "Quitter", {5520, 6960, 3015, 735}, arial(16.5, true)).fondDe(couleurMenu),
            },
        .ordreTab = {"retour", "Command1", "quitter"},
    };
    return f;
}

class G1 : public Ecran {
public:
    explicit G1(Contexte& c) : Ecran(Id::g1, description(), c) {
        // Every picture named in the symbol table has its events filtered; the other controls
        // handle theirs as usual.
        for (const auto& ligne : tableSymboles) label(ligne.image)->installEventFilter(this);
        surClicOuvre("Command1", Id::f5);
        surClicOuvre("retour", Id::Choix);
        surClicOuvre("quitter", Id::fin);
    }

protected:
    // Only a mouse click on a picture chooses a placard.
    bool eventFilter(QObject* objet, QEvent* e) override {
        // Acting on release rather than press, and only inside the picture, lets a press dragged
        // off the picture and released there choose nothing.
        if (e->type() != QEvent::MouseButtonRelease) return false;
        auto* clic = static_cast<QMouseEvent*>(e);
        auto* image = static_cast<QLabel*>(objet);
        // Other buttons and releases outside return false, so the label handles them as usual.
        if (clic->button() != Qt::LeftButton || !image->rect().contains(clic->position().toPoint())) return false;
        const auto ligne = symboleDeLImage(image->objectName().toStdString());
        // A name with no row opens nothing, but the click is still consumed.
        if (ligne) navigation().ouvrir(ecranDeTable(ligne->ecran));
        return true;
    }
};

}  // namespace

// The Id and the widget below are ignored.
Ecran* creerG1(Id, Contexte& c, QWidget*) { return new G1(c); }

}  // namespace veskar
