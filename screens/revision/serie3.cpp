// Revision, the end of a series: the score, the questions missed with their right answers, and where
// to go from there.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "couleurs.h"
#include "ecran.h"
#include "entrainement.h"
#include "feuille.h"

namespace veskar {
using namespace form;

namespace {

// The form is built once, on the first call, and every Serie3 shares it. Label1 to Label3 start
// empty because ouverture fills them from the series. Label4 starts empty too and receives the
// printing outcome through fiche_. Command3 is named as the cancel button.
const Form& description() {
    static const Form f{
        .titre = "Série terminée",
        .client = {9600, 7320},
        .fond = grisClair,
        .controles =
            {
                label("Label1", "", {240, 180, 5400, 612}, arial(24, true)).encreDe(bleu).sansFond(),
                label("Label2", "", {5760, 240, 3600, 612}, arial(10.5)).aDroite().sansFond(),
                label("Label3", "", {240, 960, 9120, 372}, arial(12, true)).sansFond(),
                boiteListe("List1", {}, {240, 1380, 9120, 4200}, arial(10.5)).decrit("Questions manquées"),
                bouton("Command1", "Revoir mes erreurs", {240, 5820, 3000, 612}, arial(12, true)).fondDe(bleuClair),
                bouton("Command2", "Nouvelle série", {3480, 5820, 3000, 612}, arial(12, true)).fondDe(bleuClair),
                bouton("Command5", "Imprimer une fiche d'exercices", {6720, 5820, 2640, 612}, arial(10.5, true))
                    .fondDe(bleuClair),
                bouton("Command3", "Retour", {240, 6540, 2160, 612}, arial(12, true)),
                bouton("Command4", "Quitter", {2640, 6540, 2160, 612}, arial(12, true)),
                // How the printing went.
                label("Label4", "", {5040, 6540, 4320, 612}, arial(10.5, true)).aDroite().encreDe(vert).sansFond(),
            },
        .ordreTab = {"Command1", "Command2", "Command5", "List1", "Command3", "Command4"},
        .boutonAnnuler = "Command3",
    };
    return f;
}

class Serie3 : public Ecran {
public:
    explicit Serie3(Contexte& c) : Ecran(Id::serie3, description(), c) {
        // The review opens serie2 only when revoirErreurs returns true; otherwise the user stays
        // on this screen.
        surClic("Command1", [this] {
            if (revoirErreurs(etat().entrainement)) navigation().ouvrir(Id::serie2);
        });
        surClicOuvre("Command2", Id::serie1);
        surClicOuvre("Command3", Id::Choix);
        surClicOuvre("Command4", Id::fin);
        // Prints the series currently held in the training state, so it must run after that series
        // has been built.
        surClic("Command5", [this] { fiche_.imprimer(etat().entrainement.serie); });
    }

    void ouverture() override {
        // Without this guard, vueFin would be asked for the end of a series that has no questions.
        if (etat().entrainement.serie.questions.empty()) {
            navigation().ouvrir(Id::serie1);  // no series to end: this screen is closed before it is shown
            return;
        }
        // Title, score, number and missed questions all come from one vueFin call on the training
        // state.
        const VueFin v = vueFin(etat().entrainement);
        setWindowTitle(QString::fromStdString(v.titre));
        label("Label1")->setText(QString::fromStdString(v.score));
        label("Label2")->setText(QString::fromStdString(v.numero));
        const bool erreurs = !v.erreurs.empty();
        label("Label3")->setText(erreurs ? "Questions manquées et leurs bonnes réponses :"
                                         : "Aucune question manquée : toutes vos réponses sont justes.");
        QListWidget* liste = boiteListe("List1");
        for (const auto& e : v.erreurs) liste->addItem(QString::fromStdString(e));
        // With no mistakes, the list is hidden and the review button is disabled. Focus then goes
        // to Command2, so the focused button is never a disabled one.
        liste->setVisible(erreurs);
        bouton("Command1")->setEnabled(erreurs);
        bouton(erreurs ? "Command1" : "Command2")->setFocus();
    }

private:
    // Members are initialised after the Ecran base constructor has built the controls, so Command5
    // and Label4 already exist when their references are handed to fiche_.
    ImpressionFiche fiche_{*bouton("Command5"), *label("Label4"), impression(), navigation()};
};

}  // namespace

Ecran* creerSerie3(Id, Contexte& c, QWidget*) { return new Serie3(c); }

}  // namespace veskar
