// Pictograms with their letters, and the risk and safety phrases.
#include <QTest>

#include "support.h"

namespace veskar::test {
namespace {

using Pictogrammes = Appli;

// E1 is reopened on each pass because every click leaves it. Each picture button must have an
// accessible name but no visible text.
TEST_F(Pictogrammes, EachPictureButtonOpensItsScreen) {
    const std::pair<const char*, const char*> cas[] = {
        {"Command1", "Einfl1"}, {"Command2", "Ecomb"}, {"Command3", "Eexplo"}, {"Command4", "Enoci1"},
        {"Command5", "Ecorro"}, {"Command6", "Ebact"}, {"Command7", "Etoxi1"}, {"Command8", "Epoiso"}};
    for (const auto& [bouton, cible] : cas) {
        ouvrir(Id::E1);
        EXPECT_FALSE(ecran().bouton(bouton)->accessibleName().isEmpty()) << bouton;
        EXPECT_TRUE(ecran().bouton(bouton)->text().isEmpty()) << bouton;
        cliquer(bouton);
        EXPECT_EQ(nomCourant(), cible) << bouton;
    }
    ouvrir(Id::Ecorro);
    EXPECT_EQ(texte("Label1"), "Ce pictogramme Signifie :");
    EXPECT_EQ(texte("Label2"),
              "PRODUIT CORROSIF : En contact avec des tissus vivants peut exercer une action "
              "destructive sur ces derniers.");
}

TEST_F(Pictogrammes, TheChooserIsWorkedFromTheKeyboardInItsOrder) {
    ouvrir(Id::E1);
    // Focus and Tab handling only act on the active window, so E1 is made active before
    // focusWidget is read.
    ecran().activateWindow();
    QApplication::setActiveWindow(&ecran());
    QStringList ordre;
    // The first name recorded is the widget focused on activation, and each Tab then moves one
    // step. Ten steps cover Command1 to Command10.
    for (int i = 0; i < 10; ++i) {
        ordre << ecran().focusWidget()->objectName();
        QTest::keyClick(&ecran(), Qt::Key_Tab);
    }
    EXPECT_EQ(ordre, QStringList({"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
                                  "Command8", "Command9", "Command10"}));
}

// choixLettre starts at 2 so the test can show that Command2 with no option checked changes
// nothing. The screen stays, etat keeps 2 and no box appears.
TEST_F(Pictogrammes, SuiteWithNoLetterDoesNothing) {
    etat.choixLettre = 2;
    ouvrir(Id::Einfl1);
    Ecran* avant = &ecran();
    cliquer("Command2");
    EXPECT_EQ(&ecran(), avant);
    EXPECT_EQ(etat.choixLettre, 2);
    EXPECT_TRUE(boites.vues.empty());
    cocher("Option2");
    cliquer("Command2");
    // Checking Option2 gives "F+" on Einfl1, where Option3 gives "F++" (see the next test).
    ASSERT_EQ(nomCourant(), "Einfl2");
    EXPECT_EQ(texte("Label1"), "Ce pictogramme associé à la lettre F+ Signifie :");
    EXPECT_EQ(texte("Label2"), "PRODUIT TRES INFLAMMABLE : liquide avec un point éclair  inférieur à 21°c");
    EXPECT_EQ(ecransVisibles(), 1) << "the letter screen is gone";
}

TEST_F(Pictogrammes, ADoubleClickOnALetterOpensItsResultAndClosesTheLetterScreen) {
    struct Cas {
        Id ecran;
        const char* option;
        const char* resultat;
        int choix;
        QString titre;
    };
    const Cas cas[] = {
        {Id::Einfl1, "Option3", "Einfl2", 3, "Ce pictogramme associé à la lettre F++ Signifie :"},
        {Id::Etoxi1, "Option1", "Etoxi2", 1, "Ce pictogramme associé à la lettre T Signifie :"},
        {Id::Enoci1, "Option2", "Enoci2", 2, "Ce pictogramme associé à la lettre Xn Signifie :"},
    };
    for (const auto& c : cas) {
        ouvrir(c.ecran);
        // A double click on an option must do what checking it and pressing Command2 does.
        // choixLettre takes the option's number, for example Option3 gives 3.
        QTest::mouseDClick(ecran().option(c.option), Qt::LeftButton);
        vider();
        ASSERT_EQ(nomCourant(), c.resultat);
        EXPECT_EQ(etat.choixLettre, c.choix);
        EXPECT_EQ(texte("Label1"), c.titre);
        int lettres = 0;
        // The letter screen must be gone from the top-level widgets, not merely hidden, for the
        // count to reach 0.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<Ecran*>(w); e && e->id() == c.ecran) ++lettres;
        EXPECT_EQ(lettres, 0) << "the result's opening closed its letter screen";
        EXPECT_EQ(ecransVisibles(), 1);
    }
}

// Command1 on Einfl1 returns to E1 and keeps the earlier choixLettre of 3. Command1 on E1 then
// reopens Einfl1 with Option1 unchecked, so the earlier check is not kept.
TEST_F(Pictogrammes, AnnulerLeavesTheLetterAndReopeningStartsWithNone) {
    etat.choixLettre = 3;
    ouvrir(Id::Einfl1);
    cocher("Option1");
    cliquer("Command1");
    EXPECT_EQ(nomCourant(), "E1");
    EXPECT_EQ(etat.choixLettre, 3);
    cliquer("Command1");
    ASSERT_EQ(nomCourant(), "Einfl1");
    for (const char* o : {"Option1", "Option2", "Option3"}) EXPECT_FALSE(ecran().option(o)->isChecked()) << o;
}

TEST_F(Pictogrammes, ResultScreensAreSizableAndKeepTheirControlsInPlace) {
    etat.choixLettre = 1;
    ouvrir(Id::Etoxi2);
    EXPECT_EQ(ecran().windowTitle(), "Résultat ");
    EXPECT_TRUE(ecran().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(ecran().windowFlags() & Qt::WindowMinimizeButtonHint);
    const QRect avant = ecran().bouton("Command3")->geometry();
    // From 341x271, adding 120x80 gives 461x351. Command3 must not move or stretch with the
    // window.
    ecran().resize(ecran().size() + QSize(120, 80));
    vider();
    EXPECT_EQ(ecran().size(), QSize(341 + 120, 271 + 80));
    EXPECT_EQ(ecran().bouton("Command3")->geometry(), avant);
}

using Phrases = Appli;

TEST_F(Phrases, ALetterAndTwoDigitsGiveThePhrase) {
    struct Cas {
        const char* lettre;
        const char* dizaine;
        const char* unite;
        QString titre;
        QString texte;
    };
    const QString absent = "Code non présent dans la Base de Donnée. Cliquez sur RETOUR et choisissez un autre code.";
    // A nullptr digit means that list is left alone and counts as 0. So R with no digits reads
    // R00, R with only a unit of 5 reads R05, and R with only a tens digit of 2 reads R20. Codes
    // not in the data show the absent text.
    const Cas cas[] = {
        {"R", "4", "5", "Signification du code : R45", "Peut causer le cancer"},
        {"R", "0", "1", "Signification du code : R01", "Explosif à sec"},
        {"S", "0", "3", "Signification du code : S03", "Conserver dans un endroit frais"},
        {"R", nullptr, nullptr, "Signification du code : R00", absent},
        {"R", nullptr, "5", "Signification du code : R05", "Danger d'explosion sous l'action de la chaleur"},
        {"R", "2", nullptr, "Signification du code : R20", "Nocif par inhalation"},
        {"R", "6", "9", "Signification du code : R69", absent},
        {"S", "1", "9", "Signification du code : S19", absent},
    };
    for (const auto& c : cas) {
        ouvrir(Id::RS1);
        choisir("Combo1", c.lettre);
        if (c.dizaine) choisir("Combo2", c.dizaine);
        if (c.unite) choisir("Combo3", c.unite);
        cliquer("Command1");
        ASSERT_EQ(nomCourant(), "RS2");
        EXPECT_EQ(texte("Label1"), c.titre);
        EXPECT_EQ(texte("Label3"), c.texte);
        // Each RS2 must open at the same fixed position, whatever the code.
        EXPECT_EQ(ecran().geometry().topLeft(), QPoint(275, 201));
    }
    EXPECT_TRUE(boites.vues.empty());
    // Command1 on RS2 goes back to RS1, which opens with no letter selected (index -1).
    cliquer("Command1");
    ASSERT_EQ(nomCourant(), "RS1");
    EXPECT_EQ(ecran().liste("Combo1")->currentIndex(), -1);
}

// Without a letter, one exclamation box appears and RS1 is opened again as a new screen (a
// different address) with Combo2 cleared. etat.saisie2 still holds the "4" picked before the
// click.
TEST_F(Phrases, DigitsWithoutALetterAreRefused) {
    ouvrir(Id::RS1);
    Ecran* avant = &ecran();
    choisir("Combo2", "4");
    choisir("Combo3", "3");
    cliquer("Command1");
    ASSERT_EQ(boites.vues.size(), 1u);
    EXPECT_EQ(boites.vues[0].message, (Message{"Affectation de la lettre dans la première case OBLIGATOIRE !!!",
                                               "ATTENTION !!", Icone::Exclamation}));
    EXPECT_EQ(nomCourant(), "RS1");
    EXPECT_NE(&ecran(), avant);
    EXPECT_EQ(ecran().liste("Combo2")->currentIndex(), -1);
    EXPECT_EQ(etat.saisie2, "4");
}

TEST_F(Phrases, TheCardOutlineShowsTheInverseOfTheBackground) {
    ouvrir(Id::RS1);
    const QImage image = ecran().grab().toImage();
    const QRect carte = ecran().findChild<QWidget*>("Shape1")->geometry();
    // A point on Shape1's top edge must read (63, 0, 63), each component being 255 minus (192,
    // 255, 192). A point inside its left edge must stay white.
    EXPECT_EQ(QColor(image.pixel(carte.left() + 40, carte.top())), QColor(255 - 192, 0, 255 - 192));
    EXPECT_EQ(QColor(image.pixel(carte.left() + 5, carte.center().y())), QColor(Qt::white));
}

}  // namespace
}  // namespace veskar::test
