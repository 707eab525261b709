// Emergency sheet: the number on a small orange plate and the sheet under seven navy headings.
#include <QPushButton>

#include "couleurs.h"
#include "ecran.h"
#include "fiche.h"
#include "fiches.h"

namespace veskar {
using namespace form;

namespace {

// Shape1 and Shape2 are two equal orange rectangles stacked 480 apart and overlapping by 12
// (240+492=732 against 720). Label1 is centred on the upper one and takes the code. Label10 to
// Label16 are headings taken from titreFiche. Label2 to Label9 hold placeholder text until
// remplirLabelsFiche overwrites them by name, so those names must keep their numbers. This form
// names no tab order and no cancel button.
const Form& description() {
    static const Form f{
        .titre = "Informations relatives au code danger",
        .client = {8460, 6615},
        .fond = grisClair,
        .controles =
            {
                rectangle("Shape1", {240, 240, 1092, 492}, noir, 5, orangePlaque),
                rectangle("Shape2", {240, 720, 1092, 492}, noir, 5, orangePlaque),
                label("Label1", "Label1", {360, 360, 852, 372}, arial(13.5, true)).centre().sansFond(),
                label("Label10", titreFiche(ChampFiche::Caracteristiques), {1440, 120, 3732, 252}, times(10.5))
                    .encreDe(marine)
                    .sansFond(),
                label("Label2", "Label2", {1440, 360, 5292, 252}, arial(10.5)).sansFond(),
                label("Label11", titreFiche(ChampFiche::Risques), {1440, 600, 3732, 252}, times(10.5))
                    .encreDe(marine)
                    .sansFond(),
                label("Label3", "Label3", {1440, 840, 5532, 732}, arial(10.5)).sansFond(),
                label("Label12", titreFiche(ChampFiche::Gaz), {120, 1560, 5412, 252}, times(10.5))
                    .encreDe(marine)
                    .sansFond(),
                label("Label4", "Label4", {120, 1800, 8172, 492}, arial(10.5)).sansFond(),
                label("Label13", titreFiche(ChampFiche::Blessures), {120, 2280, 8292, 252}, times(10.5))
                    .encreDe(marine)
                    .sansFond(),
                label("Label5", "Label5", {120, 2520, 8172, 492}, arial(10.5)).sansFond(),
                label("Label6", "Label6", {120, 3000, 8172, 732}, arial(10.5)).sansFond(),
                label("Label14", titreFiche(ChampFiche::Extinction), {120, 3720, 5412, 252}, times(10.5))
                    .encreDe(marine)
                    .sansFond(),
                label("Label7", "Label7", {120, 3960, 8172, 492}, arial(10.5)).sansFond(),
                label("Label15", titreFiche(ChampFiche::Protection), {120, 4560, 6972, 252}, times(10.5))
                    .encreDe(marine)
                    .sansFond(),
                label("Label8", "Label8", {120, 4800, 8172, 612}, arial(10.5)).sansFond(),
                label("Label16", titreFiche(ChampFiche::Conduite), {120, 5400, 6972, 252}, times(10.5))
                    .encreDe(marine)
                    .sansFond(),
                label("Label9", "Label9", {120, 5640, 8172, 972}, arial(10.5)).sansFond(),
                bouton("Command2", "Retour", {7080, 120, 1212, 492}, arial(10.5, true)),
                bouton("Command1", "Quitter", {7080, 720, 1212, 492}, arial(10.5, true)),
                bouton("Command3", "Imprimer", {7080, 1320, 1212, 492}, arial(10.5, true)),
            },
    };
    return f;
}

class CAT1 : public Ecran {
public:
    // Command2 goes back to f6, Command1 goes to the exit screen, and Command3 prints.
    explicit CAT1(Contexte& c) : Ecran(Id::CAT1, description(), c) {
        surClicOuvre("Command2", Id::f6);
        surClicOuvre("Command1", Id::fin);
        surClic("Command3", [this] { imprimer(); });
    }

    // remplirFiche is handed the state before the labels are filled. remplirLabelsFiche then reads
    // ficheCode and the field members from that same state.
    void ouverture() override {
        remplirFiche(etat());
        remplirLabelsFiche(*this, etat());
    }

private:
    // The three buttons are always shown or hidden together.
    void montrerBoutons(bool oui) {
        for (const char* nom : {"Command2", "Command1", "Command3"}) bouton(nom)->setVisible(oui);
    }

    // The buttons stay hidden while printCAT is open over this screen. Only the callback given to
    // ouvrirParDessus shows them again.
    void imprimer() {
        montrerBoutons(false);
        navigation().ouvrirParDessus(Id::printCAT, [this] { montrerBoutons(true); });
    }
};

}  // namespace

// The screen id and the parent widget are ignored; the screen needs only the context.
Ecran* creerCAT1(Id, Contexte& c, QWidget*) { return new CAT1(c); }

}  // namespace veskar
