// Revision, a question: its sign drawn when it has one, four answers (keys 1 to 4 or A to D, or a
// click), then the right answer marked, the explanation and "Question suivante". The layout follows the
// question on view: text answers one under the other, answers that are signs two by two.
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <variant>

#include "couleurs.h"
#include "dessins.h"
#include "ecran.h"
#include "entrainement.h"
#include "form/builder.h"
#include "significations.h"

namespace veskar {
using namespace form;

namespace {

std::string nomReponse(std::size_t i) { return "Command" + std::to_string(i + 1); }
std::string nomLettre(std::size_t i) { return "LabelLettre" + std::to_string(i + 1); }
std::string nomMarque(std::size_t i) { return "LabelMarque" + std::to_string(i + 1); }

const Question* questionPosee(const EtatCommun& e) { return vueQuestion(e.entrainement).question; }

bool reponsesDessinees(const Question* q) { return q && !std::holds_alternative<std::monostate>(q->reponses[0].signe); }

std::string dessinPanneau(const SignePanneau& s) { return dessins::placard(s.ligne->ecran); }
std::string dessinPictogramme(const SignePictogramme& s) {
    return dessins::pictogramme(s.pictogramme->image, s.lettre ? s.lettre->lettre : std::string_view{});
}
// A picture twice as wide as high: a pair of labels, or a pictogram and its letter.
bool large(const Signe& s) {
    if (const auto* p = std::get_if<SignePanneau>(&s)) return dessins::largeurPlacard(p->ligne->ecran) == 2;
    if (const auto* p = std::get_if<SignePictogramme>(&s)) return p->lettre != nullptr;
    return false;
}

// The question's sign, in the box to the left of its text: an orange plate, a placard, a pictogram.
void signe(std::vector<Controle>& c, const Signe& s) {
    const std::string mots = signeEnMots(s);
    if (const auto* p = std::get_if<SignePlaque>(&s)) {
        c.push_back(rectangle("Shape1(0)", {420, 780, 2640, 900}, noir, 3, orangePlaque));
        c.push_back(rectangle("Shape1(1)", {420, 1665, 2640, 900}, noir, 3, orangePlaque));
        // The number asked for stays blank on the plate: a question mark stands in its place.
        const std::string haut = p->codeDanger.empty() ? "?" : codeSurPlaque(p->codeDanger, p->presenceX);
        const std::string bas = p->numeroOnu ? std::to_string(p->numeroOnu) : "";
        c.push_back(label("Label4", haut, {420, 930, 2640, 660}, arial(24, true)).centre().sansFond().decrit(mots));
        c.push_back(label("Label5", bas, {420, 1815, 2640, 660}, arial(24, true)).centre().sansFond());
        return;
    }
    const std::string dessin = std::holds_alternative<SignePanneau>(s)
                                   ? dessinPanneau(std::get<SignePanneau>(s))
                                   : dessinPictogramme(std::get<SignePictogramme>(s));
    const Rect place = large(s) ? Rect{240, 930, 3000, 1500} : Rect{840, 630, 1800, 1800};
    c.push_back(image("Image1", dessin, place).decrit(mots));
}

// Text answers: one under the other, the width of the screen.
void reponsesEnLignes(std::vector<Controle>& c, const Question* q) {
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string texte = q ? std::string(1, lettreReponse(i)) + ". " + q->reponses[i].texte : "";
        c.push_back(bouton(nomReponse(i), texte, {240, 2880 + static_cast<int>(i) * 870, 11100, 780}, arial(11.25))
                        .fondDe(bleuClair));
    }
}

// Answers that are signs, two by two: the letter, the sign as a button, its mark once answered.
void reponsesEnSignes(std::vector<Controle>& c, const Question& q) {
    for (std::size_t i = 0; i < 4; ++i) {
        const int x = 240 + static_cast<int>(i % 2) * 5640, y = 2880 + static_cast<int>(i / 2) * 1770;
        const Signe& s = q.reponses[i].signe;
        c.push_back(label(nomLettre(i), std::string(1, lettreReponse(i)), {x, y + 480, 540, 612}, arial(20.25, true))
                        .encreDe(bleu)
                        .sansFond());
        const Rect place{x + 600, y, 3240, 1680};
        const std::string nom = std::string(1, lettreReponse(i)) + ". " + q.reponses[i].texte;
        if (const auto* p = std::get_if<SignePlaque>(&s))
            c.push_back(bouton(nomReponse(i), codeSurPlaque(p->codeDanger, p->presenceX), place, arial(27.75, true))
                            .fondDe(orangePlaque)
                            .decrit(nom));
        else if (const auto* p = std::get_if<SignePanneau>(&s))
            c.push_back(
                boutonImage(nomReponse(i), dessinPanneau(*p), place, large(s) ? Taille{192, 96} : Taille{96, 96})
                    .decrit(nom));
        else
            c.push_back(boutonImage(nomReponse(i), dessinPictogramme(std::get<SignePictogramme>(s)), place,
                                    large(s) ? Taille{192, 96} : Taille{96, 96})
                            .decrit(nom));
        c.push_back(label(nomMarque(i), "", {x + 3960, y + 420, 1560, 852}, arial(12, true)).sansFond());
    }
}

// The description of the question on view; with none (a screen prepared out of sight), text answers.
Form description(const Question* q) {
    Form f{
        .titre = "S'entraîner",
        .client = {11580, 9120},
        .fond = grisClair,
        .controles =
            {
                label("Label1", "", {240, 120, 3600, 372}, arial(12, true)).encreDe(bleu).sansFond(),
                label("Label2", "", {3960, 120, 2880, 372}, arial(12, true)).sansFond(),
                label("Label3", "", {6240, 150, 5100, 372}, arial(10.5)).aDroite().sansFond(),
            },
        .ordreTab = {},
        .boutonParDefaut = "Command7",
    };
    const bool avecSigne = q && !std::holds_alternative<std::monostate>(q->signe);
    if (avecSigne) signe(f.controles, q->signe);
    f.controles.push_back(label("Label6", q ? q->enonce : "",
                                avecSigne ? Rect{3480, 600, 7860, 2160} : Rect{240, 600, 11100, 2160},
                                arial(13.5, true))
                              .sansFond());
    if (reponsesDessinees(q))
        reponsesEnSignes(f.controles, *q);
    else
        reponsesEnLignes(f.controles, q);
    for (Controle c : {
             label("Label7", "Répondez par les touches 1 à 4 ou A à D, ou d'un clic.", {240, 6480, 11100, 372},
                   arial(12, true))
                 .sansFond(),
             boiteListe("List1", {}, {240, 6900, 11100, 1260}, arial(10.5)).decrit("Explication"),
             bouton("Command5", "Retour", {240, 8340, 2160, 612}, arial(12, true)),
             bouton("Command6", "Quitter", {2640, 8340, 2160, 612}, arial(12, true)),
             bouton("Command7", "Question suivante", {7680, 8340, 3660, 612}, arial(13.5, true)).fondDe(bleuClair),
         })
        f.controles.push_back(std::move(c));
    for (std::size_t i = 0; i < 4; ++i) f.ordreTab.push_back(nomReponse(i));
    for (const char* nom : {"List1", "Command7", "Command5", "Command6"}) f.ordreTab.push_back(nom);
    return f;
}

// A smaller size of the control's font until its text fits its box: a few texts of the tables are
// far longer than the rest (a UN number of thirty names).
void ajuster(QWidget& w, const QString& texte, double minimum) {
    QFont f = w.font();
    const QRect boite = w.contentsRect().adjusted(2, 2, -2, -2);
    while (f.pointSizeF() > minimum &&
           QFontMetrics(f).boundingRect(boite, Qt::TextWordWrap, texte).height() > boite.height())
        f.setPointSizeF(f.pointSizeF() - 0.75);
    w.setFont(f);
}

class Serie2 : public Ecran {
public:
    explicit Serie2(Contexte& c) : Ecran(Id::serie2, description(questionPosee(c.etat)), c) {
        for (std::size_t i = 0; i < 4; ++i) surClic(nomReponse(i), [this, i] { repondreAvec(i); });
        surClic("Command7", [this] {
            if (!questionSuivante(etat().entrainement)) return;
            navigation().ouvrir(questionPosee(etat()) ? Id::serie2 : Id::serie3);
        });
        surClicOuvre("Command5", Id::serie1);
        surClicOuvre("Command6", Id::fin);
    }

    void ouverture() override {
        const VueQuestion v = vueQuestion(etat().entrainement);
        if (!v.question) {
            navigation().ouvrir(Id::serie1);  // no series under way: this screen is closed before it is shown
            return;
        }
        label("Label1")->setText(QString::fromStdString(v.progression));
        label("Label3")->setText(QString::fromStdString(v.numero));
        ajuster(*label("Label6"), label("Label6")->text(), 8);
        if (!reponsesDessinees(v.question))
            for (std::size_t i = 0; i < 4; ++i)
                ajuster(*bouton(nomReponse(i)), QString::fromStdString(v.libelles[i] + " — ✘ votre réponse"), 7.5);
        afficher();
        bouton(v.repondue ? "Command7" : nomReponse(0))->setFocus();
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const int k = e->key();
        const bool sansModificateur = (e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == 0;
        if (sansModificateur && k >= Qt::Key_1 && k <= Qt::Key_4)
            return repondreAvec(static_cast<std::size_t>(k - Qt::Key_1));
        if (sansModificateur && k >= Qt::Key_A && k <= Qt::Key_D)
            return repondreAvec(static_cast<std::size_t>(k - Qt::Key_A));
        Ecran::keyPressEvent(e);
    }

private:
    void repondreAvec(std::size_t i) {
        if (!repondre(etat().entrainement, static_cast<std::uint8_t>(i))) return;  // answered already
        afficher();
        bouton("Command7")->setFocus();
    }

    // What depends on the answer: the score, the marks, the verdict and the explanation.
    void afficher() {
        const VueQuestion v = vueQuestion(etat().entrainement);
        label("Label2")->setText(QString::fromStdString(v.score));
        const bool dessinees = reponsesDessinees(v.question);
        for (std::size_t i = 0; i < 4; ++i) {
            QPushButton* b = bouton(nomReponse(i));
            if (dessinees) {
                b->setAccessibleName(QString::fromStdString(v.libelles[i]));
                QLabel* marque = label(nomMarque(i));
                marque->setText(QString::fromStdString(v.textesMarques[i]));
                colorer(*marque, QPalette::WindowText, v.marques[i] == Marque::Bonne ? vert : rouge);
            } else {
                b->setText(QString::fromStdString(v.libelles[i]));
                if (v.marques[i] != Marque::Aucune)
                    colorer(*b, QPalette::Button, v.marques[i] == Marque::Bonne ? vertClair : rose);
            }
        }
        QLabel* verdict = label("Label7");
        QListWidget* explication = boiteListe("List1");
        explication->setVisible(v.repondue);
        bouton("Command7")->setEnabled(v.repondue);
        if (!v.repondue) return;
        verdict->setText(QString::fromStdString(v.verdict));
        colorer(*verdict, QPalette::WindowText,
                v.marques[etat().entrainement.choix.back()] == Marque::Bonne ? vert : rouge);
        explication->clear();
        for (const auto& ligne : v.question->explication) explication->addItem(QString::fromStdString(ligne));
        // Heard with the button the focus goes to.
        bouton("Command7")->setAccessibleDescription(QString::fromStdString(v.verdict));
    }

    static void colorer(QWidget& w, QPalette::ColorRole role, Couleur c) {
        QPalette p = w.palette();
        p.setColor(role, couleur(c, p));
        w.setPalette(p);
    }
};

}  // namespace

Ecran* creerSerie2(Id, Contexte& c, QWidget*) { return new Serie2(c); }

}  // namespace veskar
