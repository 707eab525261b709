// Revision, first screen: the themes and the length of a new series, or the number of a series to
// play again.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <optional>

#include "couleurs.h"
#include "ecran.h"
#include "entrainement.h"
#include "feuille.h"

namespace veskar {
using namespace form;

namespace {

// Control names are one-based: theme index 0 is "Check1", so the constructor, ouverture and
// themes() must all go through this same function to find the box of a given theme.
std::string nomCase(std::size_t i) { return "Check" + std::to_string(i + 1); }
std::string nomOption(std::size_t i) { return "Option" + std::to_string(i + 1); }

const Form& description() {
    // The form is built once, on the first call, and the same description is then handed out each
    // time.
    static const Form f = [] {
        Form d{
            .titre = "S'entraîner",
            .client = {9600, 7560},
            .fond = grisClair,
            .controles =
                {
                    label("Label1", "Choisissez les thèmes et le nombre de questions :", {240, 180, 9120, 492},
                          arial(18))
                        .encreDe(bleu)
                        .sansFond(),
                    rectangle("Shape1", {240, 840, 5760, 4440}, cadreBleu, 2),
                    label("Label2", "Thèmes", {360, 960, 5520, 372}, arial(12, true)).encreDe(bleu).sansFond(),
                    rectangle("Shape2", {6240, 840, 3120, 1560}, cadreBleu, 2),
                    label("Label4", "Nombre de questions", {6360, 960, 2880, 372}, arial(12, true))
                        .encreDe(bleu)
                        .sansFond(),
                    rectangle("Shape3", {6240, 3600, 3120, 3000}, cadreBleu, 2),
                    label("Label5", "Rejouer une série : tapez son numéro", {6360, 3720, 2880, 612}, arial(12, true))
                        .encreDe(bleu)
                        .sansFond(),
                },
            .ordreTab = {},
            .boutonParDefaut = "Command1",
            .boutonAnnuler = "Command3",
        };
        // One check box per theme, stacked 450 units apart from y 1380: the third theme (i = 2)
        // sits at y 2280. The boxes come first in the tab order.
        for (std::size_t i = 0; i < tousLesThemes.size(); ++i) {
            d.controles.push_back(caseACocher(nomCase(i), std::string(nomTheme(tousLesThemes[i])),
                                              {480, 1380 + static_cast<int>(i) * 450, 5400, 372}, arial(12)));
            d.ordreTab.push_back(nomCase(i));
        }
        // Shown when no theme is ticked: "Commencer" is then disabled.
        d.controles.push_back(
            label("Label3", "", {480, 4620, 5400, 492}, arial(11.25, true)).encreDe(rouge).sansFond());
        // The length options sit side by side, 960 units apart from x 6480: the second one (i = 1)
        // is at x 7440.
        for (std::size_t i = 0; i < longueursSerie.size(); ++i) {
            d.controles.push_back(option(nomOption(i), std::to_string(longueursSerie[i]),
                                         {6480 + static_cast<int>(i) * 960, 1500, 840, 492}, arial(13.5, true)));
            d.ordreTab.push_back(nomOption(i));
        }
        for (Controle c : {
                 bouton("Command1", "Commencer", {6240, 2640, 3120, 732}, arial(16.5, true)).fondDe(bleuClair),
                 champ("Text1", {6360, 4380, 2880, 492}, arial(14.25)).decrit("Numéro de la série à rejouer"),
                 bouton("Command2", "Rejouer une série", {6360, 4980, 2880, 612}, arial(12, true)).fondDe(bleuClair),
                 // Shown when the number typed is no series'.
                 label("Label6", "", {6360, 5700, 2880, 852}, arial(10.5, true)).encreDe(rouge).sansFond(),
                 bouton("Command3", "Retour", {240, 6840, 2520, 612}, arial(12, true)),
                 bouton("Command4", "Quitter", {3000, 6840, 2520, 612}, arial(12, true)),
                 bouton("Command5", "Imprimer une fiche d'exercices", {6240, 6840, 3120, 612}, arial(10.5, true))
                     .fondDe(bleuClair),
                 // How the printing went.
                 label("Label7", "", {240, 5520, 5760, 1092}, arial(11.25, true)).encreDe(vert).sansFond(),
             })
            d.controles.push_back(std::move(c));
        // The tab order continues after the boxes and options with Commencer, printing, the replay
        // field and its button, then Retour and Quitter; the message labels are left out of it.
        for (const char* nom : {"Command1", "Command5", "Text1", "Command2", "Command3", "Command4"})
            d.ordreTab.push_back(nom);
        return d;
    }();
    return f;
}

class Serie1 : public Ecran {
public:
    explicit Serie1(Contexte& c) : Ecran(Id::serie1, description(), c) {
        for (std::size_t i = 0; i < tousLesThemes.size(); ++i)
            connect(caseACocher(nomCase(i)), &QCheckBox::toggled, this, [this] { themesChanges(); });
        surClic("Command1", [this] { commencerSerie(); });
        surClic("Command2", [this] { rejouer(); });
        surClic("Command5", [this] { imprimerFiche(); });
        connect(champ("Text1"), &QLineEdit::returnPressed, this, [this] { rejouer(); });
        // The print button depends on the field as well as on the boxes, so typing a number has to
        // re-run the same check as ticking a box.
        connect(champ("Text1"), &QLineEdit::textChanged, this, [this] { themesChanges(); });
        surClicOuvre("Command3", Id::Choix);
        surClicOuvre("Command4", Id::fin);
    }

    void ouverture() override {
        // Each time the screen opens, all themes are ticked again and the first length is chosen,
        // whatever was set before.
        for (std::size_t i = 0; i < tousLesThemes.size(); ++i) caseACocher(nomCase(i))->setChecked(true);
        option(nomOption(0))->setChecked(true);
    }

private:
    Themes themes() const {
        // A bitwise OR of the ticked themes' bits; 0 means no box is ticked.
        Themes t = 0;
        for (std::size_t i = 0; i < tousLesThemes.size(); ++i)
            if (caseACocher(nomCase(i))->isChecked()) t |= bitTheme(tousLesThemes[i]);
        return t;
    }

    // A sheet is the series of the number typed, or else a new draw of the choices.
    void themesChanges() {
        const bool aucun = themes() == 0;
        bouton("Command1")->setEnabled(!aucun);
        // Printing needs either a theme or a typed number, because a typed number prints that
        // series without using the boxes. A field holding only spaces counts as empty.
        bouton("Command5")->setEnabled(!aucun || !champ("Text1")->text().trimmed().isEmpty());
        label("Label3")->setText(aucun ? "Cochez au moins un thème pour commencer." : "");
    }

    // A new draw of the themes and length chosen; nullopt when no theme is.
    std::optional<ParametresSerie> nouveauTirage() const {
        ParametresSerie p{.themes = themes()};
        for (std::size_t i = 0; i < longueursSerie.size(); ++i)
            if (option(nomOption(i))->isChecked()) p.longueur = longueursSerie[i];
        // bounded gives a draw from 0 to nombreTirages - 1.
        p.tirage = QRandomGenerator::global()->bounded(nombreTirages);
        // Whatever parametresValides refuses gives no series, so Commencer and printing then do
        // nothing.
        if (!parametresValides(p)) return std::nullopt;
        return p;
    }

    void commencerSerie() {
        const auto p = nouveauTirage();
        if (!p) return;
        // The series must be stored in etat().entrainement before serie2 opens, because serie2's
        // ouverture sends the user back here when it finds no question.
        commencer(etat().entrainement, genererSerie(*p));
        navigation().ouvrir(Id::serie2);
    }

    // The series of the number typed; nullopt, and the screen says why, when no series has it.
    std::optional<ParametresSerie> numeroTape() {
        QLineEdit* numero = champ("Text1");
        if (auto p = lireNumeroSerie(numero->text().toStdString())) {
            // On success, the previous refusal is cleared, both from the screen and from the
            // field's accessible description.
            label("Label6")->clear();
            numero->setAccessibleDescription({});
            return p;
        }
        const QString refus =
            QString::fromUtf8(numeroSerieInconnu.data(), static_cast<qsizetype>(numeroSerieInconnu.size()));
        label("Label6")->setText(refus);
        // Back to the field, with the reason read out there.
        numero->setAccessibleDescription(refus);
        // Focus goes back to the field with its text selected, so the next keystrokes replace the
        // rejected number.
        numero->setFocus();
        numero->selectAll();
        return std::nullopt;
    }

    void rejouer() {
        // Reached both from "Rejouer une série" and from Return in the field; a number that is
        // refused leaves the user on this screen.
        if (const auto p = numeroTape()) {
            commencer(etat().entrainement, genererSerie(*p));
            navigation().ouvrir(Id::serie2);
        }
    }

    // A trainer who typed a number prints that series, the one the class will play again; otherwise
    // a new one, as "Commencer" would draw it, whose number the screen then gives.
    void imprimerFiche() {
        // With a number typed, a number that is not valid prints nothing and shows the same
        // refusal as "Rejouer" would.
        const auto p = champ("Text1")->text().trimmed().isEmpty() ? nouveauTirage() : numeroTape();
        if (p) fiche_.imprimer(genererSerie(*p));
    }

    // Initialised after the Ecran base has built the form, so the button and label it holds
    // references to already exist.
    ImpressionFiche fiche_{*bouton("Command5"), *label("Label7"), impression(), navigation()};
};

}  // namespace

// The Id and parent widget are not used; the screen is built from the context alone.
Ecran* creerSerie1(Id, Contexte& c, QWidget*) { return new Serie1(c); }

}  // namespace veskar
