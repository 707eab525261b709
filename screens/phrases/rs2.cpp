// Phrase result: the code and the text of its phrase.
#include <QLabel>

#include "couleurs.h"
#include "ecran.h"
#include "phrases.h"

namespace veskar {
using namespace form;

namespace {

// Built once, in a function-local static, and shared by every RS2; both labels start empty and get
// their text only when the screen opens.
const Form& description() {
    static const Form f{
        .titre = "Résultat",
        .client = {6825, 3315},
        .position = Rect{4125, 3015, 0, 0},
        .fond = vertPale,
        .controles =
            {
                label("Label1", "", {240, 120, 6375, 615}, sansSerif(22.5, true))
                    .centre()
                    .encreDe(surbrillance)
                    .sansFond(),
                label("Label3", "", {240, 960, 6375, 1335}, sansSerif(15)).centre().sansFond(),
                bouton("Command1", "Retour", {240, 2520, 1935, 735}, arial(12, true)),
                bouton("Command2", "Quitter", {2400, 2520, 1815, 735}, arial(12, true)),
                bouton("Command3", "Nouvelle recherche", {4440, 2520, 2175, 735}, arial(12, true)),
            },
    };
    return f;
}

class RS2 : public Ecran {
public:
    explicit RS2(Contexte& c) : Ecran(Id::RS2, description(), c) {
        surClicOuvre("Command1", Id::RS1);
        surClicOuvre("Command2", Id::fin);
        surClicOuvre("Command3", Id::Choix);
    }

    // The texts come from the shared state at each opening rather than at construction, so they
    // follow what was entered before; with the example state phraseR45 they reflect the entries R,
    // 4 and 5.
    void ouverture() override {
        const ResultatPhrase r = resultatPhrase(etat());
        label("Label1")->setText(QString::fromStdString(r.titre));
        label("Label3")->setText(QString::fromStdString(r.texte));
    }
};

}  // namespace

// The Id and the widget below are ignored: only the RS2 row names this function.
Ecran* creerRS2(Id, Contexte& c, QWidget*) { return new RS2(c); }

}  // namespace veskar
