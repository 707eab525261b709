// Hazard number entry: three digit lists on the upper half of an orange plate, the X
// question on the lower half.
#include <QComboBox>
#include <QRadioButton>

#include "couleurs.h"
#include "ecran.h"
#include "ostrel.h"
#include "saisie.h"

namespace veskar {
using namespace form;

namespace {

const Form& description() {
    // The static is built once, on the first call, and the same Form then serves every F5 that
    // navigation creates.
    static const Form f{
        .titre = "Identification des Codes Danger",
        .client = {6840, 4920},
        .fond = grisClair,
        .controles =
            {
                label("Label1", "Inscrivez le code danger dans le panneau et cliquez sur \"Suite\"",
                      {240, 240, 6372, 1092}, arial(18))
                    .encreDe(bleu)
                    .sansFond()
                    .bulleDe("Mail : " + enCapitales(ostrel::mailSecond)),
                rectangle("Shape1", {360, 1560, 3612, 1572}, noir, 5, orangePlaque),
                rectangle("Shape2", {360, 3120, 3612, 1572}, noir, 5, orangePlaque),
                liste("Combo1", {"2", "3", "4", "5", "6", "7", "8", "9"}, {600, 2160, 732, 624}, arial(22.5, true))
                    .fondDe(orangePlaque)
                    .bulleDe("premier chiffre"),
                liste("Combo2", {"0", "2", "3", "4", "5", "6", "8", "9"}, {1800, 2160, 732, 624}, arial(22.5, true))
                    .fondDe(orangePlaque)
                    .bulleDe("Deuxième chiffre"),
                liste("Combo3", {"2", "3", "4", "5", "6", "8", "9"}, {3000, 2160, 732, 624}, arial(22.5, true))
                    .fondDe(orangePlaque)
                    .bulleDe("Troisième chiffre, laisser vide s'il n'existe pas"),
                label("Label2", "La lettre \"X\" est-elle présente sur le panneau ?", {480, 3240, 3252, 732}, arial(12))
                    .encreDe(0x00404000)
                    .sansFond(),
                option("Option1", "Non", {840, 3840, 852, 564}, arial(12, true))
                    .fondDe(orangePlaque)
                    .encreDe(0x00404000),
                option("Option2", "Oui", {2280, 3840, 852, 588}, arial(12, true))
                    .fondDe(orangePlaque)
                    .encreDe(0x00404000),
                bouton("Command1", "Suite >>", {4200, 1680, 2412, 732}, arial(16.5, true)),
                bouton("Command3", "Annuler", {4200, 2760, 2412, 732}, arial(16.5, true)),
                bouton("Command2", "Quitter", {4200, 3840, 2412, 732}, arial(16.5, true)),
            },
        .ordreTab = {"Combo1", "Combo2", "Combo3", "Option1", "Option2", "Command1", "Command3", "Command2"},
    };
    return f;
}

class F5 : public Ecran {
public:
    // The digits are not read here; they are read only when "Suite" is clicked. "Annuler" returns
    // to Choix and "Quitter" opens fin.
    explicit F5(Contexte& c) : Ecran(Id::f5, description(), c) {
        surClic("Command1", [this] { confirmer(); });
        surClicOuvre("Command3", Id::Choix);
        surClicOuvre("Command2", Id::fin);
    }

    // Marks the hazard number as coming from this entry screen; F6's "Retour" reads origine == 1
    // to come back here.
    void ouverture() override { etat().origine = 1; }

private:
    void confirmer() {
        // "Oui" is tested first. When neither option is checked the answer is Aucune, which is
        // passed on to confirmerCodeDanger unchanged.
        const ReponseX x = option("Option2")->isChecked()   ? ReponseX::Oui
                           : option("Option1")->isChecked() ? ReponseX::Non
                                                            : ReponseX::Aucune;
        // Passes the three list choices, the third possibly empty per its tooltip, with the X
        // answer.
        if (!confirmerCodeDanger(etat(), choix("Combo1"), choix("Combo2"), choix("Combo3"), x)) {
            avertir("Affectation d'un chiffre dans la première case OBLIGATOIRE !!!");
            // ouvrir closes this screen and creates it afresh, so after the warning every list and
            // option starts over empty.
            navigation().ouvrir(Id::f5);
            return;
        }
        // F6 is reached only on acceptance and reads the number from etat() in its opening step.
        navigation().ouvrir(Id::f6);
    }
};

}  // namespace

Ecran* creerF5(Id, Contexte& c, QWidget*) { return new F5(c); }

}  // namespace veskar
