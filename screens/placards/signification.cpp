// The thirteen placard meaning screens: one layout, differing in the placard, its place, the
// button column and the meaning.
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <map>

#include "couleurs.h"
#include "dessins.h"
#include "ecran.h"
#include "symboles.h"

namespace veskar {
using namespace form;

namespace {

struct Variante {
    Rect image;
    bool double_ = false;  // a pair of labels: narrower button column
};

// g20, g30 and gx carry a pair of labels, 4500 wide; the others are square, about 2610 on a side.
const std::map<Id, Variante>& variantes() {
    static const std::map<Id, Variante> v{
        {Id::g20, {{240, 1680, 4500, 2235}, true}}, {Id::g30, {{240, 1680, 4500, 2250}, true}},
        {Id::g40, {{840, 1440, 2610, 2610}}},       {Id::g50, {{840, 1440, 2610, 2610}}},
        {Id::g60, {{840, 1440, 2610, 2625}}},       {Id::g66, {{720, 1320, 2610, 2610}}},
        {Id::g80, {{960, 1440, 2610, 2610}}},       {Id::g90, {{960, 1320, 2610, 2625}}},
        {Id::gchaud, {{840, 1440, 2610, 2580}}},    {Id::gex, {{960, 1440, 2610, 2610}}},
        {Id::gradio, {{840, 1440, 2610, 2610}}},    {Id::gx, {{120, 1560, 4500, 2220}, true}},
        {Id::gx333, {{840, 1440, 2610, 2610}}},
    };
    return v;
}

Form description(Id id) {
    const Variante& v = variantes().at(id);
    // The meaning of the placard's row is both the picture's description and Label2's text.
    const auto ligne = symboleDeLEcran(nomEcran(id));
    // The button column: x 4200 and width 3012 beside a square placard, x 5160 and width 2055
    // beside a pair, ending at 7212 or 7215 of the 7380 client width. Only g20 lowers its first
    // button, to 1080, and the tab order reaches Quitter before the contact button, though it sits
    // below it.
    const int x = v.double_ ? 5160 : 4200;
    const int w = v.double_ ? 2055 : 3012;
    return Form{
        .titre = "Résultat du Symbole choisi",
        .client = {7380, 5970},
        .deplacable = false,
        .controles =
            {
                label("Label1", "Signification du symbole choisi :", {240, 240, 6732, 732}, arial(18, true, true))
                    .encreDe(bleu)
                    .sansFond(),
                image("Image1", dessins::placard(nomEcran(id)), v.image).decrit(std::string(ligne->sens)),
                label("Label2", std::string(ligne->sens), {120, 4920, 6972, 972}, arial(18)).encreDe(rouge),
                bouton("Command1", "Nouvelle recherche", {x, id == Id::g20 ? 1080 : 960, w, 732}, arial(12, true)),
                bouton("Command2", "Recherche d'un code", {x, 1920, w, 732}, arial(12, true)),
                bouton("Command4", "Pour contacter Ostrel", {x, 2880, w, 732}, arial(12, true)),
                bouton("Command3", "Quitter", {x, 3840, w, 732}, arial(12, true)),
            },
        .ordreTab = {"Command1", "Command2", "Command3", "Command4"},
    };
}

class SignificationSymbole : public Ecran {
public:
    // Its four buttons lead back to the chooser, to the hazard code search, to a contact box and
    // to the end screen.
    SignificationSymbole(Id id, Contexte& c) : Ecran(id, descriptionPartagee<description>(id), c) {
        surClicOuvre("Command1", Id::g1);
        surClicOuvre("Command2", Id::f5);
        surClic("Command4", [this] { boiteContact("Ostrel"); });
        surClicOuvre("Command3", Id::fin);
        if (id == Id::g50) {
            // This screen carries no window icon of its own.
            QPixmap vide(16, 16);
            vide.fill(Qt::transparent);
            setWindowIcon(QIcon(vide));
        }
    }
};

}  // namespace

// The Id picks the variant; the widget below is ignored.
Ecran* creerSignificationSymbole(Id id, Contexte& c, QWidget*) { return new SignificationSymbole(id, c); }

}  // namespace veskar
