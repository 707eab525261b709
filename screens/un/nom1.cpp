// Name search: the substances whose name holds the words typed, listed as they are typed; a line
// opens the UN result as entering its number does.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "couleurs.h"
#include "ecran.h"
#include "recherche.h"

namespace veskar {
using namespace form;

namespace {

// Built once, on the first call, and the same Form is returned on every later call. Tab goes from
// the field to the list and then to the two buttons. Command1 is named as the cancel button.
const Form& description() {
    static const Form f{
        .titre = "Rechercher une matière par son nom",
        .client = {9600, 7560},
        .fond = grisClair,
        .controles =
            {
                label("Label1", "Nom de la matière (ou le début de ses mots) :", {240, 240, 9120, 420},
                      arial(14.25, true))
                    .encreDe(bleu)
                    .sansFond(),
                champ("Text1", {240, 720, 9120, 492}, arial(13.5)).decrit("Nom de la matière").auPlus(300),
                // How many lines were found, read out as any label is.
                label("Label2", "", {240, 1320, 4440, 372}, arial(12, true)).sansFond(),
                label("Label3", "numéro ONU — nom — code danger", {4800, 1350, 4560, 372}, arial(10.5))
                    .aDroite()
                    .encreDe(0x00404040)
                    .sansFond(),
                boiteListe("List1", {}, {240, 1740, 9120, 4500}, arial(12)).decrit("Matières trouvées"),
                label("Label4", "Flèche bas : parcourir la liste. Entrée ou double-clic : voir le numéro ONU.",
                      {240, 6360, 5640, 612}, arial(9.75))
                    .encreDe(0x00404040)
                    .sansFond(),
                bouton("Command1", "Retour", {6000, 6480, 1572, 732}, arial(12, true)).fondDe(bleuClair),
                bouton("Command2", "Quitter", {7800, 6480, 1572, 732}, arial(12, true)).fondDe(bleuClair),
            },
        .ordreTab = {"Text1", "List1", "Command1", "Command2"},
        .boutonAnnuler = "Command1",
    };
    return f;
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

// True for the main Return key and for the keypad's Enter. The keypad's own modifier is masked out
// so that keypad Enter counts, while Shift+Return or Ctrl+Enter does not.
bool toucheEntree(const QKeyEvent& k) {
    return (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter) && !(k.modifiers() & ~Qt::KeypadModifier);
}

class Nom1 : public Ecran {
public:
    // Every edit of Text1 reruns the search. Activating a line of List1 opens it.
    explicit Nom1(Contexte& c) : Ecran(Id::nom1, description(), c) {
        surClicOuvre("Command1", Id::Choix);
        surClicOuvre("Command2", Id::fin);
        connect(champ("Text1"), &QLineEdit::textChanged, this, [this](const QString& t) { chercher(t); });
        // Enter, or a double-click (a single click where the system's style says so).
        connect(boiteListe("List1"), &QListWidget::activated, this,
                [this](const QModelIndex& i) { ouvrirLigne(i.row()); });
        // Both filters lead to this object's eventFilter, which tells the two widgets apart by the
        // object it is given.
        champ("Text1")->installEventFilter(this);
        boiteListe("List1")->installEventFilter(this);
    }

protected:
    // Focuses the field and selects all its text, so the next character typed replaces the
    // previous query.
    void chercherParNom() override {
        champ("Text1")->setFocus();
        champ("Text1")->selectAll();
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        // Only key presses are handled here. Every other event goes straight to the base screen's
        // filter.
        if (e->type() != QEvent::KeyPress) return Ecran::eventFilter(o, e);
        auto& k = static_cast<QKeyEvent&>(*e);
        QLineEdit* texte = champ("Text1");
        QListWidget* lignes = boiteListe("List1");
        // Down or Enter moves to the list only when it has at least one line. When nothing
        // matched, that line is the "nothing found" line, and activating it opens nothing.
        if (o == texte && (k.key() == Qt::Key_Down || toucheEntree(k)) && lignes->count() > 0) {
            lignes->setFocus();
            // currentRow() is -1 when no row is current, so the first line is taken. A row that is
            // already current is kept.
            lignes->setCurrentRow(std::max(lignes->currentRow(), 0));
            return true;
        }
        if (o == lignes) {
            // Up on the first line, or with no row current, returns to the field. On any other
            // line, Up moves within the list as usual.
            if (k.key() == Qt::Key_Up && lignes->currentRow() <= 0) {
                texte->setFocus();
                return true;
            }
            // Typing in the list goes on typing in the field.
            const bool saisie = (!k.text().isEmpty() && k.text().front().isPrint()) || k.key() == Qt::Key_Backspace;
            // Shift is not excluded, so capitals reach the field. Ctrl, Alt and Meta combinations
            // stay with the list.
            if (saisie && !(k.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
                texte->setFocus();
                // The same key event is sent on to the field, so its text lands there and
                // textChanged reruns the search.
                QCoreApplication::sendEvent(texte, e);
                return true;
            }
        }
        return Ecran::eventFilter(o, e);
    }

private:
    // The list and resultats_ are cleared together and refilled one line per result, in order, so
    // row i always stands for resultats_[i]. A blank or whitespace-only query leaves both empty
    // and clears the status label.
    void chercher(const QString& requete) {
        QListWidget* lignes = boiteListe("List1");
        lignes->clear();
        resultats_.clear();
        if (requete.trimmed().isEmpty()) {
            label("Label2")->clear();
            lignes->setAccessibleDescription({});
            return;
        }
        resultats_ = rechercherMatieres(requete.toStdString());
        QStringList textes;
        textes.reserve(static_cast<qsizetype>(resultats_.size()));
        for (const MatiereTrouvee& m : resultats_) textes << qs(ligneMatiere(m));
        lignes->addItems(textes);
        // The extra line is enabled but not selectable. It sits at row 0 with no result behind it.
        if (resultats_.empty()) {
            auto* rien = new QListWidgetItem(qs(std::string(aucuneMatiereTrouvee)), lignes);
            rien->setFlags(Qt::ItemIsEnabled);  // said, never opened
        }
        // The same summary goes on the label and in the list's accessible description, so it is
        // also available from the list while the list has the focus.
        const QString bilan = qs(bilanRecherche(resultats_.size()));
        label("Label2")->setText(bilan);
        lignes->setAccessibleDescription(bilan);
    }

    void ouvrirLigne(int ligne) {
        // Rejects -1 and the "nothing found" row: with resultats_ empty, row 0 fails the bound.
        if (ligne < 0 || static_cast<std::size_t>(ligne) >= resultats_.size()) return;
        // The chosen substance is stored in the shared state before onu2 opens, because that
        // screen reads it when it opens.
        choisirMatiere(etat(), resultats_[static_cast<std::size_t>(ligne)]);
        navigation().ouvrir(Id::onu2);  // which hands over to onu3 outside the main table
    }

    // Kept parallel to the rows of List1.
    std::vector<MatiereTrouvee> resultats_;
};

}  // namespace

// The Id and parent arguments are not used.
Ecran* creerNom1(Id, Contexte& c, QWidget*) { return new Nom1(c); }

}  // namespace veskar
