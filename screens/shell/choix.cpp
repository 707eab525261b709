// Menu: the five searches, signs on trucks above, signs on packagings below; to the right, what
// goes beyond the signs.
#include "couleurs.h"
#include "ecran.h"
#include "images.h"

namespace veskar {
using namespace form;

namespace {

// The three frames enclose their buttons. For example, Shape1 spans y 1800 to 4452, which contains
// Command2's bottom at 3720+612=4332. Shape2 spans 4560 to 6492, around Command7's bottom at 6372.
// Shape3 spans 1800 to 6492, around Command11's bottom at 5532. Command5 and Command4 sit below
// all three frames at y 6840. Moving a button means checking it against its frame.
const Form& description() {
    static const Form f{
        .titre = "Choix de la recherche",
        .client = {11580, 7560},
        .fond = grisClair,
        .controles =
            {
                image("Image1", images::embleme, {120, 120, 1335, 1335}).bulleDe("logo de Ostrel"),
                label("Label1", "Sélectionnez votre recherche : ", {1560, 240, 5532, 1332}, arial(27.75, true))
                    .encreDe(bleu)
                    .sansFond(),
                rectangle("Shape1", {240, 1800, 6732, 2652}, orangePlaque, 2),
                label("Label2", "Signalisation des camions", {360, 1920, 6372, 372}, arial(12, true))
                    .encreDe(rouge)
                    .sansFond(),
                bouton("Command1", "Veskar", {360, 2280, 6492, 612}, arial(13.5)).fondDe(rose),
                bouton("Command6", "Codes Matières / Codes ONU", {360, 3000, 6492, 612}, arial(13.5)).fondDe(rose),
                bouton("Command2", "Symboles de Dangers", {360, 3720, 6492, 612}, arial(13.5)).fondDe(rose),
                rectangle("Shape2", {240, 4560, 6732, 1932}, 0x0000C000, 2),
                label("Label3", "Signalisation des conditionnements", {360, 4680, 6252, 372}, arial(12, true))
                    .encreDe(vert)
                    .sansFond(),
                bouton("Command3", "Etiquettes de Dangers", {360, 5040, 6492, 612}, arial(13.5)).fondDe(vertClair),
                bouton("Command7", "Phrases de risques et conseils de prudence", {360, 5760, 6492, 612}, arial(13.5))
                    .fondDe(vertClair),
                bouton("Command5", "A propos de", {3360, 6840, 1812, 612}, arial(12, true)),
                bouton("Command4", "Quittez", {5400, 6840, 1452, 612}, arial(12, true)),
                // Beyond the signs themselves: a third group to the right, in the two others' style.
                rectangle("Shape3", {7080, 1800, 4380, 4692}, cadreBleu, 2),
                label("Label4", "Apprendre et rechercher", {7200, 1920, 4140, 372}, arial(12, true))
                    .encreDe(bleu)
                    .sansFond(),
                bouton("Command8", "Rechercher une matière par son nom", {7200, 2280, 4140, 732}, arial(13.5))
                    .fondDe(bleuClair),
                bouton("Command9", "Comprendre un code danger", {7200, 3120, 4140, 732}, arial(13.5)).fondDe(bleuClair),
                bouton("Command10", "S'entraîner", {7200, 3960, 4140, 732}, arial(13.5)).fondDe(bleuClair),
                bouton("Command11", "Sources des données", {7200, 4800, 4140, 732}, arial(13.5)).fondDe(bleuClair),
            },
    };
    return f;
}

class Choix : public Ecran {
public:
    // Each button opens exactly one screen. Nothing here closes the menu itself, and Command4
    // leads to the exit screen rather than ending the program.
    explicit Choix(Contexte& c) : Ecran(Id::Choix, description(), c) {
        surClicOuvre("Command1", Id::f5);
        surClicOuvre("Command6", Id::onu1);
        surClicOuvre("Command2", Id::g1);
        surClicOuvre("Command3", Id::E1);
        surClicOuvre("Command7", Id::RS1);
        surClicOuvre("Command5", Id::f2);
        surClicOuvre("Command4", Id::fin);
        surClicOuvre("Command8", Id::nom1);
        surClicOuvre("Command9", Id::decode);
        surClicOuvre("Command10", Id::serie1);
        surClicOuvre("Command11", Id::sources);
    }
    // origine is set back to 0 every time the menu opens, whichever screen the user came from.
    void ouverture() override { etat().origine = 0; }
};

}  // namespace

// The screen id and the parent widget are ignored.
Ecran* creerChoix(Id, Contexte& c, QWidget*) { return new Choix(c); }

}  // namespace veskar
