// Pictogram chooser: eight orange pictograms as picture buttons, in two rows of four.
#include "couleurs.h"
#include "dessins.h"
#include "ecran.h"
#include "pictogrammes.h"

namespace veskar {
using namespace form;

namespace {

// The picture buttons crop their pictogram, drawn at its own size, to the button's face.
Controle pictogramme(const char* bouton, Taille naturelle, Rect place, const char* description) {
    // Finds the table row whose button name matches and draws that row's image; naturelle is the
    // pictogram's drawn size, which boutonImage crops to the place.
    for (const auto& l : tablePictogrammes)
        if (l.bouton == bouton)
            return boutonImage(bouton, dessins::pictogramme(l.image), place, naturelle).decrit(description);
    // A name with no row gives a default-constructed control.
    return {};
}

// Built once and shared. The eight buttons sit 2040 apart, at x 240, 2280, 4320 and 6360, in rows
// at y 1320 and 3240; each Shape frames its button 120 out on every side, so 1575 by 1455 becomes
// 1815 by 1695. The tab order follows the Command numbers, so Command8, fourth in the top row, is
// reached after Command7 at the end of the bottom row.
const Form& description() {
    static const Form f{
        .titre = "Pictogrammes présents sur les conditionnements (bouteilles, cartons,...)",
        .client = {8190, 5880},
        .controles =
            {
                label("Label1", "Cliquez sur le pictogramme présent sur le contenant : ", {120, 120, 7935, 975},
                      arial(20.25))
                    .encreDe(bleu),
                pictogramme("Command1", {112, 109}, {240, 1320, 1575, 1455}, "Flamme"),
                pictogramme("Command2", {105, 106}, {2280, 1320, 1575, 1455}, "Flamme au-dessus d'un cercle"),
                pictogramme("Command3", {108, 108}, {4320, 1320, 1575, 1455}, "Bombe explosant"),
                pictogramme("Command8", {104, 109}, {6360, 1320, 1575, 1455}, "Arbre mort et poisson"),
                pictogramme("Command4", {109, 107}, {240, 3240, 1575, 1455}, "Croix de Saint-André"),
                pictogramme("Command5", {112, 108}, {2280, 3240, 1575, 1455}, "Corrosion"),
                pictogramme("Command6", {123, 111}, {4320, 3240, 1575, 1455}, "Risque biologique"),
                pictogramme("Command7", {111, 112}, {6360, 3240, 1575, 1455}, "Tête de mort"),
                rectangle("Shape1", {120, 1200, 1815, 1695}, noir, 1),
                rectangle("Shape2", {2160, 1200, 1815, 1695}, noir, 1),
                rectangle("Shape5", {4200, 1200, 1815, 1695}, noir, 1),
                rectangle("Shape8", {6240, 1200, 1815, 1695}, noir, 1),
                rectangle("Shape3", {120, 3120, 1815, 1695}, noir, 1),
                rectangle("Shape4", {2160, 3120, 1815, 1695}, noir, 1),
                rectangle("Shape6", {4200, 3120, 1815, 1695}, noir, 1),
                rectangle("Shape7", {6240, 3120, 1815, 1695}, noir, 1),
                bouton("Command9", "Retour", {120, 4920, 3855, 852}, arial(13.5, true)),
                bouton("Command10", "Quittez", {4200, 4920, 3855, 852}, arial(13.5, true)),
            },
        .ordreTab = {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8",
                     "Command9", "Command10"},
    };
    return f;
}

class E1 : public Ecran {
public:
    explicit E1(Contexte& c) : Ecran(Id::E1, description(), c) {
        // A pictogram opens its letter screen when its row names one, so the letter is asked
        // first, and otherwise its result screen directly; ecranDeTable stops the program at
        // construction if a table name matches no screen.
        for (const auto& l : tablePictogrammes)
            surClicOuvre(l.bouton, ecranDeTable(l.ecranLettre.empty() ? l.ecran : l.ecranLettre));
        surClicOuvre("Command9", Id::Choix);
        surClicOuvre("Command10", Id::fin);
    }
};

}  // namespace

// The Id and the widget below are ignored.
Ecran* creerE1(Id, Contexte& c, QWidget*) { return new E1(c); }

}  // namespace veskar
