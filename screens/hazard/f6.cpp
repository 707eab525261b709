// Hazard number meaning: the number on the upper half of an orange plate and its meaning.
#include <QLabel>

#include "couleurs.h"
#include "ecran.h"
#include "ostrel.h"
#include "significations.h"

namespace veskar {
using namespace form;

namespace {

const Form& description() {
    // A fixed dialog box kept out of the task bar, placed at position instead of centred. The
    // static is built once for every F6.
    static const Form f{
        .titre = "Résultat",
        .client = {8175, 5445},
        .bordure = Bordure::FixeDialogue,
        .barreDesTaches = false,
        .position = Rect{3930, 3405, 0, 0},
        .fond = grisClair,
        .controles =
            {
                label("Label2", "Signification du Code Danger sur le panneau :", {120, 120, 7932, 972},
                      arial(16.5, true, true))
                    .encreDe(bleu)
                    .sansFond(),
                rectangle("Shape1(0)", {240, 1320, 2052, 852}, noir, 3, orangePlaque),
                rectangle("Shape1(1)", {240, 2160, 2052, 972}, noir, 3, orangePlaque),
                label("Label1", "", {360, 1440, 1812, 612}, arial(22.5, true)).centre().sansFond(),
                label("Label3", "", {2520, 1080, 5412, 3132}, arial(14.25)).centre().encreDe(noir).sansFond(),
                bouton("Command3", "Retour", {120, 3240, 2292, 612}, arial(10.5, true)),
                bouton("Command6", "Pour contacter Ostrel", {120, 3960, 2292, 612}, arial(10.5, true)),
                bouton("Command1", "Quitter", {120, 4680, 2292, 612}, arial(12, true)),
                bouton("Command4", "Conduite à tenir", {2640, 4440, 2532, 852}, arial(13.5, true)),
                bouton("Command2", "Nouvelle Recherche", {5400, 4440, 2652, 852}, arial(13.5, true)),
            },
    };
    return f;
}

class F6 : public Ecran {
public:
    explicit F6(Contexte& c) : Ecran(Id::f6, description(), c) {
        // "Retour" goes back to the screen that set origine: 1 for the hazard entry, 2 for onu2.
        // Any other value makes the click do nothing.
        surClic("Command3", [this] {
            if (etat().origine == 1)
                navigation().ouvrir(Id::f5);
            else if (etat().origine == 2)
                navigation().ouvrir(Id::onu2);
        });
        surClic("Command6", [this] { boiteContact("Ostrelis"); });
        surClicOuvre("Command1", Id::fin);
        // Opens the emergency sheet for the number already held in etat().
        surClicOuvre("Command4", Id::CAT1);
        surClicOuvre("Command2", Id::Choix);
    }

    // Runs at every opening, after the screen is created afresh, so the result always reflects the
    // state left by the previous screen.
    void ouverture() override {
        const ResultatSignification r = resultatSignification(etat(), ostrel::mailContact);
        label("Label1")->setText(QString::fromStdString(r.plaque));
        // An unknown number is warned about, yet the plate and r.texte are still shown.
        if (!r.trouve) avertir("Ce Code Danger n'existe pas ou est chimiquement irréalisable !!!");
        label("Label3")->setText(QString::fromStdString(r.texte));
    }
};

}  // namespace

// The Id and parent arguments are unused; each call builds a new F6.
Ecran* creerF6(Id, Contexte& c, QWidget*) { return new F6(c); }

}  // namespace veskar
