// Start, menu, about and exit screens, and the shell's rules shared by every screen.
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFrame>
#include <QPushButton>
#include <QTest>

#include "form/builder.h"
#include "ostrel.h"
#include "support.h"

namespace veskar::test {
namespace {

using Shell = Appli;

// Checks the defaults of a fresh EtatCommun first, then the fixed content of f1.
TEST_F(Shell, StartsOnTheStartScreenWithTheSharedStateAtItsInitialValues) {
    const EtatCommun neuf;
    EXPECT_EQ(neuf.codeDanger, "");
    EXPECT_EQ(neuf.origine, 0);
    EXPECT_EQ(neuf.presenceX, 0);
    EXPECT_EQ(neuf.numero, 0);
    EXPECT_EQ(neuf.choixLettre, 0);
    for (const std::string* s :
         {&neuf.saisie1, &neuf.saisie2, &neuf.saisie3, &neuf.saisie4, &neuf.ficheCode, &neuf.ficheCaracteristiques,
          &neuf.ficheRisques, &neuf.ficheGaz, &neuf.ficheBlessures, &neuf.ficheSecours, &neuf.ficheExtinction,
          &neuf.ficheComplement, &neuf.ficheProtection, &neuf.ficheConduite})
        EXPECT_TRUE(s->empty());

    ouvrir(Id::f1);
    EXPECT_EQ(nomCourant(), "f1");
    EXPECT_EQ(ecran().windowTitle(), "Ostrel");
    EXPECT_EQ(ecran().size(), QSize(585, 471));
    EXPECT_EQ(texte("Label1"), "Programme  d'identification des produits dangereux");
    EXPECT_EQ(ecran().label("Label1")->toolTip(), "VESKAR@OSTREL.EXAMPLE");
    EXPECT_EQ(texte("nom"), "Site Web : ostrel.example");
    EXPECT_EQ(texte("adresse"), "E-Mail : contact@ostrel.example");
    // Label2 shows ostrel::mentionLegale unchanged, after conversion from std::string.
    EXPECT_EQ(texte("Label2"), QString::fromStdString(std::string(ostrel::mentionLegale)));
    EXPECT_EQ(ecran().bouton("Command3")->text(), "A propos de Ostrel");
    EXPECT_EQ(ecran().bouton("Command1")->geometry(), QRect(16, 376, 177, 57));

    // The start picture is cut by its box: 346 x 315 pixels shown in a 257 x 249 box.
    auto* boite = ecran().findChild<QFrame*>("Picture1");
    ASSERT_TRUE(boite);
    EXPECT_EQ(boite->geometry(), QRect(8, 112, 257, 249));
    EXPECT_EQ(boite->toolTip(), "Mail : CONTACT@OSTREL.EXAMPLE");
    auto* photo = boite->findChild<QLabel*>();
    EXPECT_EQ(photo->pixmap().deviceIndependentSize(), QSizeF(346, 315));
}

TEST_F(Shell, EveryTextOfTheStartScreenFitsItsLabel) {
    // The maker's addresses stand on one line where the design gives one line.
    ouvrir(Id::f1);
    for (const char* nom : {"adresse", "Label2"}) {
        QLabel* l = ecran().label(nom);
        // heightForWidth gives the height the wrapped text needs at the label's current width; the
        // label must be at least that tall, or lines are cut.
        EXPECT_LE(l->heightForWidth(l->width()), l->height()) << nom;
    }
}

TEST_F(Shell, TheMenuMarksThatNoSearchIsUnderWay) {
    // origine is set to a non-zero value before the menu opens, to show that opening Choix resets
    // it to 0.
    etat.origine = 2;
    ouvrir(Id::f1);
    cliquer("Command1");
    EXPECT_EQ(nomCourant(), "Choix");
    EXPECT_EQ(etat.origine, 0);
    EXPECT_EQ(ecran().windowTitle(), "Choix de la recherche");
    EXPECT_EQ(texte("Label1"), "Sélectionnez votre recherche : ");
    // The searches of the menu are all offered, each in its frame's colour.
    EXPECT_EQ(ecran().bouton("Command6")->text(), "Codes Matières / Codes ONU");
    EXPECT_EQ(ecran().bouton("Command7")->text(), "Phrases de risques et conseils de prudence");
    EXPECT_EQ(ecran().bouton("Command1")->palette().color(QPalette::Button), QColor(255, 128, 128));
    EXPECT_EQ(ecran().bouton("Command3")->palette().color(QPalette::Button), QColor(128, 255, 128));
}

TEST_F(Shell, AboutScreenComesFromTheMenuAndLeadsToTheStartScreen) {
    ouvrir(Id::Choix);
    cliquer("Command5");
    ASSERT_EQ(nomCourant(), "f2");
    EXPECT_EQ(ecran().windowTitle(), "À propos de Veskar");
    EXPECT_EQ(texte("lblTitle"), "Veskar");
    EXPECT_EQ(texte("lblVersion"), "Version 1.7.0");
    // The heading and the text are joined by a run of exactly 68 spaces.
    EXPECT_EQ(texte("lblDescription"), "Descriptif de l'application :" + QString(68, ' ') +
                                           "Logiciel permettant l'interprétation d'un danger, relatif à un produit "
                                           "dangereux par identification de panneaux ou de chiffres.");
    EXPECT_TRUE(texte("lblDisclaimer").startsWith("AVERTISSEMENT :" + QString(82, ' ') + "Ce logiciel"));
    // The about screen opens at a fixed place, (156, 129).
    EXPECT_EQ(ecran().geometry().topLeft(), QPoint(156, 129));
    // OK leads to f1, not back to Choix where the screen was opened from; the menu is then reached
    // again from there.
    cliquer("cmdOK");
    EXPECT_EQ(nomCourant(), "f1");
    cliquer("Command1");
    EXPECT_EQ(nomCourant(), "Choix");
}

TEST_F(Shell, EnterAndEscapePressOkOnTheAboutScreen) {
    for (Qt::Key touche : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        // f2 is opened anew each round, since each key leaves it, and it is activated so the key
        // event reaches it.
        ouvrir(Id::f2);
        ecran().activateWindow();
        QTest::keyClick(&ecran(), touche);
        vider();
        EXPECT_EQ(nomCourant(), "f1") << touche;
    }
    // Elsewhere Escape does nothing.
    ouvrir(Id::f5);
    QTest::keyClick(&ecran(), Qt::Key_Escape);
    vider();
    EXPECT_EQ(nomCourant(), "f5");
}

TEST_F(Shell, ExitScreenEndsTheProgramByItsButtonAndCannotBeMoved) {
    ouvrir(Id::f1);
    cliquer("Command2");
    ASSERT_EQ(nomCourant(), "fin");
    EXPECT_EQ(ecran().windowTitle(), "Ostrelis");
    EXPECT_EQ(texte("Label2"), "\"VESKAR\" ");
    EXPECT_EQ(texte("Label5"), "Version 1.7");
    EXPECT_EQ(texte("Label3"), "Site Web : https://ostrel.example");
    EXPECT_EQ(texte("Label4"), "E-Mail : contact@ostrel.example");

    // The exit screen is moved 40 right and 30 down; once the events have run, it stands where it
    // was.
    const QPoint place = ecran().geometry().topLeft();
    ecran().move(place + QPoint(40, 30));
    vider();
    EXPECT_EQ(ecran().geometry().topLeft(), place);

    cliquer("Command1");
    // Command1 ends the program: the end callback ran once, nomCourant reports (ended), and no
    // screen is left shown.
    EXPECT_EQ(fins, 1);
    EXPECT_EQ(nomCourant(), "(ended)");
    EXPECT_EQ(ecransVisibles(), 0);
    EXPECT_TRUE(boites.vues.empty());
}

TEST_F(Shell, TheCloseBoxOfAnyScreenEndsTheProgramWithoutTheExitScreen) {
    // Each screen gets its own Navigateur, with fresh shared state and code 33, so no round starts
    // from anything an earlier round changed.
    for (Id id : {Id::f1, Id::Choix, Id::f2, Id::fin, Id::f5, Id::f6, Id::onu1, Id::onu2, Id::onu3, Id::CAT1}) {
        EtatCommun neuf;
        etat = neuf;
        etat.codeDanger = "33";
        Navigateur n(etat, boites, impression, atelier, [this] { ++fins; });
        const int avant = fins;
        n.ouvrir(id);
        ASSERT_TRUE(n.courant());
        // close() plays the window's close box; the end callback must run exactly once, and
        // afterwards no screen, fin included, may be current or shown.
        n.courant()->close();
        vider();
        EXPECT_EQ(fins, avant + 1) << nomEcran(id);
        EXPECT_EQ(n.courant(), nullptr) << nomEcran(id);
        EXPECT_EQ(ecransVisibles(), 0) << nomEcran(id);
    }
}

TEST_F(Shell, ScreensWithoutATaskBarButtonAreUtilityWindows) {
    for (Id id : {Id::f1, Id::Choix, Id::f2, Id::fin, Id::f5, Id::f6}) {
        etat.codeDanger = "33";
        ouvrir(id);
        // Only Choix and f5 may be ordinary windows; every other screen listed must have the
        // Qt::Tool type.
        const bool barre = id == Id::Choix || id == Id::f5;
        EXPECT_EQ(ecran().windowType() == Qt::Tool, !barre) << nomEcran(id);
        EXPECT_FALSE(ecran().windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes fix each screen's size.
        EXPECT_EQ(ecran().minimumSize(), ecran().maximumSize()) << nomEcran(id);
        EXPECT_FALSE(ecran().windowIcon().isNull());
    }
    boites.vues.clear();
}

TEST_F(Shell, ColoursAndFontsFollowTheDesign) {
    // The first two values are design colours whose RGB results are pinned here. The third must
    // come from the palette passed in, as the magenta Highlight set on it shows.
    EXPECT_EQ(form::couleur(0x000080FF, QPalette()), QColor(255, 128, 0));
    EXPECT_EQ(form::couleur(0x00C00000, QPalette()), QColor(0, 0, 192));
    QPalette p;
    p.setColor(QPalette::Highlight, Qt::magenta);
    EXPECT_EQ(form::couleur(0x8000000D, p), QColor(Qt::magenta));
    ouvrir(Id::fin);
    const QFont f = ecran().label("Label2")->font();
    EXPECT_EQ(f.family(), "Arial");
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 24);
    EXPECT_TRUE(f.bold());
    // QFontInfo gives the font actually matched for Arial, so this check holds only where
    // Liberation Sans is what Arial resolves to.
    EXPECT_EQ(QFontInfo(f).family(), "Liberation Sans");
}

// The style caches its pictures of buttons and lists under the palette's key: a reopened screen
// must draw through the same palettes, or every opening adds pictures to the cache for good.
TEST_F(Shell, ReopenedScreensDrawThroughTheSamePalettes) {
    // Collects, for two buttons and two combo boxes of f5, the cache key of the palette atelier
    // returns for that widget's palette.
    auto cles = [this] {
        std::vector<qint64> c;
        for (const char* nom : {"Command1", "Command3", "Combo1", "Combo2"}) {
            auto* w = ecran().findChild<QWidget*>(nom);
            c.push_back(atelier.palette(w->palette()).cacheKey());
        }
        return c;
    };
    ouvrir(Id::f5);
    const auto premieres = cles();
    // Going to Choix and back opens f5 a second time.
    ouvrir(Id::Choix);
    ouvrir(Id::f5);
    EXPECT_EQ(cles(), premieres);
    // The plate's orange lists and the grey buttons are not drawn alike.
    EXPECT_NE(premieres[0], premieres[2]);
}

TEST(Qt, ShowsItsOwnTextsInFrench) {
    // Qt's own standard button texts must come out in French, and so must the default locale.
    QDialogButtonBox boutons(QDialogButtonBox::Cancel | QDialogButtonBox::Close | QDialogButtonBox::Yes);
    EXPECT_EQ(boutons.button(QDialogButtonBox::Cancel)->text(), "Annuler");
    EXPECT_EQ(boutons.button(QDialogButtonBox::Close)->text(), "Fermer");
    EXPECT_EQ(boutons.button(QDialogButtonBox::Yes)->text(), "&Oui");
    EXPECT_EQ(QLocale().language(), QLocale::French);
}

}  // namespace
}  // namespace veskar::test
