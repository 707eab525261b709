// Where each built-in table comes from, with the attribution the UN designations' licence asks for.
#include "sources.h"

#include <QTextCursor>
#include <QTextEdit>

#include "couleurs.h"
#include "ecran.h"

namespace veskar {
using namespace form;

namespace {

const Form& description() {
    static const Form f{
        .titre = "Sources des données",
        .client = {9600, 7560},
        .fond = grisClair,
        .controles =
            {
                label("Label1", "D'où viennent les données de Veskar", {240, 240, 9120, 492}, arial(15.75, true))
                    .encreDe(bleu)
                    .sansFond(),
                zoneDeTexte("Text1", {240, 840, 9120, 5520}, arial(12)).decrit("Sources des données"),
                bouton("Command1", "Retour", {6000, 6600, 1572, 732}, arial(12, true)).fondDe(bleuClair),
                bouton("Command2", "Quitter", {7800, 6600, 1572, 732}, arial(12, true)).fondDe(bleuClair),
            },
        .ordreTab = {"Text1", "Command1", "Command2"},
        .boutonAnnuler = "Command1",
    };
    return f;
}

class Sources : public Ecran {
public:
    explicit Sources(Contexte& c) : Ecran(Id::sources, description(), c) {
        surClicOuvre("Command1", Id::Choix);
        surClicOuvre("Command2", Id::fin);
        // The same for the whole run, and written at once, so that the screens prepared in the
        // background draw its characters before it is first opened.
        ecrire(*zoneDeTexte("Text1"));
    }

private:
    // One paragraph per line of text, each table's title in bold with a space above it.
    static void ecrire(QTextEdit& t) {
        QTextCursor c(t.document());
        QTextBlockFormat titre, ligne;
        titre.setTopMargin(8);
        titre.setBottomMargin(2);
        ligne.setLeftMargin(12);
        ligne.setBottomMargin(2);
        QTextCharFormat gras, normal;
        gras.setFontWeight(QFont::Bold);
        bool premier = true;
        for (const RubriqueSources& r : rubriquesSources()) {
            if (!std::exchange(premier, false)) c.insertBlock();
            c.setBlockFormat(titre);
            c.insertText(QString::fromStdString(r.titre), gras);
            for (const std::string& l : r.lignes) {
                c.insertBlock(ligne);
                c.insertText(QString::fromStdString(l), normal);
            }
        }
        t.moveCursor(QTextCursor::Start);
    }
};

}  // namespace

Ecran* creerSources(Id, Contexte& c, QWidget*) { return new Sources(c); }

}  // namespace veskar
