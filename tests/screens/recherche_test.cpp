// The name search and the data sources screens, driven through their widgets and the keyboard.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include "sources.h"
#include "support.h"

namespace veskar::test {
namespace {

// Fixture for the search screen. Each helper that sends input ends with vider(), so tests never
// call it themselves after these helpers.
class Recherche : public Appli {
protected:
    // The search field and the result list are reached by their control names, "Text1" and
    // "List1".
    QLineEdit* champ() const { return ecran().champ("Text1"); }
    QListWidget* lignes() const { return ecran().boiteListe("List1"); }

    // Copies every line of the list in display order. When the list is empty, value(0) on the
    // result gives an empty QString rather than failing, which the tests rely on.
    QStringList textes() const {
        QStringList t;
        for (int i = 0; i < lignes()->count(); ++i) t << lignes()->item(i)->text();
        return t;
    }

    // Keys go where the keyboard's focus is, as the user's would.
    void touche(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // The key is sent to QApplication::focusWidget(), which is null when no window of the
        // application has focus. So the screen is activated first. An ASSERT here returns only
        // from this helper, and the test goes on.
        ecran().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ecran()));
        QWidget* focus = QApplication::focusWidget();
        // Falls back to the screen itself when no widget holds the focus.
        QTest::keyClick(focus ? focus : &ecran(), k, m);
        vider();
    }

    // Unlike touche, this targets the field directly, whatever widget has the focus, and does not
    // wait for the window to become active.
    void taper(const QString& texte) {
        ecran().activateWindow();
        taperTexte(champ(), texte);
        vider();
    }

    void doubleCliquer(int ligne) {
        doubleCliquerLigne(lignes(), ligne);
        vider();
    }

    // Reaches the search the way a user does, from the menu screen Choix and its button Command8.
    // The name check stops the helper there if another screen opened.
    void depuisLeMenu() {
        ouvrir(Id::Choix);
        cliquer("Command8");
        ASSERT_EQ(nomCourant(), "nom1");
    }
};

// The full path: a search, opening its first line on onu2, Command3 going to f6 and back, then
// "Nouvelle Recherche". Reopening the search from the menu must show an empty field and list, with
// no box recorded along the way.
TEST_F(Recherche, ALineOfTheMainTableOpensItsUnResultAndTheResultsButtonsWorkAsBefore) {
    depuisLeMenu();
    EXPECT_EQ(ecran().windowTitle(), "Rechercher une matière par son nom");
    EXPECT_EQ(QApplication::focusWidget(), champ());
    taper("sodium");
    EXPECT_EQ(textes().value(0), "1428 — Sodium — X423");
    // The count label is compared with the list's own size, so any number of matches passes.
    // Example: three lines give "3 résultats". The plural assumes "sodium" finds more than one
    // line.
    EXPECT_EQ(texte("Label2"), QString("%1 résultats").arg(lignes()->count()));
    doubleCliquer(0);
    ASSERT_EQ(nomCourant(), "onu2");
    EXPECT_EQ(etat.numero, 1428);
    EXPECT_EQ(etat.saisie4, "8");
    EXPECT_EQ(texte("Label3"), "Sodium.");
    cliquer("Command3");
    ASSERT_EQ(nomCourant(), "f6");
    // f6 shows the hazard code that ended the list line, "X423".
    EXPECT_EQ(texte("Label1"), "X423");
    cliquer("Command3");
    ASSERT_EQ(nomCourant(), "onu2");
    cliquer("Command2");  // "Nouvelle Recherche"
    ASSERT_EQ(nomCourant(), "Choix");
    cliquer("Command8");
    ASSERT_EQ(nomCourant(), "nom1");
    EXPECT_TRUE(champ()->text().isEmpty()) << "nothing is kept from one search to the next";
    EXPECT_EQ(lignes()->count(), 0);
    EXPECT_TRUE(boites.vues.empty());
}

// Each case is a number found only in the complementary table. Its line carries no hazard code,
// and opening it leads to onu3 instead of onu2. Each case then leaves onu3 by a different button:
// Command2 goes back to Choix, Command1 goes on to fin.
TEST_F(Recherche, ANumberOnlyInTheComplementaryTableOpensTheFallbackResult) {
    struct Cas {
        const char* requete;
        const char* ligne;  // the first line
        int numero;
        const char* bouton;  // then pressed on onu3
        const char* ensuite;
    };
    const Cas cas[] = {
        {"ammonium picrate", "0004 — AMMONIUM PICRATE", 4, "Command2", "Choix"},
        {"dechet type 1", "9301 — Déchet type 1", 9301, "Command1", "fin"},
    };
    for (const Cas& c : cas) {
        depuisLeMenu();
        taper(c.requete);
        ASSERT_TRUE(textes().value(0).startsWith(c.ligne)) << textes().value(0).toStdString();
        // This would match a line ending in a hazard code such as " — X423" or " — 33".
        EXPECT_FALSE(textes().value(0).contains(QRegularExpression(" — X?\\d+$"))) << "no hazard number outside it";
        doubleCliquer(0);
        ASSERT_EQ(nomCourant(), "onu3") << c.requete;
        EXPECT_EQ(etat.numero, c.numero);
        // QString::number(4) is "4", so onu3 shows the number without the leading zeros of the
        // list line "0004".
        EXPECT_EQ(texte("Label1"), QString::number(c.numero));
        cliquer(c.bouton);
        EXPECT_EQ(nomCourant(), c.ensuite) << c.requete;
        EXPECT_EQ(ecransVisibles(), 1);
    }
}

TEST_F(Recherche, WorksFromTheKeyboardAlone) {
    depuisLeMenu();
    taper("acetone");
    ASSERT_TRUE(textes().value(0).startsWith("1090 — Acétone")) << textes().value(0).toStdString();
    // Down from the field moves the focus into the list and selects its first row.
    touche(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), lignes());
    EXPECT_EQ(lignes()->currentRow(), 0);
    // Up from the first line goes back to the field; typing in the list goes on in the field.
    touche(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), champ());
    touche(Qt::Key_Down);
    // Backspace pressed in the list is handed back to the field and removes its last character, so
    // "acetone" becomes "aceton". The next key, E, restores it.
    touche(Qt::Key_Backspace);
    EXPECT_EQ(QApplication::focusWidget(), champ());
    EXPECT_EQ(champ()->text(), "aceton");
    touche(Qt::Key_E);
    EXPECT_EQ(champ()->text(), "acetone");
    touche(Qt::Key_Down);
    touche(Qt::Key_Return);
    ASSERT_EQ(nomCourant(), "onu2");
    EXPECT_EQ(etat.numero, 1090);

    // Enter in the field goes to the list first; the second Enter opens the line.
    ouvrir(Id::nom1);
    taper("1203");
    // Qt::Key_Enter is the keypad key, distinct from Key_Return used above. Both must open a line.
    touche(Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), lignes());
    touche(Qt::Key_Enter);
    ASSERT_EQ(nomCourant(), "onu2");
    EXPECT_EQ(etat.numero, 1203);

    // Escape must lead back to Choix whether the focus is in the field or in the list.
    for (bool dansLaListe : {false, true}) {
        ouvrir(Id::nom1);
        taper("chlore");
        if (dansLaListe) touche(Qt::Key_Down);
        touche(Qt::Key_Escape);
        EXPECT_EQ(nomCourant(), "Choix") << dansLaListe;
    }
}

TEST_F(Recherche, SaysWhenNothingIsFoundAndShowsNothingForABlankQuery) {
    ouvrir(Id::nom1);
    EXPECT_EQ(lignes()->count(), 0);
    EXPECT_TRUE(texte("Label2").isEmpty());
    // A query of spaces alone counts as blank: no lines and no count.
    taper("   ");
    EXPECT_EQ(lignes()->count(), 0);
    EXPECT_TRUE(texte("Label2").isEmpty());

    // The last query shows that every word must match: "sodium" alone finds lines, yet one unknown
    // word beside it finds nothing.
    for (const char* rien : {"xyzzy", "!!!", "sodium xyzzy"}) {
        // Cleared first so that each query is typed on its own.
        champ()->clear();
        taper(rien);
        EXPECT_EQ(textes(), QStringList{"Aucune matière trouvée"}) << rien;
        EXPECT_EQ(texte("Label2"), "Aucune matière trouvée") << rien;
    }
    // The line that says so opens nothing, by the mouse or by the keyboard.
    Ecran* avant = &ecran();
    // Row 0 is the no-match line itself.
    doubleCliquer(0);
    touche(Qt::Key_Down);
    touche(Qt::Key_Return);
    EXPECT_EQ(&ecran(), avant);
    // The number was never set, because no line opened.
    EXPECT_EQ(etat.numero, 0);

    // Emptying the field empties the list.
    champ()->selectAll();
    touche(Qt::Key_Backspace);
    EXPECT_EQ(lignes()->count(), 0);
    EXPECT_TRUE(texte("Label2").isEmpty());
}

TEST_F(Recherche, AScreenReaderReadsTheFieldTheCountAndEachLineAsShown) {
    ouvrir(Id::nom1);
    taper("chlore");
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(lignes());
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->text(QAccessible::Name), "Matières trouvées");
    // The list's description is the count label, so the count is heard with the list.
    EXPECT_EQ(liste->text(QAccessible::Description), texte("Label2"));
    // "chlore" must give at least three lines, and this check guards the calls to child(i) below.
    ASSERT_GE(liste->childCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(liste->child(i)->text(QAccessible::Name), textes().value(i)) << i;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(champ())->text(QAccessible::Name), "Nom de la matière");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ecran().label("Label2"))->text(QAccessible::Name), texte("Label2"));
}

// Pasted or typed, any text gives result lines or the no-match line, and the field keeps at most
// what the search reads.
TEST_F(Recherche, AnyInputGivesALineListAndNeverMoreThanTheSearchReads) {
    // nom only labels failure messages. texte is the input.
    struct Cas {
        const char* nom;
        QString texte;
    };
    // The cases cover length, repetition, control characters, NUL, right-to-left and CJK scripts,
    // surrogate pairs, a combining accent, a lone surrogate, printf directives and a long run of
    // digits.
    const Cas cas[] = {
        {"very long", QString(100000, 'a')},
        {"long words", QString("acide ").repeated(5000)},
        {"control characters", QString::fromUtf8("\x01\x02\t\x1b\x7f sodium\r\n")},
        {"nul", QString(QChar(0)) + "chlore"},
        {"arabic", QString::fromUtf8("كلور الصوديوم")},
        {"chinese", QString::fromUtf8("塩素 氯")},
        {"emoji", QString::fromUtf8("🧪🔥 essence")},
        {"combining", QString::fromUtf8("e\u0301thanol")},
        {"lone surrogate", QString(QChar(0xD800)) + "acide"},
        {"format string", "%s%n%x"},
        {"digits", QString("9").repeated(400)},
    };
    for (const Cas& c : cas) {
        // Each text is pasted whole through the clipboard and Ctrl+V, then typed as its first 40
        // UTF-16 units.
        for (bool colle : {true, false}) {
            ouvrir(Id::nom1);
            if (colle) {
                QApplication::clipboard()->setText(c.texte);
                touche(Qt::Key_V, Qt::ControlModifier);
            } else {
                taper(c.texte.left(40));
            }
            // QString size counts UTF-16 units. A paste of 100000 'a' keeps its first 300, and
            // "acide " repeated keeps 50 copies.
            EXPECT_LE(champ()->text().size(), 300) << c.nom;
            if (colle && c.texte.size() > 300) {
                EXPECT_EQ(champ()->text(), c.texte.left(300)) << c.nom;
            }
            EXPECT_EQ(nomCourant(), "nom1") << c.nom;
            const QStringList l = textes();
            // A field that trims to nothing must give an empty list, as with a blank query.
            if (champ()->text().trimmed().isEmpty()) {
                EXPECT_TRUE(l.isEmpty()) << c.nom;
                continue;
            }
            ASSERT_FALSE(l.isEmpty()) << c.nom << (colle ? " pasted" : " typed");
            if (l == QStringList{"Aucune matière trouvée"}) continue;
            for (const QString& ligne : l)
                EXPECT_TRUE(ligne.contains(QRegularExpression("^\\d{4} — .+"))) << c.nom << ": " << ligne.toStdString();
            // Example: one line gives "1 résultat" and five give "5 résultats".
            EXPECT_EQ(texte("Label2"), QString("%1 résultat%2").arg(l.size()).arg(l.size() > 1 ? "s" : ""));
        }
    }
}

TEST_F(Recherche, CtrlFOpensTheSearchFromAnyScreenButThePrintedPage) {
    // etat is filled once and not reset, so every screen in the list below opens with the number
    // 1428 and the code "33".
    etat.codeDanger = "33";
    etat.numero = 1428;
    for (Id id : {Id::f1, Id::Choix, Id::f5, Id::f6, Id::onu3, Id::CAT1, Id::g40, Id::RS1, Id::fin, Id::sources}) {
        ouvrir(id);
        touche(Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(nomCourant(), "nom1") << nomEcran(id);
        EXPECT_EQ(ecransVisibles(), 1) << nomEcran(id);
    }
    ASSERT_EQ(nomCourant(), "nom1");
    // On the search itself, it takes the field back with its text selected.
    taper("sodium");
    // Down moves the focus into the list, so Ctrl+F must bring it back to the field.
    touche(Qt::Key_Down);
    Ecran* avant = &ecran();
    touche(Qt::Key_F, Qt::ControlModifier);
    // No new search screen is made. The one already shown stays.
    EXPECT_EQ(&ecran(), avant);
    EXPECT_EQ(QApplication::focusWidget(), champ());
    EXPECT_EQ(champ()->selectedText(), "sodium");

    ouvrir(Id::CAT1);
    cliquer("Command3");
    ASSERT_TRUE(nav.parDessus());
    nav.parDessus()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(nav.parDessus()));
    // The key is sent straight to the page opened over CAT1, because touche would first activate
    // ecran() and take the focus away from that page.
    QTest::keyClick(nav.parDessus(), Qt::Key_F, Qt::ControlModifier);
    vider();
    EXPECT_EQ(nomCourant(), "CAT1");
    ASSERT_TRUE(nav.parDessus());
    // The printed page stays open over CAT1, and the search does not open from it.
    EXPECT_EQ(nomEcran(nav.parDessus()->id()), "printCAT");
}

TEST_F(Recherche, TheSourcesScreenListsEveryTableWithBothAttributions) {
    ouvrir(Id::Choix);
    cliquer("Command11");
    ASSERT_EQ(nomCourant(), "sources");
    EXPECT_EQ(ecran().windowTitle(), "Sources des données");
    QTextEdit* t = ecran().zoneDeTexte("Text1");
    EXPECT_TRUE(t->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), t);
    const QString vu = t->toPlainText();
    // Every title and every line of every entry of rubriquesSources must appear in the text, so
    // the screen cannot drop one.
    for (const RubriqueSources& r : rubriquesSources()) {
        EXPECT_TRUE(vu.contains(QString::fromStdString(r.titre))) << r.titre;
        for (const std::string& l : r.lignes) EXPECT_TRUE(vu.contains(QString::fromStdString(l))) << l;
    }
    EXPECT_TRUE(vu.contains("Contient des informations autorisées sous la Licence du gouvernement ouvert – Canada."));
    EXPECT_TRUE(vu.contains("Contains information licensed under the Open Government Licence – Canada."));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(t)->text(QAccessible::Name), "Sources des données");

    // The sources screen is left by Escape and goes back to the menu.
    touche(Qt::Key_Escape);
    EXPECT_EQ(nomCourant(), "Choix");
}

}  // namespace
}  // namespace veskar::test
