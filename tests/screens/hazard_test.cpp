// Hazard number entry and meaning screens, driven through their widgets.
#include <QApplication>
#include <QTest>

#include "significations.h"
#include "support.h"

namespace veskar::test {
namespace {

using Hazard = Appli;

// Suffix of the meanings shown when the X is present; the expected texts for X423, X462 and X482
// end with it followed by a period.
const QString eau = ". ATTENTION : Matière réagissant dangereusement avec l'eau";
// Text that Label3 shows for a number with no meaning; it is checked for 203, 43 and 667.
const QString inconnu =
    "Si vous ne comprenez pas pourquoi ce code ne peut pas exister contactez-nous par E-mail à l'adresse "
    "suivante : contact@ostrel.example";

// Two Command1 clicks from f1 reach f5 with origine 1. Picks 4, 2 and 3 with Option2 checked give
// codeDanger "423" and presenceX 1, which the plate shows as "X423". No box appears on the way and
// only f6 stays visible.
TEST_F(Hazard, MenuToTheMeaningOfX423) {
    ouvrir(Id::f1);
    cliquer("Command1");
    cliquer("Command1");
    ASSERT_EQ(nomCourant(), "f5");
    EXPECT_EQ(etat.origine, 1);
    choisir("Combo1", "4");
    choisir("Combo2", "2");
    choisir("Combo3", "3");
    cocher("Option2");
    cliquer("Command1");
    ASSERT_EQ(nomCourant(), "f6");
    EXPECT_EQ(etat.codeDanger, "423");
    EXPECT_EQ(etat.presenceX, 1);
    EXPECT_EQ(texte("Label1"), "X423");
    EXPECT_EQ(texte("Label3"),
              "Matière solide inflammable, réagissant avec l'eau en dégageant des gaz inflammables" + eau + ".");
    // 262, 227 by design, moved left just enough to keep its frame on the 800-pixel-wide test screen.
    EXPECT_EQ(ecran().geometry().topLeft(), QPoint(253, 227));
    EXPECT_TRUE(boites.vues.empty());
    EXPECT_EQ(ecransVisibles(), 1);
}

// Every list opens with no current item (-1) and cannot be edited. Combo1 has no 0 or 1, Combo2
// has no 1 or 7, and Combo3 has no 0, 1 or 7.
TEST_F(Hazard, TheEntryOpensEmptyWithTheDesignedListsAndFocusOrder) {
    ouvrir(Id::f5);
    EXPECT_EQ(ecran().windowTitle(), "Identification des Codes Danger");
    const std::pair<const char*, QStringList> listes[] = {
        {"Combo1", {"2", "3", "4", "5", "6", "7", "8", "9"}},
        {"Combo2", {"0", "2", "3", "4", "5", "6", "8", "9"}},
        {"Combo3", {"2", "3", "4", "5", "6", "8", "9"}},
    };
    for (const auto& [nom, elements] : listes) {
        QComboBox* l = ecran().liste(nom);
        QStringList vus;
        for (int i = 0; i < l->count(); ++i) vus << l->itemText(i);
        EXPECT_EQ(vus, elements) << nom;
        EXPECT_EQ(l->currentIndex(), -1) << nom;
        EXPECT_FALSE(l->isEditable());
    }
    EXPECT_EQ(ecran().liste("Combo3")->toolTip(), "Troisième chiffre, laisser vide s'il n'existe pas");
    EXPECT_FALSE(ecran().option("Option1")->isChecked());
    EXPECT_FALSE(ecran().option("Option2")->isChecked());

    // The window is activated before the focus chain is read from its focus widget. Only widgets
    // taking Tab focus are kept, and the cap of eight ends the walk, since the chain loops back to
    // its start.
    ecran().activateWindow();
    QApplication::setActiveWindow(&ecran());
    QStringList ordre;
    for (QWidget* w = ecran().focusWidget(); w && ordre.size() < 8; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) ordre << w->objectName();
    EXPECT_EQ(ordre,
              QStringList({"Combo1", "Combo2", "Combo3", "Option1", "Option2", "Command1", "Command3", "Command2"}));
}

// Checking Option1 after Option2 clears Option2, so the two options exclude each other.
TEST_F(Hazard, TheOptionsFormOneGroup) {
    ouvrir(Id::f5);
    cocher("Option2");
    cocher("Option1");
    EXPECT_TRUE(ecran().option("Option1")->isChecked());
    EXPECT_FALSE(ecran().option("Option2")->isChecked());
}

// Each row holds the picks, the option checked, and the codeDanger, presenceX and plate text
// expected. An empty Combo2 counts as 0, so "5" alone gives "50". A third pick appends a digit: 3,
// 3, 9 gives "339". Option2 sets presenceX to 1 and adds the X ("20" shows "X20"), while Option1
// or no option leaves 0.
TEST_F(Hazard, PicksComposeTheNumberThatTheMeaningScreenShows) {
    struct Cas {
        const char* c1;
        const char* c2;
        const char* c3;
        const char* option;
        const char* codeDanger;
        int presenceX;
        const char* plaque;
    };
    const Cas cas[] = {
        {"3", "3", nullptr, "Option1", "33", 0, "33"},     {"3", "3", "9", nullptr, "339", 0, "339"},
        {"5", nullptr, nullptr, nullptr, "50", 0, "50"},   {"2", "0", nullptr, "Option2", "20", 1, "X20"},
        {"6", nullptr, nullptr, "Option1", "60", 0, "60"},
    };
    // f5 is reopened for each case so that no pick carries over from the case before.
    for (const auto& c : cas) {
        ouvrir(Id::f5);
        choisir("Combo1", c.c1);
        if (c.c2) choisir("Combo2", c.c2);
        if (c.c3) choisir("Combo3", c.c3);
        if (c.option) cocher(c.option);
        cliquer("Command1");
        EXPECT_EQ(nomCourant(), "f6");
        EXPECT_EQ(etat.codeDanger, c.codeDanger);
        EXPECT_EQ(etat.presenceX, c.presenceX);
        EXPECT_EQ(texte("Label1"), c.plaque);
    }
    EXPECT_TRUE(boites.vues.empty());
}

// With Combo1 empty, Command1 raises the exclamation box over f5, then a new f5 instance opens
// with empty lists and options. codeDanger keeps its earlier "33", while saisie1, saisie2 and
// presenceX keep what was entered before the refusal.
TEST_F(Hazard, AnEmptyFirstListIsRefusedAndTheEntryComesBackEmpty) {
    etat.codeDanger = "33";
    ouvrir(Id::f5);
    Ecran* premier = &ecran();
    choisir("Combo2", "3");
    choisir("Combo3", "3");
    cocher("Option2");
    cliquer("Command1");
    ASSERT_EQ(boites.vues.size(), 1u);
    EXPECT_EQ(boites.vues[0].message, (Message{"Affectation d'un chiffre dans la première case OBLIGATOIRE !!!",
                                               "ATTENTION !!", Icone::Exclamation}));
    EXPECT_EQ(boites.vues[0].dessus, "f5");
    EXPECT_EQ(nomCourant(), "f5");
    EXPECT_NE(&ecran(), premier);
    EXPECT_EQ(ecran().liste("Combo2")->currentIndex(), -1);
    EXPECT_FALSE(ecran().option("Option2")->isChecked());
    EXPECT_EQ(etat.codeDanger, "33");
    EXPECT_EQ(etat.saisie1, "");
    EXPECT_EQ(etat.saisie2, "3");
    EXPECT_EQ(etat.presenceX, 1);
}

// Picks 2, none and 3 give "203". f6 opens, but the warning has no screen beneath it, because it
// comes before the meaning screen shows. Reopening f6 with 43 and then 667 warns each time, for
// three boxes in all.
TEST_F(Hazard, AnUnknownNumberIsWarnedBeforeTheMeaningScreenShowsAndAgainWhenReopened) {
    ouvrir(Id::f5);
    choisir("Combo1", "2");
    choisir("Combo3", "3");
    cocher("Option1");
    cliquer("Command1");
    ASSERT_EQ(nomCourant(), "f6");
    EXPECT_EQ(etat.codeDanger, "203");
    ASSERT_EQ(boites.vues.size(), 1u);
    EXPECT_EQ(boites.vues[0].message, (Message{"Ce Code Danger n'existe pas ou est chimiquement irréalisable !!!",
                                               "ATTENTION !!", Icone::Exclamation}));
    EXPECT_EQ(boites.vues[0].dessus, "");
    EXPECT_EQ(texte("Label1"), "203");
    EXPECT_EQ(texte("Label3"), inconnu);

    for (const char* code : {"43", "667"}) {
        etat.codeDanger = code;
        ouvrir(Id::f6);
        EXPECT_EQ(boites.vues.back().dessus, "");
        EXPECT_EQ(texte("Label3"), inconnu);
    }
    EXPECT_EQ(boites.vues.size(), 3u);
}

// The expected texts keep the table's own spacing: a space before the period for 69, a leading
// space for 664, and " , " where the X text of 462 and 482 drops a word. The same 462 reads
// differently once presenceX is 1.
TEST_F(Hazard, TheMeaningScreenShowsTheTableTextWithItsSpaces) {
    struct Cas {
        const char* code;
        int x;
        QString texte;
    };
    const Cas cas[] = {
        {"69", 0,
         "Matière toxique ou présentant un degrés mineur de toxicité pouvant produire spontanément une réaction "
         "violente ."},
        {"664", 0, " Matière très toxique solide, inflammable ou auto-chauffante."},
        {"462", 0, "Matière solide toxique, réagissant avec l'eau en dégageant des gaz inflammables."},
        {"462", 1, "Matière solide , réagissant avec l'eau en dégageant des gaz toxiques" + eau + "."},
        {"482", 1, "Matière solide , réagissant avec l'eau en dégageant des gaz corrosifs" + eau + "."},
    };
    for (const auto& c : cas) {
        etat.codeDanger = c.code;
        etat.presenceX = static_cast<std::uint8_t>(c.x);
        ouvrir(Id::f6);
        EXPECT_EQ(texte("Label3"), c.texte) << c.code;
    }
    EXPECT_TRUE(boites.vues.empty());
}

// Since origine is 1, Command3 on f6 returns to a new, empty f5 and codeDanger stays "33".
// Command3 on f5 then leads to Choix and sets origine back to 0.
TEST_F(Hazard, RetourLeadsBackToAnEmptyEntry) {
    ouvrir(Id::f5);
    choisir("Combo1", "3");
    choisir("Combo2", "3");
    cliquer("Command1");
    cliquer("Command3");
    ASSERT_EQ(nomCourant(), "f5");
    EXPECT_EQ(ecran().liste("Combo1")->currentIndex(), -1);
    EXPECT_EQ(etat.codeDanger, "33");
    cliquer("Command3");
    EXPECT_EQ(nomCourant(), "Choix");
    EXPECT_EQ(etat.origine, 0);
}

// Command6 shows the information box over f6. The screen instance, its text, codeDanger and
// origine all stay as they were.
TEST_F(Hazard, TheContactBoxChangesNothing) {
    etat.codeDanger = "33";
    etat.origine = 1;
    ouvrir(Id::f6);
    Ecran* avant = &ecran();
    const QString texteAvant = texte("Label3");
    cliquer("Command6");
    ASSERT_EQ(boites.vues.size(), 1u);
    EXPECT_EQ(boites.vues[0].message, (Message{"E-mail : contact@ostrel.example", "Ostrelis", Icone::Information}));
    EXPECT_EQ(boites.vues[0].dessus, "f6");
    EXPECT_EQ(&ecran(), avant);
    EXPECT_EQ(texte("Label3"), texteAvant);
    EXPECT_EQ(etat.codeDanger, "33");
    EXPECT_EQ(etat.origine, 1);
}

// The meaning of "30" is drawn into the fixed label. Wrapped at the label's width, its height fits
// within the label's height.
TEST_F(Hazard, LongMeaningsWrapInsideTheResultLabel) {
    etat.codeDanger = "30";
    ouvrir(Id::f6);
    QLabel* l = ecran().label("Label3");
    EXPECT_TRUE(l->wordWrap());
    EXPECT_EQ(l->geometry(), QRect(168, 72, 361, 209));
    EXPECT_LE(l->heightForWidth(l->width()), l->height());
}

}  // namespace
}  // namespace veskar::test
