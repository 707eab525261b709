// UN number entry: four digit lists on the lower half of an orange plate.
#include <QComboBox>

#include "couleurs.h"
#include "ecran.h"
#include "onu.h"
#include "ostrel.h"

namespace veskar {
using namespace form;

namespace {

// Built once and then shared. The first list offers only 0, 1, 2, 3, 8 and 9. The other three
// lists all use the full digit vector.
const Form& description() {
    static const std::vector<std::string> chiffres{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static const Form f{
        .titre = "Identification des Codes Danger",
        .client = {6840, 4740},
        .fond = grisClair,
        .controles =
            {
                label("Label1", "Inscrivez le numéro ONU dans le panneau et cliquez sur \"Suite >>\"",
                      {240, 240, 6372, 1092}, arial(18))
                    .encreDe(bleu)
                    .sansFond()
                    .bulleDe("Mail : " + std::string(ostrel::mailSecond)),
                rectangle("Shape1", {360, 1320, 3492, 1452}, noir, 5, orangePlaque),
                rectangle("Shape2", {360, 2760, 3492, 1572}, noir, 5, orangePlaque),
                liste("Combo1", {"0", "1", "2", "3", "8", "9"}, {480, 3240, 732, 624}, arial(22.5, true))
                    .fondDe(orangePlaque)
                    .bulleDe("premier chiffre"),
                liste("Combo2", chiffres, {1320, 3240, 732, 624}, arial(22.5, true))
                    .fondDe(orangePlaque)
                    .bulleDe("Deuxième chiffre"),
                liste("Combo3", chiffres, {2160, 3240, 732, 624}, arial(22.5, true))
                    .fondDe(orangePlaque)
                    .bulleDe("Troisième chiffre"),
                liste("Combo4", chiffres, {3000, 3240, 732, 624}, arial(22.5, true))
                    .fondDe(orangePlaque)
                    .bulleDe("Troisième chiffre"),
                bouton("Command1", "Suite >>", {4200, 1320, 2412, 732}, arial(16.5, true)),
                bouton("Command3", "Annuler", {4200, 2400, 2412, 732}, arial(16.5, true)),
                bouton("Command2", "Quitter", {4200, 3480, 2412, 732}, arial(16.5, true)),
            },
    };
    return f;
}

class Onu1 : public Ecran {
public:
    // Command1 validates the four digits. Command3 returns to Choix and Command2 opens fin.
    explicit Onu1(Contexte& c) : Ecran(Id::onu1, description(), c) {
        surClic("Command1", [this] { confirmer(); });
        surClicOuvre("Command3", Id::Choix);
        surClicOuvre("Command2", Id::fin);
    }

private:
    void confirmer() {
        // Each list's current text is passed along with the shared state. A false result means the
        // digits do not make a UN number.
        if (!confirmerNumeroOnu(etat(), choix("Combo1"), choix("Combo2"), choix("Combo3"), choix("Combo4"))) {
            avertir("Un numéro ONU est composé de 4 chiffres !!!");
            // After the warning, this same screen is opened again so that the user can correct the
            // digits.
            navigation().ouvrir(Id::onu1);
            return;
        }
        // On success onu2 opens and reads, from the shared state, the number confirmed here.
        navigation().ouvrir(Id::onu2);
    }
};

}  // namespace

// The Id and parent arguments are not used.
Ecran* creerOnu1(Id, Contexte& c, QWidget*) { return new Onu1(c); }

}  // namespace veskar
