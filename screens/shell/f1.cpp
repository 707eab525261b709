// Start screen.
#include "couleurs.h"
#include "ecran.h"
#include "images.h"
#include "ostrel.h"

namespace veskar {
using namespace form;

namespace {

// The start screen has a fixed dialog border and does not appear in the taskbar. Both tooltips
// show addresses in capitals through enCapitales. Label4 starts with an empty text.
const Form& description() {
    static const Form f{
        .titre = "Ostrel",
        .client = {8775, 7065},
        .bordure = Bordure::FixeDialogue,
        .barreDesTaches = false,
        .controles =
            {
                image("Image1", images::embleme, {120, 120, 1335, 1335}).bulleDe("logo de Ostrel"),
                label("Label1", "Programme  d'identification des produits dangereux", {1560, 120, 6852, 1452},
                      arial(24, true, true))
                    .encreDe(bleuFonce)
                    .centre()
                    .bulleDe(enCapitales(ostrel::mailSecond)),
                boiteImage("Picture1", images::scene, {120, 1680, 3855, 3735}, {346, 315})
                    .bulleDe("Mail : " + enCapitales(ostrel::mailContact))
                    .decrit("Deux intervenants en tenue étanche orange manipulent des fûts de produits dangereux"),
                label("Label4", "", {4200, 1800, 4212, 1452}, sansSerif(17.25)).encreDe(noir).centre(),
                label("nom", "Site Web : " + std::string(ostrel::siteWeb), {4200, 3480, 4212, 1212},
                      sansSerif(17.25, true))
                    .encreDe(0x00404080)
                    .centre(),
                label("adresse", "E-Mail : " + std::string(ostrel::mailContact), {4200, 4800, 4212, 612},
                      sansSerif(17.25))
                    .encreDe(0x00004000)
                    .centre(),
                bouton("Command1", "OK", {240, 5640, 2652, 852}, arial(22.5, false, true)),
                bouton("Command2", "Quitter", {3120, 5640, 2652, 852}, arial(22.5, false, true)),
                bouton("Command3", "A propos de Ostrel", {6000, 5640, 2652, 852}, arial(13.5, false, true)),
                label("Label2", std::string(ostrel::mentionLegale), {120, 6720, 8415, 255}).encreDe(rouge),
            },
    };
    return f;
}

class F1 : public Ecran {
public:
    // F1 has no ouverture override, so everything it shows comes from the static form. Its three
    // buttons lead to the menu, the exit screen and the about screen.
    explicit F1(Contexte& c) : Ecran(Id::f1, description(), c) {
        surClicOuvre("Command1", Id::Choix);
        surClicOuvre("Command2", Id::fin);
        surClicOuvre("Command3", Id::f2);
    }
};

}  // namespace

// The screen id and the parent widget are ignored.
Ecran* creerF1(Id, Contexte& c, QWidget*) { return new F1(c); }

}  // namespace veskar
