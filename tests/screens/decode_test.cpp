// The screen that reads any hazard number digit by digit, driven through its widgets from the menu.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "decodage.h"
#include "significations.h"
#include "support.h"

namespace veskar::test {
namespace {

// Drives the screen that reads hazard numbers the way a user would: it is opened from the menu by
// Command9, the number is typed into Text1, and the result is read back from the List1 lines, the
// labels and the Command1 button that leads to the sheet. Each result on screen is compared with
// decoderCodeDanger() and with the meanings table, not with copies of their texts. The helpers
// read hidden widgets as empty, so each test states only what the user can see. The tests cover
// listed, unlisted and refused numbers, key-by-key typing, keyboard use, leaving the screen,
// screen reader names and texts that must fit their labels.
class Decode : public Appli {
protected:
    void depuisLeMenu() {
        ouvrir(Id::Choix);
        cliquer("Command9");
        ASSERT_EQ(nomCourant(), "decode");
    }

    // A hidden list reads as no lines, so stale items left in a hidden list are never counted.
    QStringList lignes() const {
        QStringList l;
        const QListWidget* liste = ecran().boiteListe("List1");
        if (!liste->isVisible()) return l;
        for (int i = 0; i < liste->count(); ++i) l << liste->item(i)->text();
        return l;
    }

    // What the screen shows, or an empty string for a control that is hidden.
    QString visible(const char* label) const { return ecran().label(label)->isVisible() ? texte(label) : QString(); }
    bool conduiteOfferte() const { return ecran().bouton("Command1")->isVisible(); }

    // Presses Return in the field, then calls vider() before the caller checks what followed.
    void entree() {
        QTest::keyClick(ecran().champ("Text1"), Qt::Key_Return);
        vider();
    }
};

const QString eau = ". ATTENTION : Matière réagissant dangereusement avec l'eau";
const QString ligneX =
    "X — la matière réagit dangereusement avec l'eau ; l'eau ne peut être employée qu'avec l'accord d'experts.";
const QString liquides = "inflammabilité des liquides (vapeurs) et des gaz, ou liquide auto-échauffant.";

// Expected lines come straight from the core reading, in the same order.
QStringList lignesDuCoeur(const char* saisie) {
    QStringList l;
    for (const ElementLecture& e : decoderCodeDanger(saisie).elements) l << QString::fromStdString(e.texte);
    return l;
}

TEST_F(Decode, AListedNumberIsReadThenLeadsToItsSheetWhoseReturnShowsItsMeaning) {
    struct Cas {
        const char* saisie;
        const char* plaque;
        QStringList debut;  // the first lines of the reading
        QString sens;
    };
    const Cas cas[] = {
        {"x 423",
         "X423",
         {ligneX, "1er chiffre, 4 — danger principal : inflammabilité des solides, ou solide auto-échauffant."},
         "Matière solide inflammable, réagissant avec l'eau en dégageant des gaz inflammables" + eau + "."},
        {"33",
         "33",
         {"1er chiffre, 3 — danger principal : " + liquides,
          "2e chiffre, 3 redoublé — le danger indiqué par ce chiffre est plus fort : " + liquides},
         "Matière liquide très inflammable, point éclair inférieur à 23°c."},
        {"80",
         "80",
         {"1er chiffre, 8 — danger principal : corrosivité.",
          "2e chiffre, 0 — un seul chiffre suffit à décrire le danger ; le 0 complète le numéro."},
         "Matière corrosive ou présentant un degré mineur de corrosivité."},
        // The X variant of the table, not the meaning without X.
        {"X462", "X462", {ligneX}, "Matière solide , réagissant avec l'eau en dégageant des gaz toxiques" + eau + "."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.saisie);
        // etat is reset for every case because asking for the sheet in the previous case wrote the
        // number into it.
        etat = {};
        depuisLeMenu();
        saisir("Text1", c.saisie);
        EXPECT_EQ(texte("Label2"), c.plaque);
        const QStringList vues = lignes();
        // The first lines pin the wording; the whole list must equal the core's reading line for
        // line.
        EXPECT_EQ(vues.mid(0, c.debut.size()), c.debut);
        EXPECT_EQ(vues, lignesDuCoeur(c.saisie));
        EXPECT_EQ(visible("Label4"), "Signification officielle :");
        EXPECT_EQ(visible("Label5"), c.sens);
        EXPECT_EQ(visible("Label6"), "");
        // ASSERT, since every later step clicks the button this checks.
        ASSERT_TRUE(conduiteOfferte());
        // Nothing is written into the shared state before the sheet is asked for.
        EXPECT_TRUE(etat.codeDanger.empty());

        // Command1 opens CAT1 with the plate's number and origine 1; Command2 then shows f6 with
        // the same meaning.
        cliquer("Command1");
        ASSERT_EQ(nomCourant(), "CAT1");
        EXPECT_EQ(codeSurPlaque(etat), c.plaque);
        EXPECT_EQ(etat.origine, 1);
        EXPECT_EQ(texte("Label1"), c.plaque);
        cliquer("Command2");
        ASSERT_EQ(nomCourant(), "f6");
        EXPECT_EQ(texte("Label1"), c.plaque);
        EXPECT_EQ(texte("Label3"), c.sens);
        // As for a number entered on the entry screen.
        cliquer("Command3");
        EXPECT_EQ(nomCourant(), "f5");
        EXPECT_TRUE(boites.vues.empty());
        EXPECT_EQ(ecransVisibles(), 1);
    }
}

TEST_F(Decode, AnUnlistedNumberIsReadWithoutOfficialValueAndWithoutSheet) {
    for (const char* saisie : {"999", "27", "X57", "31"}) {
        SCOPED_TRACE(saisie);
        depuisLeMenu();
        saisir("Text1", saisie);
        EXPECT_EQ(lignes(), lignesDuCoeur(saisie));
        EXPECT_FALSE(lignes().isEmpty());
        // An unlisted number shows the core's lectureSansValeurOfficielle text in place of a
        // meaning.
        EXPECT_EQ(visible("Label5"), QString::fromUtf8(lectureSansValeurOfficielle.data()));
        EXPECT_FALSE(conduiteOfferte());
        // Return on an unlisted number leaves the same screen object in place and writes nothing
        // to etat.
        Ecran* avant = &ecran();
        entree();
        EXPECT_EQ(&ecran(), avant);
        EXPECT_TRUE(etat.codeDanger.empty());
    }
    EXPECT_TRUE(boites.vues.empty());
}

TEST_F(Decode, RefusedInputIsExplainedInTheScreenWithNoResult) {
    // The fullwidth digits are refused with the same message as a letter.
    const std::pair<const char*, QString> cas[] = {
        {"0", "Un numéro de danger compte au moins deux chiffres."},
        {"13",
         "Un numéro de danger ne commence jamais par 0 ni par 1 : son premier chiffre, de 2 à 9, donne le "
         "danger principal."},
        {"X", "Un X seul ne suffit pas : inscrivez aussi les chiffres du numéro."},
        {"4231", "Un numéro de danger compte au plus trois chiffres."},
        {"3a", "Seuls des chiffres, précédés d'un X s'il y a lieu, forment un numéro de danger."},
        {"33X", "Le X ne peut figurer qu'une fois, devant les chiffres."},
        {"３３", "Seuls des chiffres, précédés d'un X s'il y a lieu, forment un numéro de danger."},
    };
    // One screen serves all the cases; saisir replaces the field's whole text each time.
    depuisLeMenu();
    Ecran* ouvert = &ecran();
    for (const auto& [saisie, refus] : cas) {
        SCOPED_TRACE(saisie);
        saisir("Text1", QString::fromUtf8(saisie));
        // The field keeps the refused input as typed; it is not cleared.
        EXPECT_EQ(ecran().champ("Text1")->text(), QString::fromUtf8(saisie));
        EXPECT_EQ(visible("Label6"), refus);
        EXPECT_EQ(texte("Label2"), "");
        EXPECT_TRUE(lignes().isEmpty());
        EXPECT_EQ(visible("Label4"), "");
        EXPECT_EQ(visible("Label5"), "");
        EXPECT_FALSE(conduiteOfferte());
        entree();
        EXPECT_EQ(&ecran(), ouvert);
    }
    EXPECT_TRUE(boites.vues.empty());
    EXPECT_TRUE(etat.codeDanger.empty());
}

TEST_F(Decode, TheReadingFollowsEachKeyTyped) {
    depuisLeMenu();
    // The screen opens empty, with nothing to refuse yet.
    EXPECT_EQ(visible("Label6"), "");
    EXPECT_TRUE(lignes().isEmpty());
    EXPECT_FALSE(conduiteOfferte());
    struct Etape {
        const char* touche;
        const char* plaque;
        int lignes;
        bool refus, conduite;
    };
    // taper appends to the field, so the text grows to X, X4, X42, X423, X4231. X4 has too few
    // digits and X4231 too many; X42 is read but offers no sheet; X423 is read and offers one.
    const Etape etapes[] = {
        {"X", "", 0, true, false},     {"4", "", 0, true, false}, {"2", "X42", 3, false, false},
        {"3", "X423", 5, false, true}, {"1", "", 0, true, false},
    };
    for (const Etape& e : etapes) {
        SCOPED_TRACE(e.touche);
        taper(ecran().champ("Text1"), e.touche);
        EXPECT_EQ(texte("Label2"), e.plaque);
        EXPECT_EQ(lignes().size(), e.lignes);
        EXPECT_EQ(!visible("Label6").isEmpty(), e.refus);
        EXPECT_EQ(conduiteOfferte(), e.conduite);
    }
    // Backspace takes X4231 back to X423, and the sheet is offered again.
    QTest::keyClick(ecran().champ("Text1"), Qt::Key_Backspace);
    EXPECT_TRUE(conduiteOfferte());
}

TEST_F(Decode, WorksFromTheKeyboardAlone) {
    depuisLeMenu();
    ecran().activateWindow();
    QApplication::setActiveWindow(&ecran());
    EXPECT_EQ(ecran().focusWidget(), ecran().champ("Text1"));
    taper(ecran().focusWidget(), "x33");
    QStringList ordre;
    // Follows the focus chain from the field and keeps visible widgets that accept Tab, stopping
    // at six names.
    for (QWidget* w = ecran().focusWidget(); w && ordre.size() < 6; w = w->nextInFocusChain())
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) ordre << w->objectName();
    EXPECT_EQ(ordre, QStringList({"Text1", "List1", "Label5", "Command1", "Command2", "Command3"}));

    // Escape goes back to the menu, from the field as from anywhere.
    QTest::keyClick(ecran().focusWidget(), Qt::Key_Escape);
    vider();
    EXPECT_EQ(nomCourant(), "Choix");

    cliquer("Command9");
    // A lowercase x is accepted; the keypad Enter on a listed number goes straight to CAT1 with
    // plate X33 and origine 1.
    taper(ecran().focusWidget(), "x33");
    QTest::keyClick(ecran().focusWidget(), Qt::Key_Enter);
    vider();
    ASSERT_EQ(nomCourant(), "CAT1");
    EXPECT_EQ(codeSurPlaque(etat), "X33");
    EXPECT_EQ(etat.origine, 1);
}

TEST_F(Decode, RetourAndQuitterLeaveTheScreen) {
    depuisLeMenu();
    saisir("Text1", "33");
    cliquer("Command2");
    EXPECT_EQ(nomCourant(), "Choix");
    cliquer("Command9");
    // Reopening from the menu shows an empty field, not the 33 entered before.
    EXPECT_EQ(ecran().champ("Text1")->text(), "");
    cliquer("Command3");
    EXPECT_EQ(nomCourant(), "fin");
}

TEST_F(Decode, AScreenReaderReadsTheFieldTheLinesAndTheMeaning) {
    depuisLeMenu();
    saisir("Text1", "X423");
    const auto nom = [](QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
    // The field is named by Label1's caption and the list by Label3's.
    EXPECT_EQ(nom(ecran().champ("Text1")), texte("Label1"));
    QListWidget* liste = ecran().boiteListe("List1");
    EXPECT_EQ(nom(liste), texte("Label3"));
    QAccessibleInterface* l = QAccessible::queryAccessibleInterface(liste);
    QStringList lus;
    // Each accessible child of the list must read exactly as the line shown.
    for (int i = 0; i < l->childCount(); ++i) lus << l->child(i)->text(QAccessible::Name);
    EXPECT_EQ(lus, lignes());
    EXPECT_EQ(nom(ecran().label("Label5")), texte("Label5"));
    EXPECT_EQ(nom(ecran().label("Label2")), "X423");
}

// Every meaning of the table, with and without X, and every refusal fit in their labels.
TEST_F(Decode, EveryTextFitsItsLabel) {
    depuisLeMenu();
    // A label fits when the height its text needs at its current width is no more than its height.
    const auto tient = [this](const char* nom) {
        QLabel* l = ecran().label(nom);
        return l->heightForWidth(l->width()) <= l->height();
    };
    for (const LigneSignification& s : tableSignifications())
        for (const char* x : {"", "X"}) {
            // Every code of the table is tried both bare and with an X in front.
            const QString plaque = x + QString::fromUtf8(s.code.data(), s.code.size());
            saisir("Text1", plaque);
            EXPECT_TRUE(tient("Label5")) << plaque.toStdString();
            EXPECT_TRUE(tient("Label2")) << plaque.toStdString();
        }
    for (const char* refus : {"13", "3a", "X", "4231", "33X", "0"}) {
        saisir("Text1", refus);
        EXPECT_TRUE(tient("Label6")) << refus;
    }
}

// Any reading, the longest ones included (X999: four lines of up to four rows), shows whole.
TEST_F(Decode, EveryReadingShowsWholeWithoutScrolling) {
    depuisLeMenu();
    QListWidget* liste = ecran().boiteListe("List1");
    int lues = 0;
    for (const char* x : {"", "X"})
        for (int n = 20; n < 1000; ++n) {
            if (n >= 100 && n < 200) continue;
            const QString plaque = x + QString::number(n);
            // setText is used directly; a hidden list means the number produced no reading and is
            // not counted.
            ecran().champ("Text1")->setText(plaque);
            if (!liste->isVisible()) continue;
            ++lues;
            // The layout is forced so that the scroll bar's maximum reflects the new items before
            // it is checked.
            liste->doItemsLayout();
            EXPECT_EQ(liste->verticalScrollBar()->maximum(), 0) << plaque.toStdString();
        }
    // 2 × (80 + 800) = 1760, so every number tried must have been shown as a reading.
    EXPECT_EQ(lues, 2 * (80 + 800));
}

}  // namespace
}  // namespace veskar::test
