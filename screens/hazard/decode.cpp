// Reading any hazard number digit by digit: the number typed in one field, drawn on the upper half
// of an orange plate, one line per element of its reading, then its official meaning when the
// number is listed, with the way to its emergency sheet.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "couleurs.h"
#include "decodage.h"
#include "ecran.h"

namespace veskar {
using namespace form;

namespace {

const Form& description() {
    static const Form f{
        .titre = "Comprendre un code danger",
        .client = {10920, 8880},
        .fond = grisClair,
        .controles =
            {
                label("Label1",
                      "Inscrivez le numéro de danger tel qu'il figure sur la plaque, par exemple X423 ou 33 :",
                      {240, 120, 10440, 492}, arial(13.5))
                    .encreDe(bleu)
                    .sansFond(),
                champ("Text1", {240, 720, 2052, 612}, arial(18, true)),
                // The plate as the meaning screen draws it.
                rectangle("Shape1", {240, 1560, 2052, 852}, noir, 3, orangePlaque),
                rectangle("Shape2", {240, 2400, 2052, 972}, noir, 3, orangePlaque),
                label("Label2", "", {360, 1680, 1812, 612}, arial(22.5, true)).centre().sansFond(),
                label("Label3", "Lecture chiffre par chiffre :", {2760, 720, 7920, 372}, arial(12, true))
                    .encreDe(marine)
                    .sansFond(),
                boiteListe("List1", {}, {2760, 1080, 7920, 4092}, arial(12)).decrit("Lecture chiffre par chiffre :"),
                label("Label6", "", {2760, 1080, 7920, 1212}, arial(13.5, true)).encreDe(rouge).sansFond(),
                label("Label4", "Signification officielle :", {2760, 5280, 7920, 372}, arial(12, true))
                    .encreDe(marine)
                    .sansFond(),
                label("Label5", "", {2760, 5640, 7920, 2052}, arial(14.25)).encreDe(noir).sansFond(),
                bouton("Command1", "Conduite à tenir", {2760, 7800, 2532, 852}, arial(13.5, true)),
                bouton("Command2", "Retour", {240, 7320, 2052, 612}, arial(12, true)),
                bouton("Command3", "Quitter", {240, 8040, 2052, 612}, arial(12, true)),
            },
        .ordreTab = {"Text1", "List1", "Label5", "Command1", "Command2", "Command3"},
        .boutonAnnuler = "Command2",
    };
    return f;
}

class Decode : public Ecran {
public:
    explicit Decode(Contexte& c) : Ecran(Id::decode, description(), c) {
        QLineEdit* saisie = champ("Text1");
        // A screen reader names the field by the caption above it.
        label("Label1")->setBuddy(saisie);
        // The meaning is reached with Tab like the rest of the result, and read out there.
        label("Label5")->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label("Label5")->setFocusPolicy(Qt::StrongFocus);
        connect(saisie, &QLineEdit::textChanged, this, [this](const QString& t) { lire(t); });
        connect(saisie, &QLineEdit::returnPressed, this, [this] { conduite(); });
        surClic("Command1", [this] { conduite(); });
        surClicOuvre("Command2", Id::Choix);
        surClicOuvre("Command3", Id::fin);
        lire({});
    }

private:
    void lire(const QString& saisie) {
        lecture_ = decoderCodeDanger(saisie.toStdString());
        const bool lu = lecture_.accepte();
        label("Label2")->setText(QString::fromStdString(lecture_.plaque));

        QListWidget* lignes = boiteListe("List1");
        lignes->clear();
        for (const ElementLecture& e : lecture_.elements) lignes->addItem(QString::fromStdString(e.texte));
        for (const char* nom : {"Label3", "Label4"}) label(nom)->setVisible(lu);
        lignes->setVisible(lu);

        const std::string sens = !lu                      ? std::string()
                                 : lecture_.signification ? *lecture_.signification
                                                          : std::string(lectureSansValeurOfficielle);
        label("Label5")->setText(QString::fromStdString(sens));
        label("Label5")->setVisible(lu);

        // An empty field is no error: the caption above says what to type.
        const bool refuse = !lu && lecture_.motif != MotifRefus::Vide;
        label("Label6")->setText(refuse ? QString::fromStdString(lecture_.refus) : QString());
        label("Label6")->setVisible(refuse);

        bouton("Command1")->setVisible(lecture_.signification.has_value());
    }

    // The sheet of the number as if it had been entered on the entry screen, so that the sheet's
    // "Retour" shows its meaning and the meaning's "Retour" leads to the entry.
    void conduite() {
        if (!lecture_.signification) return;
        etat().codeDanger = lecture_.codeDanger;
        etat().presenceX = lecture_.presenceX;
        etat().origine = 1;
        navigation().ouvrir(Id::CAT1);
    }

    LectureCodeDanger lecture_;
};

}  // namespace

Ecran* creerDecode(Id, Contexte& c, QWidget*) { return new Decode(c); }

}  // namespace veskar
