// The letter screens: which letter stands beside the flame, the cross or the skull.
#include <QEvent>
#include <QRadioButton>

#include "couleurs.h"
#include "ecran.h"
#include "pictogrammes.h"

namespace veskar {
using namespace form;

namespace {

Form description(Id id) {
    // Only Einfl1 is laid out for three letters: its window is 3615 high instead of 2865, its
    // buttons 972 instead of 732, and Annuler sits at y 2400 instead of 1920.
    const bool troisLettres = id == Id::Einfl1;
    const int h = troisLettres ? 972 : 732;
    const int y = troisLettres ? 2400 : 1920;
    Form f{
        .titre = "Lettre associée au pictogramme",
        .client = {4455, troisLettres ? 3615 : 2865},
        .fond = grisClair,
        .controles = {label("Label1", "Quelle lettre est associée au pictogramme :", {120, 120, 4212, 972}, arial(16.5))
                          .encreDe(rouge)
                          .sansFond()},
    };
    // Indexed by choixLettre - 1, so each row's choixLettre must be 1 to 3; choixLettre 2, for
    // instance, gives Option2 at y 2040.
    const Rect places[] = {{240, 1200, 972, 612}, {240, 2040, 1092, 612}, {240, 2880, 1092, 612}};
    for (const auto& l : tableLettres) {
        // Rows are matched by screen name and rows of the other letter screens are skipped; the
        // options, and their tab order, follow the table's order.
        if (l.ecranLettre != nomEcran(id)) continue;
        const std::string nom = "Option" + std::to_string(l.choixLettre);
        f.controles.push_back(option(nom, std::string(l.lettre), places[l.choixLettre - 1], sansSerif(12, true))
                                  .encreDe(bleu)
                                  .fondDe(grisClair));
        f.ordreTab.push_back(nom);
    }
    f.controles.push_back(bouton("Command2", "Suite >>", {1920, 1080, 2172, h}, sansSerif(12, true)));
    f.controles.push_back(bouton("Command1", "Annuler", {1920, y, 2172, h}, sansSerif(12, true)));
    f.ordreTab.push_back("Command2");
    f.ordreTab.push_back("Command1");
    return f;
}

class Lettre : public Ecran {
public:
    Lettre(Id id, Contexte& c) : Ecran(id, descriptionPartagee<description>(id), c) {
        // Every radio button passes its events through eventFilter, so a double-click chooses
        // without Suite.
        for (QRadioButton* o : findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) o->installEventFilter(this);
        surClic("Command2", [this] { suite(); });
        surClicOuvre("Command1", Id::E1);
    }

private:
    // The result screen is the ecran of the first row for this letter screen; with no such row it
    // falls back to E1.
    Id resultat() const {
        for (const auto& l : tableLettres)
            if (l.ecranLettre == nomEcran(id())) return ecranDeTable(l.ecran);
        return Id::E1;
    }

    void choisir(std::uint8_t numero) {
        // Stored before the result screen opens, so its opening reads the chosen number.
        etat().choixLettre = numero;
        // The result screen's opening closes this one.
        navigation().ouvrirEnLaissant(resultat());
    }

    void suite() {
        const auto options = findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        // Option1 to Option3 are tried in order and the first checked one is chosen; with none
        // checked, Suite does nothing.
        for (std::uint8_t n = 1; n <= 3; ++n)
            for (QRadioButton* o : options)
                if (o->objectName() == QStringLiteral("Option%1").arg(n) && o->isChecked()) return choisir(n);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonDblClick) return false;
        // The number follows the six characters of "Option", so Option3 gives 3; the double-click
        // is consumed, and other events go on as usual.
        choisir(static_cast<std::uint8_t>(objet->objectName().mid(6).toInt()));
        return true;
    }
};

}  // namespace

Ecran* creerLettre(Id id, Contexte& c, QWidget*) { return new Lettre(id, c); }

}  // namespace veskar
