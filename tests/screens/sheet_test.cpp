// The emergency sheet and its printed page, with a printing service under the test's control.
#include <QApplication>
#include <QTest>

#include "support.h"

namespace veskar::test {
namespace {

// Adds to Appli the steps the sheet tests share; impression keeps whatever an earlier step set
// unless ouvrirPage or the test itself resets it.
class Fiche : public Appli {
protected:
    // Sets the code, the X flag and origine in the shared state, opens f6 and reaches CAT1 through
    // Command4. The ASSERT at the end sits in a helper, so on failure it returns only from this
    // helper and the calling test goes on.
    void ouvrirFiche(const char* code, std::uint8_t x) {
        etat.codeDanger = code;
        etat.presenceX = x;
        etat.origine = 1;
        ouvrir(Id::f6);
        // Boxes raised while f6 opened are dropped, so boites.vues afterwards holds only those
        // shown from Command4 on.
        boites.vues.clear();
        cliquer("Command4");
        ASSERT_EQ(nomCourant(), "CAT1");
    }
    // The screen the navigator keeps over the current one. When there is none, it throws instead
    // of dereferencing null, and gtest reports the throw as a failure of the test.
    Ecran& page() const {
        if (!nav.parDessus()) throw std::runtime_error("the printed page is not open");
        return *nav.parDessus();
    }
    // True only when all three buttons of the sheet are visible: printing hides them and closing
    // the page brings them back.
    bool boutonsDeLaFiche() const {
        return ecran().bouton("Command1")->isVisible() && ecran().bouton("Command2")->isVisible() &&
               ecran().bouton("Command3")->isVisible();
    }
    // Clicks Command3 of the sheet; vider then lets the click's posted events and deferred
    // deletions run before the test looks at the page.
    void imprimer() {
        QTest::mouseClick(ecran().bouton("Command3"), Qt::LeftButton);
        vider();
    }
    // The printed page of the sheet of 33, after a print that succeeded or failed.
    void ouvrirPage(bool enPanne) {
        // A fresh recorder on each call, since loops call this again and again; no page, choice or
        // failure flag of an earlier round remains.
        impression = ImpressionEnregistree{};
        impression.installees = {{"atelier", 1}};
        // With enPanne, the recorder's imprimer returns Echec and keeps no page; otherwise the
        // page prints on atelier, the one printer, whose setting is 1.
        impression.imprimanteEnPanne = enPanne;
        ouvrirFiche("33", 0);
        imprimer();
    }
};

// With presenceX at 1, code 423 is both shown and stored in ficheCode as X423, with the X in
// front.
TEST_F(Fiche, ShowsTheSheetOfTheNumberWithTheXRule) {
    ouvrirFiche("423", 1);
    EXPECT_EQ(ecran().windowTitle(), "Informations relatives au code danger");
    EXPECT_EQ(texte("Label1"), "X423");
    EXPECT_EQ(texte("Label2"), "Inflammable");
    EXPECT_EQ(texte("Label4"), "Formation de Gaz inflammables au contact de l'eau");
    EXPECT_EQ(texte("Label7"), "Eau interdite");
    EXPECT_EQ(texte("Label9"),
              "Si le réservoir fuit, ne pas arroser ; Recueillir le produit dans un récipient propre et sec ; "
              "Recouvrir de sable sec ; Pas de rejet à l'égout ou à la rivière ; Signaler pollution des eaux et des "
              "sols");
    EXPECT_EQ(texte("Label16"), "Conduite à tenir : ");
    EXPECT_EQ(ecran().label("Label10")->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(etat.ficheCode, "X423");
}

// The expected text shows the complement joined to the conduct text with no space between them, as
// in solsPulvériser.
TEST_F(Fiche, TheConductTextIsFollowedByItsComplement) {
    ouvrirFiche("63", 0);
    EXPECT_TRUE(texte("Label9").endsWith(
        "Signaler pollution des eaux et des solsPulvériser de l'eau pour abattre les vapeurs"));
    // A second opening in the same test: ouvrirFiche clears the boxes again, so the empty check
    // below covers 21 alone.
    ouvrirFiche("21", 0);
    EXPECT_EQ(texte("Label1"), "21");
    EXPECT_EQ(texte("Label9"), "Néant");
    EXPECT_TRUE(boites.vues.empty()) << "an unknown sheet is no error";
}

// Reaching the sheet of 203 raises no box, since the count below is one; going back to f6 with
// Command2 then shows exactly one warning, and f6's Label1 keeps 203.
TEST_F(Fiche, RetourComputesTheMeaningAgainAndWarnsAgainForAnUnknownNumber) {
    ouvrirFiche("203", 0);
    cliquer("Command2");
    ASSERT_EQ(nomCourant(), "f6");
    ASSERT_EQ(boites.vues.size(), 1u);
    EXPECT_EQ(boites.vues[0].message.texte, "Ce Code Danger n'existe pas ou est chimiquement irréalisable !!!");
    EXPECT_EQ(texte("Label1"), "203");
}

TEST_F(Fiche, PrintingHidesTheButtonsPrintsOnePageAndShowsItUntilAClick) {
    // Two printers, bureau with setting 0 and atelier with setting 1, and the page goes to
    // atelier. In the last-printer test below, of the settings tried only 1 lets a printer be
    // chosen.
    impression.installees = {{"bureau", 0}, {"atelier", 1}};
    ouvrirFiche("33", 0);
    imprimer();
    ASSERT_TRUE(nav.parDessus());
    // The page stands over CAT1 without replacing it, so CAT1 stays the current screen.
    EXPECT_EQ(nomCourant(), "CAT1");
    EXPECT_EQ(page().windowTitle(), "Cliquer sur la fenêtre pour la fermer.");
    EXPECT_TRUE(page().isVisible());
    EXPECT_EQ(page().windowModality(), Qt::WindowModal);
    EXPECT_FALSE(boutonsDeLaFiche());
    ASSERT_EQ(impression.pages.size(), 1u);
    EXPECT_EQ(impression.pages[0].first, "atelier");
    EXPECT_EQ(impression.pages[0].second.deviceIndependentSize(), QSizeF(608, 594));
    EXPECT_TRUE(boites.vues.empty());
    // Shown for viewing: the close button in place of the right-hand logo and address.
    EXPECT_TRUE(page().bouton("Command1")->isVisible());
    EXPECT_FALSE(page().label("Image2")->isVisible());
    EXPECT_FALSE(page().label("Label21")->isVisible());
    EXPECT_EQ(page().label("Label9")->text(), texte("Label9"));
    EXPECT_EQ(page().label("Label19")->text(), "Email : contact@ostrel.example");

    // A click near the page's bottom edge, on no named part, is enough to close it; afterwards
    // CAT1 is the only screen left shown.
    QTest::mouseClick(&page(), Qt::LeftButton, {}, QPoint(300, 590));
    vider();
    EXPECT_EQ(nav.parDessus(), nullptr);
    EXPECT_EQ(nomCourant(), "CAT1");
    EXPECT_TRUE(boutonsDeLaFiche());
    EXPECT_EQ(ecransVisibles(), 1);
}

// The image recorded for the printer is scaled to the shown page's size, so the geometries of the
// page's widgets can serve as pixel coordinates in it.
TEST_F(Fiche, ThePrintedImageIsThePageLaidOutForPrinting) {
    impression.installees = {{"atelier", 1}};
    ouvrirFiche("423", 1);
    imprimer();
    ASSERT_EQ(impression.pages.size(), 1u);
    const QImage image = impression.pages[0].second.scaled(page().size());
    // The right-hand logo is on it (no close button there), and the plate is orange.
    const QRect logoDroit = page().label("Image2")->geometry();
    // Counts the pixels in Image2's rectangle that are strongly blue and weakly red. More than 200
    // of them means a logo was drawn there on the printed image, although Image2 is hidden on the
    // shown page.
    int bleus = 0;
    for (int y = logoDroit.top(); y <= logoDroit.bottom(); ++y)
        for (int x = logoDroit.left(); x <= logoDroit.right(); ++x)
            bleus += qBlue(image.pixel(x, y)) > 150 && qRed(image.pixel(x, y)) < 120;
    EXPECT_GT(bleus, 200);
    EXPECT_EQ(QColor(image.pixel(page().findChild<QWidget*>("Shape1")->geometry().center() + QPoint(0, 10))),
              QColor(255, 128, 0));
}

// Two prints from the same sheet, with the page shut by its close box in between, must give equal
// images and must not end the program.
TEST_F(Fiche, TwoPrintsInARowPrintTwoIdenticalPages) {
    impression.installees = {{"atelier", 1}};
    ouvrirFiche("889", 0);
    for (int i = 0; i < 2; ++i) {
        imprimer();
        page().close();
        vider();
    }
    ASSERT_EQ(impression.pages.size(), 2u);
    EXPECT_EQ(impression.pages[0].second, impression.pages[1].second);
    EXPECT_EQ(nomCourant(), "CAT1");
    EXPECT_EQ(fins, 0) << "the page's close box returns to the sheet";
    EXPECT_TRUE(boutonsDeLaFiche());
}

TEST_F(Fiche, TheLastQualifyingPrinterIsUsedAndWithNoneTheSystemsStays) {
    // Each case lists the installed printers with their settings, the names choisir must receive
    // in order, and the printer the recorded page names.
    struct Cas {
        std::vector<std::pair<std::string, int>> installees;
        std::vector<std::string> choisies;
        std::string utilisee;
    };
    // In case one, A and C have setting 1, so both are chosen in turn and C, chosen last, prints.
    // In case two, no printer has setting 1, so nothing is chosen and the page keeps the
    // recorder's starting name, defaut.
    const Cas cas[] = {
        {{{"A", 1}, {"B", 0}, {"C", 1}}, {"A", "C"}, "C"},
        {{{"A", 0}, {"B", 2}}, {}, "defaut"},
        {{{"A", 1}}, {"A"}, "A"},
    };
    for (const auto& c : cas) {
        // The reset empties choisies and puts courante back to defaut for each case.
        impression = ImpressionEnregistree{};
        impression.installees = c.installees;
        ouvrirFiche("33", 0);
        imprimer();
        EXPECT_EQ(impression.choisies, c.choisies);
        ASSERT_EQ(impression.pages.size(), 1u);
        EXPECT_EQ(impression.pages[0].first, c.utilisee);
        // Closes the page straight through the navigator, so the next ouvrirFiche starts with no
        // page open.
        nav.fermerParDessus();
        vider();
    }
}

TEST_F(Fiche, AFailedPrintSaysSoAndShowsThePageAsLaidOutForPrinting) {
    // Two ways to fail: the printer list cannot be read (imprimantes returns nothing), or the
    // printer rejects the page (imprimer returns Echec). Each round sets exactly one of the two
    // flags.
    for (bool listeEnPanne : {false, true}) {
        impression = ImpressionEnregistree{};
        impression.installees = {{"atelier", 1}};
        impression.imprimanteEnPanne = !listeEnPanne;
        impression.listeEnPanne = listeEnPanne;
        ouvrirFiche("423", 1);
        // A copy of the shared state, to show that the failed print leaves ficheExtinction and
        // ficheConduite as they were.
        const EtatCommun avant = etat;
        imprimer();
        ASSERT_EQ(boites.vues.size(), 1u);
        EXPECT_EQ(boites.vues[0].message, (Message{"Impossible d'imprimer", "Veskar", Icone::Aucune}));
        // dessus names the last visible screen at the moment the box was recorded, so CAT1 rather
        // than the page shows the page was not shown yet.
        EXPECT_EQ(boites.vues[0].dessus, "CAT1") << "the box comes before the page is visible";
        ASSERT_TRUE(nav.parDessus());
        EXPECT_TRUE(page().isVisible());
        // Laid out for printing: no close button, and Image2 and Label21 visible where it would
        // stand.
        EXPECT_FALSE(page().bouton("Command1")->isVisible());
        EXPECT_TRUE(page().label("Image2")->isVisible());
        EXPECT_TRUE(page().label("Label21")->isVisible());
        EXPECT_EQ(etat.ficheExtinction, avant.ficheExtinction);
        EXPECT_EQ(etat.ficheConduite, avant.ficheConduite);
        EXPECT_EQ(etat.ficheCode, "X423");
        EXPECT_TRUE(impression.pages.empty());
        QTest::mouseClick(page().label("Label5"), Qt::LeftButton);
        vider();
        EXPECT_EQ(nav.parDessus(), nullptr);
        EXPECT_TRUE(boutonsDeLaFiche());
    }
}

// While paused, the recorder keeps the page and returns EnAttente, and the user gets an
// information box instead of the failure box.
TEST_F(Fiche, APausedPrinterKeepsThePageAndTheUserIsToldItWillPrintWhenItResumes) {
    impression.installees = {{"atelier", 1}};
    impression.imprimanteEnPause = true;
    ouvrirFiche("423", 1);
    imprimer();
    ASSERT_EQ(impression.pages.size(), 1u);
    ASSERT_EQ(boites.vues.size(), 1u);
    EXPECT_EQ(boites.vues[0].message,
              (Message{"L'imprimante est en pause : la page sera imprimée dès qu'elle reprendra.", "Veskar",
                       Icone::Information}));
    EXPECT_EQ(boites.vues[0].dessus, "CAT1") << "the box comes before the page is visible";
    ASSERT_TRUE(nav.parDessus());
    EXPECT_TRUE(page().isVisible());
    // Shown for viewing, as after a print: the page is on its way.
    EXPECT_TRUE(page().bouton("Command1")->isVisible());
    EXPECT_FALSE(page().label("Image2")->isVisible());
    EXPECT_FALSE(page().label("Label21")->isVisible());
    QTest::mouseClick(page().label("Label5"), Qt::LeftButton);
    vider();
    EXPECT_EQ(nav.parDessus(), nullptr);
    EXPECT_TRUE(boutonsDeLaFiche());
}

// Three keys for each outcome of printing, six rounds in all, each on a freshly printed page;
// Command1 shows only after a print that succeeded.
TEST_F(Fiche, EscapeAndEnterCloseThePageAsAClickDoesEvenAfterAFailedPrint) {
    for (bool enPanne : {true, false})
        for (Qt::Key touche : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            ouvrirPage(enPanne);
            ASSERT_TRUE(nav.parDessus());
            EXPECT_EQ(page().bouton("Command1")->isVisible(), !enPanne);
            QTest::keyClick(&page(), touche);
            vider();
            EXPECT_EQ(nav.parDessus(), nullptr) << touche << (enPanne ? " after a failed print" : "");
            EXPECT_EQ(nomCourant(), "CAT1");
            EXPECT_TRUE(boutonsDeLaFiche());
        }
}

TEST_F(Fiche, TheTitleOfThePageIsNotHiddenByItsCloseButton) {
    for (bool enPanne : {false, true}) {
        ouvrirPage(enPanne);
        ASSERT_TRUE(nav.parDessus());
        QLabel* titre = page().label("Label17");
        // The label's content area, moved from the label's own coordinates into its parent's, the
        // ones geometry() uses.
        const QRect zone = titre->contentsRect().translated(titre->pos());
        // The box that the wrapped, centred title takes inside that area. Its height must not
        // exceed the area's, or the last lines would be cut.
        const QRect texte = QFontMetrics(titre->font())
                                .boundingRect(zone, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, titre->text());
        EXPECT_LE(texte.height(), zone.height()) << "the title shows whole";
        if (enPanne) {
            EXPECT_EQ(zone, titre->geometry()) << "the page as laid out for printing keeps the title's box";
        } else {
            // After a successful print, the drawn text must keep clear of Command1 while the label
            // keeps the centre of its box.
            EXPECT_FALSE(texte.intersects(page().bouton("Command1")->geometry()));
            EXPECT_EQ(zone.center().x(), titre->geometry().center().x()) << "centred as on the printed page";
        }
        nav.fermerParDessus();
        vider();
    }
}

TEST_F(Fiche, AClickOnAnyPartOfThePageClosesIt) {
    impression.installees = {{"atelier", 1}};
    ouvrirFiche("33", 0);
    const char* parties[] = {"Command1", "Image1",  "Label1",  "Label9", "Label17",
                             "Label18",  "Label19", "Label20", "Shape1"};
    for (const char* partie : parties) {
        // The page is printed again each round, because each click closes it.
        imprimer();
        ASSERT_TRUE(nav.parDessus()) << partie;
        QWidget* w = page().findChild<QWidget*>(partie);
        ASSERT_TRUE(w) << partie;
        // A part that lets mouse events through is clicked at its centre on the page itself, the
        // widget that gets a click made there.
        if (w->testAttribute(Qt::WA_TransparentForMouseEvents))
            QTest::mouseClick(&page(), Qt::LeftButton, {}, w->geometry().center());
        else
            QTest::mouseClick(w, Qt::LeftButton);
        vider();
        EXPECT_EQ(nav.parDessus(), nullptr) << partie;
        EXPECT_EQ(nomCourant(), "CAT1");
    }
}

}  // namespace
}  // namespace veskar::test
