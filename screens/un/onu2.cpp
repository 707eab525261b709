// UN number results: the number on a small orange plate and its designation. The main result
// offers the most unfavourable hazard number; a number it lacks goes to the fallback result.
#include <QLabel>

#include "couleurs.h"
#include "ecran.h"
#include "onu.h"

namespace veskar {
using namespace form;

namespace {

// What both result screens share, above their buttons.
std::vector<Controle> plaqueEtTexte() {
    return {
        label("Label2", "Signification du numero ONU sur le panneau :", {1320, 120, 4812, 972}, arial(18, true, true))
            .encreDe(bleu)
            .sansFond(),
        rectangle("Shape1(0)", {120, 120, 972, 372}, noir, 3, orangePlaque),
        rectangle("Shape1(1)", {120, 480, 972, 372}, noir, 3, orangePlaque),
        label("Label1", "", {120, 480, 972, 372}, arial(16.5, true)).centre().sansFond(),
        // A designation is what the user came for: one longer than the label scrolls.
        label("Label3", "", {120, 1080, 6372, 3012}, arial(12)).encreDe(noir).sansFond().defile(),
    };
}

Form resultat(Taille client, std::vector<Controle> boutons) {
    Form f{
        .titre = "Résultat",
        .client = client,
        .bordure = Bordure::FixeDialogue,
        .barreDesTaches = false,
        .fond = grisClair,
        .controles = plaqueEtTexte(),
    };
    // The focus starts on the first button, as the design has it, even when the designation scrolls.
    for (auto& b : boutons) {
        f.ordreTab.push_back(b.nom);
        f.controles.push_back(std::move(b));
    }
    return f;
}

const Form& descriptionOnu2() {
    static const Form f = resultat(
        {6630, 6030}, {
                          bouton("Command3", "Code Dangers le plus défavorable associé à ce numéro ONU",
                                 {120, 4200, 6375, 735}, arial(11.25, true)),
                          bouton("Command6", "Pour contacter Ostrel", {120, 5040, 2292, 852}, arial(10.5, true)),
                          bouton("Command1", "Quitter", {2520, 5040, 1692, 852}, arial(12, true)),
                          bouton("Command2", "Nouvelle Recherche", {4320, 5040, 2055, 852}, arial(13.5, true)),
                      });
    return f;
}

const Form& descriptionOnu3() {
    static const Form f = resultat(
        {6615, 5175}, {
                          bouton("Command6", "Pour contacter Ostrel", {120, 4200, 2292, 852}, arial(10.5, true)),
                          bouton("Command1", "Quitter", {2520, 4200, 1692, 852}, arial(12, true)),
                          bouton("Command2", "Nouvelle Recherche", {4440, 4200, 1932, 852}, arial(13.5, true)),
                      });
    return f;
}

class ResultatOnuEcran : public Ecran {
public:
    ResultatOnuEcran(Id id, const Form& f, Contexte& c) : Ecran(id, f, c) {
        surClic("Command6", [this] { boiteContact("Ostrelis"); });
        surClicOuvre("Command1", Id::fin);
        surClicOuvre("Command2", Id::Choix);
    }

protected:
    void afficher(const ResultatOnu& r) {
        label("Label1")->setText(QString::fromStdString(r.numero));
        label("Label3")->setText(QString::fromStdString(r.texte));
    }
};

class Onu2 : public ResultatOnuEcran {
public:
    explicit Onu2(Contexte& c) : ResultatOnuEcran(Id::onu2, descriptionOnu2(), c) { surClicOuvre("Command3", Id::f6); }

    void ouverture() override {
        const ResultatOnu r = ouvertureOnuPrincipale(etat());
        if (!r.trouve) {
            navigation().ouvrir(Id::onu3);  // this screen is closed before it is ever shown
            return;
        }
        afficher(r);
    }
};

class Onu3 : public ResultatOnuEcran {
public:
    explicit Onu3(Contexte& c) : ResultatOnuEcran(Id::onu3, descriptionOnu3(), c) {}

    void ouverture() override { afficher(ouvertureOnuComplementaire(etat())); }
};

}  // namespace

Ecran* creerOnu2(Id, Contexte& c, QWidget*) { return new Onu2(c); }
Ecran* creerOnu3(Id, Contexte& c, QWidget*) { return new Onu3(c); }

}  // namespace veskar
