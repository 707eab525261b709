// Exit screen: its one button ends the program.
#include "couleurs.h"
#include "ecran.h"
#include "images.h"
#include "ostrel.h"

namespace veskar {
using namespace form;

namespace {

// The name in quotes, followed by a space, as the design writes it.
std::string guillemets(std::string nom) {
    // For example, guillemets("ABC") gives "\"ABC\" ", with the trailing space inside the returned
    // text.
    nom.insert(0, 1, '"');
    nom += "\" ";
    return nom;
}

// "Version 1.7": major and minor only.
std::string versionCourte() {
    // The left operand is already a std::string, so '.' is appended as a character rather than
    // added as a number.
    return "Version " + std::to_string(application::versionMajeure) + '.' + std::to_string(application::versionMineure);
}

// The form is built once, so Label2 and Label5 are fixed for the whole run from the application
// constants. The window cannot be moved, has a fixed dialog border and is kept out of the taskbar.
// The two logos stand at the left and right, at x 120 and x 5760.
const Form& description() {
    static const Form f{
        .titre = "Ostrelis",
        .client = {7575, 4050},
        .bordure = Bordure::FixeDialogue,
        .barreDesTaches = false,
        .deplacable = false,
        .fond = blanc,
        .controles =
            {
                label("Label1", "Vous venez d'utiliser le logiciel gratuit ", {0, 240, 7572, 732}, arial(16.5, true))
                    .encreDe(bleuFonce)
                    .centre()
                    .sansFond(),
                label("Label2", guillemets(enCapitales(application::titre)), {0, 840, 7575, 615}, arial(24, true))
                    .encreDe(rouge)
                    .centre()
                    .sansFond(),
                label("Label5", versionCourte(), {120, 1320, 7575, 375}, arial(15.75, true))
                    .encreDe(rouge)
                    .centre()
                    .sansFond(),
                label("Label3", "Site Web : " + std::string(ostrel::siteWebComplet), {0, 1920, 7572, 492},
                      arial(13.5, true))
                    .encreDe(bleu)
                    .centre()
                    .sansFond(),
                image("Image1(0)", images::embleme, {120, 2280, 1680, 1620}).decrit("logo de Ostrel"),
                label("Label4", "E-Mail : " + std::string(ostrel::mailContact), {0, 2640, 7572, 492}, arial(13.5, true))
                    .encreDe(bleu)
                    .centre()
                    .sansFond(),
                image("Image1(1)", images::embleme, {5760, 2280, 1680, 1620}).decrit("logo de Ostrel"),
                bouton("Command1", "Quittez", {2160, 3360, 3132, 492}, arial(13.5, true)),
            },
    };
    return f;
}

class Fin : public Ecran {
public:
    explicit Fin(Contexte& c) : Ecran(Id::fin, description(), c) {
        // This is the only button here, and it ends the program through navigation rather than
        // opening another screen.
        surClic("Command1", [this] { navigation().terminer(); });
    }
};

}  // namespace

// The screen id and the parent widget are ignored.
Ecran* creerFin(Id, Contexte& c, QWidget*) { return new Fin(c); }

}  // namespace veskar
