// Phrase code entry: a letter and two digits on a white card.
#include <QComboBox>

#include "couleurs.h"
#include "ecran.h"
#include "ostrel.h"
#include "phrases.h"

namespace veskar {
using namespace form;

namespace {

// This screen's list background, written as form.h's 0x00BBGGRR value.
constexpr Couleur jaunePale = 0x00C0FFFF;

const Form& description() {
    // The static is built once and the same Form serves every RS1 the navigation creates.
    static const Form f{
        .titre = "Phrases de sécurité",
        .client = {6840, 3705},
        .fond = vertPale,
        .controles =
            {
                label("Label1", "Inscrivez la phrase codée puis cliquer sur \"Suite\"", {240, 120, 6372, 1092},
                      arial(18))
                    .encreDe(rouge)
                    .sansFond()
                    .bulleDe("Mail : " + enCapitales(ostrel::mailSecond)),
                rectangle("Shape1", {240, 1440, 3975, 1335}, noir, 1, blanc).inverse(),
                liste("Combo1", {"R", "S"}, {360, 1800, 1092, 675}, arial(24, true))
                    .fondDe(jaunePale)
                    .bulleDe("R ou S ?"),
                liste("Combo2", {"0", "1", "2", "3", "4", "5", "6"}, {1680, 1800, 1092, 675}, arial(24, true))
                    .fondDe(jaunePale)
                    .bulleDe("Chiffre des dizaines"),
                liste("Combo3", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, {3000, 1800, 1092, 675},
                      arial(24, true))
                    .fondDe(jaunePale)
                    .bulleDe("Chiffre des unités"),
                bouton("Command1", "Suite >>", {4440, 1080, 2292, 732}, arial(16.5, true))
                    .fondDe(orangePlaque)
                    .bulleDe("Résultat..."),
                bouton("Command2", "Quitter", {4440, 1920, 2292, 732}, arial(16.5, true))
                    .fondDe(orangePlaque)
                    .bulleDe("Quitter le programme"),
                bouton("Command3", "Annuler", {4440, 2760, 2292, 732}, arial(16.5, true)).fondDe(orangePlaque),
            },
    };
    return f;
}

class RS1 : public Ecran {
public:
    // Unlike F5, there is no opening step, so etat().origine is left as the previous screen set
    // it.
    explicit RS1(Contexte& c) : Ecran(Id::RS1, description(), c) {
        surClic("Command1", [this] { suite(); });
        surClicOuvre("Command2", Id::fin);
        surClicOuvre("Command3", Id::Choix);
    }

private:
    void suite() {
        // The three list choices go to confirmerCodePhrase; on refusal the warning names the
        // letter list, and reopening recreates the screen with every list emptied.
        if (!confirmerCodePhrase(etat(), choix("Combo1"), choix("Combo2"), choix("Combo3"))) {
            avertir("Affectation de la lettre dans la première case OBLIGATOIRE !!!");
            navigation().ouvrir(Id::RS1);
            return;
        }
        // RS2 is reached only once the code has been accepted.
        navigation().ouvrir(Id::RS2);
    }
};

}  // namespace

// The Id and parent arguments are unused; each call builds a new RS1.
Ecran* creerRS1(Id, Contexte& c, QWidget*) { return new RS1(c); }

}  // namespace veskar
