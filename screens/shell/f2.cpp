// About screen.
#include <QLabel>

#include "couleurs.h"
#include "ecran.h"
#include "images.h"
#include "ostrel.h"

namespace veskar {
using namespace form;

namespace {

// The word-wrapping label starts the second text on a new line because of this run of spaces.
std::string joint(std::string_view premier, std::size_t espaces, std::string_view second) {
    // For example, joint("AB", 3, "CD") gives "AB   CD". With zero spaces, the two texts are
    // simply concatenated.
    return std::string(premier) + std::string(espaces, ' ') + std::string(second);
}

// The form sets no title, because ouverture sets it. The two lines share y 3238 and are drawn in
// list order: first a white line of width 2 from x 228, then a grey line of width 1 from x 240.
// cmdOK is both the default and the cancel button, so both roles lead to the same action.
const Form& description() {
    static const Form f{
        .client = {6690, 4785},
        .bordure = Bordure::FixeDialogue,
        .barreDesTaches = false,
        .position = Rect{2340, 1935, 0, 0},
        .controles =
            {
                boiteImage("picIcon", images::embleme, {120, 120, 495, 495}, {33, 33})
                    .sansBordure()
                    .bulleDe("Logo de Ostrel"),
                label("lblTitle", "", {1056, 240, 3888, 240}).encreDe(noir),
                label("lblVersion", "", {1080, 720, 3885, 225}),
                label("lblDescription",
                      joint("Descriptif de l'application :", 68,
                            "Logiciel permettant l'interprétation d'un danger, relatif à un produit dangereux "
                            "par identification de panneaux ou de chiffres."),
                      {1080, 1080, 4350, 1170})
                    .encreDe(noir),
                label("Label1",
                      "Site internet : " + std::string(ostrel::siteWeb) +
                          "\nE-mail : " + std::string(ostrel::mailContact),
                      {1080, 2400, 4332, 612}),
                trait("Line1(0)", 228, 3238, 6366, 3238, blanc, 2),
                trait("Line1(1)", 240, 3238, 6366, 3238, 0x00808080, 1),
                label("lblDisclaimer",
                      joint("AVERTISSEMENT :", 82,
                            "Ce logiciel n'a rien d'officiel et ne doit pas être utilisé sur intervention. Cette "
                            "version doit être utilisée lors d'exercices de simulation ou pour des révisions avant "
                            "examen."),
                      {360, 3480, 4572, 1188})
                    .encreDe(noir),
                bouton("cmdOK", "OK", {5160, 3600, 1332, 852}, arial(13.5, true)),
            },
        .boutonParDefaut = "cmdOK",
        .boutonAnnuler = "cmdOK",
    };
    return f;
}

// Shorthand for the std::string to QString conversion used three times in ouverture.
QString qs(const std::string& s) { return QString::fromStdString(s); }

class F2 : public Ecran {
public:
    // cmdOK always opens f1, even when this screen was reached from the menu's Command5.
    explicit F2(Contexte& c) : Ecran(Id::f2, description(), c) { surClicOuvre("cmdOK", Id::f1); }

    // Title, window title and version are set from the application constants on each opening.
    void ouverture() override {
        const std::string titre(application::titre);
        setWindowTitle(qs("À propos de " + titre));
        label("lblVersion")->setText(qs("Version " + std::string(application::version)));
        label("lblTitle")->setText(qs(titre));
    }
};

}  // namespace

// The screen id and the parent widget are ignored.
Ecran* creerF2(Id, Contexte& c, QWidget*) { return new F2(c); }

}  // namespace veskar
