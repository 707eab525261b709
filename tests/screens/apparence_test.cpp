// What the user sees: the design's colours, texts shown whole and where the design breaks them,
// windows whole on the screen.
#include <QApplication>
#include <QScreen>
#include <QTest>

#include "support.h"

namespace veskar::test {
namespace {

// Checks what is drawn by grabbing widgets into images and comparing pixels: exact design colours
// on coloured controls, a flat button's pressed and focused looks, pictogram headings that keep
// their design box or grow and move up, forced line breaks on the about screen, and window
// placement inside the screen's available area. Pixel points are given in logical coordinates and
// multiplied by the image's device pixel ratio, so the checks hold on high-density screens.
// Placement::verifier holds the placement rule that both placement tests share.
QColor pixel(QWidget& w, QPoint p) {
    const QImage image = w.grab().toImage();
    return image.pixelColor(p * image.devicePixelRatio());
}

using Apparence = Appli;

TEST_F(Apparence, ColouredButtonsAndListsShowExactlyTheirDesignColour) {
    struct Cas {
        Id id;
        const char* controle;
        QColor couleur;
    };
    const QColor orange(255, 128, 0);
    const Cas cas[] = {
        {Id::Choix, "Command1", {255, 128, 128}},
        {Id::Choix, "Command3", {128, 255, 128}},
        {Id::f5, "Combo1", orange},
        {Id::onu1, "Combo4", orange},
        {Id::RS1, "Combo1", {255, 255, 192}},
        {Id::RS1, "Command1", orange},
    };
    // Each case reopens its screen, so the controls of one case cannot affect the next.
    for (const auto& c : cas) {
        ouvrir(c.id);
        auto* w = ecran().findChild<QWidget*>(c.controle);
        ASSERT_TRUE(w) << c.controle;
        // Left of the centre: the face, where no caption or arrow is drawn.
        EXPECT_EQ(pixel(*w, {8, w->height() / 2}), c.couleur) << nomEcran(c.id) << '.' << c.controle;
    }
}

TEST_F(Apparence, AFlatButtonShowsWhenItIsPressedAndWhenItHasTheKeyboardFocus) {
    ouvrir(Id::Choix);
    QPushButton* b = ecran().bouton("Command1");
    const QImage repos = b->grab().toImage();

    // The button is released again after the grab, so the focus check below starts from a button
    // at rest.
    b->setDown(true);
    const QImage enfonce = b->grab().toImage();
    b->setDown(false);
    EXPECT_NE(enfonce, repos);
    // The corner pixel must change when the button is pressed, while the face sampled on the next
    // line keeps its design colour.
    EXPECT_NE(enfonce.pixelColor(1, 1), repos.pixelColor(1, 1)) << "the edge sinks";
    EXPECT_EQ(enfonce.pixelColor(QPoint(8, b->height() / 2) * enfonce.devicePixelRatio()), QColor(255, 128, 128));

    // The window is made active so that setFocus and the Backtab key below actually move the
    // keyboard focus.
    ecran().activateWindow();
    QApplication::setActiveWindow(&ecran());
    ecran().bouton("Command6")->setFocus(Qt::MouseFocusReason);
    // Backtab from Command6 must land on Command1; the ASSERT stops the test if the tab order puts
    // another widget there.
    QTest::keyClick(ecran().bouton("Command6"), Qt::Key_Backtab);
    ASSERT_TRUE(b->hasFocus());
    const QImage focus = b->grab().toImage();
    EXPECT_NE(focus, repos);
    // Focus may change the border but not the centre: the centre pixel stays as it was at rest.
    EXPECT_EQ(focus.pixelColor(repos.rect().center()), repos.pixelColor(repos.rect().center()));
}

TEST_F(Apparence, PictogramHeadingsShowWholeAndMoveOnlyWhenTheyMust) {
    struct Cas {
        Id id;
        std::uint8_t lettre;
        QRect titre;  // the design's box
    };
    // Each QRect is x, y, width, height; choixLettre selects the heading variant of the same
    // screen.
    const Cas cas[] = {
        {Id::Einfl2, 1, {144, 32, 177, 81}}, {Id::Einfl2, 2, {144, 32, 177, 81}}, {Id::Einfl2, 3, {144, 32, 177, 81}},
        {Id::Enoci2, 1, {152, 16, 177, 89}}, {Id::Enoci2, 2, {152, 16, 177, 89}}, {Id::Etoxi2, 1, {136, 16, 193, 89}},
        {Id::Etoxi2, 2, {136, 16, 193, 89}}, {Id::Ecomb, 0, {152, 24, 177, 73}},  {Id::Epoiso, 0, {128, 16, 201, 73}},
    };
    bool deplace = false;
    for (const auto& c : cas) {
        // etat.choixLettre is set before ouvrir, which builds the screen.
        etat.choixLettre = c.lettre;
        ouvrir(c.id);
        QLabel* titre = ecran().label("Label1");
        // Label2's top is the lowest point the heading may reach.
        const int sens = ecran().label("Label2")->y();
        // besoin is the height the heading's text needs when wrapped at the design width.
        const int besoin = titre->heightForWidth(c.titre.width());
        const std::string vu = std::string(nomEcran(c.id)) + " " + std::to_string(c.lettre);
        EXPECT_EQ(titre->width(), c.titre.width()) << vu;
        EXPECT_EQ(titre->x(), c.titre.x()) << vu;
        // For example, a design height of 81 with a need of 100 gives 100; a need of 60 keeps 81.
        EXPECT_EQ(titre->height(), std::max(c.titre.height(), besoin)) << vu;
        // The heading stays at its design y unless it would then cover Label2. With y 32, height
        // 100 and Label2 at 120, it moves up to 20.
        EXPECT_EQ(titre->y(), std::min(c.titre.y(), sens - titre->height())) << vu;
        // QRect::bottom is y + height - 1, so 20 + 100 - 1 = 119 stays above 120.
        EXPECT_LE(titre->geometry().bottom(), sens) << vu;
        deplace = deplace || titre->y() != c.titre.y();
    }
    // At least one case must have moved, so the move-up branch is exercised and not just allowed.
    EXPECT_TRUE(deplace) << "a heading that cannot grow downwards moves up";
}

// The design starts the second text of these labels on a new line with a run of spaces.
TEST_F(Apparence, TheAboutScreenStartsItsSecondTextsOnANewLine) {
    ouvrir(Id::f2);
    for (const auto& [nom, premier] : {std::pair{"lblDescription", "Descriptif de l'application :"},
                                       std::pair{"lblDisclaimer", "AVERTISSEMENT :"}}) {
        QLabel* l = ecran().label(nom);
        const QImage image = l->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QFontMetrics fm(l->font());
        // The top-right pixel is taken as the background colour; ink is any pixel that differs
        // from it.
        const QColor fond = image.pixelColor(image.width() - 1, 0);
        // Scans a logical rectangle pixel by pixel, mapping each point to device pixels, and stops
        // at the first ink pixel found.
        auto encre = [&](QRect zone) {
            for (int y = zone.top(); y <= zone.bottom(); ++y)
                for (int x = zone.left(); x <= zone.right(); ++x)
                    if (image.pixelColor(QPointF(QPointF(x, y) * ratio).toPoint()) != fond) return true;
            return false;
        };
        const int ligne = fm.lineSpacing();
        EXPECT_TRUE(encre({0, 0, fm.horizontalAdvance(premier), ligne})) << nom;
        // The scanned band runs from 2 px after the first text to 2 px short of the label's right
        // edge, so the first text's own glyphs are not counted.
        EXPECT_FALSE(
            encre({fm.horizontalAdvance(premier) + 2, 0, l->width() - fm.horizontalAdvance(premier) - 3, ligne}))
            << nom << ": nothing follows the first text on its line";
        // The second line must start with ink, within the width of "Ce".
        EXPECT_TRUE(encre({0, ligne, fm.horizontalAdvance("Ce"), ligne})) << nom;
    }
}

// A window stands at its design place when its frame fits the screen's available area, and is
// otherwise moved just enough; on an axis where it is larger than the area, at the area's start.
class Placement : public Appli {
protected:
    static void verifier(const QWidget& w, QPoint voulu, const std::string& vu) {
        const QRect zone = w.screen()->availableGeometry();
        const QRect cadre = w.frameGeometry();
        // The frame is shifted by the same amount that would bring the client area's top-left to
        // voulu. For example, frame at (100,70), client at (108,100), voulu (156,129): the shift
        // is (48,29), so the frame goes to (148,99).
        const QRect cadreVoulu = cadre.translated(voulu - w.geometry().topLeft());
        if (zone.contains(cadreVoulu)) {
            EXPECT_EQ(w.geometry().topLeft(), voulu) << vu;
            return;
        }
        const auto axe = [&](int debut, int fin, int debutVoulu, int finVoulu, int zoneDebut, int zoneFin) {
            // Per axis: an extent larger than the area, or a start before the area, must begin at
            // the area's start; otherwise an end past the area's end must end exactly there. For
            // example, a 200 px window wanted at 1800 on an area 0..1919 must end at 1919.
            if (fin - debut > zoneFin - zoneDebut || debutVoulu < zoneDebut)
                EXPECT_EQ(debut, zoneDebut) << vu;
            else if (finVoulu > zoneFin)
                EXPECT_EQ(fin, zoneFin) << vu;
            else
                EXPECT_EQ(debut, debutVoulu) << vu;
        };
        axe(cadre.left(), cadre.right(), cadreVoulu.left(), cadreVoulu.right(), zone.left(), zone.right());
        axe(cadre.top(), cadre.bottom(), cadreVoulu.top(), cadreVoulu.bottom(), zone.top(), zone.bottom());
    }
};

TEST_F(Placement, EveryScreenStaysWholeOnTheScreen) {
    // These three screens have fixed design places; every other screen is wanted at the centre of
    // the primary screen.
    const std::pair<Id, QPoint> fixes[] = {{Id::f2, {156, 129}}, {Id::f6, {262, 227}}, {Id::RS2, {275, 201}}};
    // Iterates over every id from 0 to RS2 by casting integers, so it relies on the order of the
    // Id enumeration.
    for (int i = 0; i <= static_cast<int>(Id::RS2); ++i) {
        const Id id = static_cast<Id>(i);
        if (id == Id::printCAT) continue;  // opened over the sheet: the next test
        // The same state is set before each screen opens; onu3 alone gets numero 4.
        etat.codeDanger = "33";
        etat.numero = id == Id::onu3 ? 4 : 1203;
        etat.choixLettre = 1;
        ouvrir(id);
        ASSERT_EQ(ecran().id(), id);
        const QSize taille = ecran().size();
        // The centre is taken from the full primary screen geometry rather than its available
        // area, so screens near the taskbar take the moved-inside path of verifier.
        QPoint voulu =
            QGuiApplication::primaryScreen()->geometry().center() - QPoint(taille.width() / 2, taille.height() / 2);
        for (const auto& [fixe, place] : fixes)
            if (fixe == id) voulu = place;
        verifier(ecran(), voulu, std::string(nomEcran(id)));
    }
}

TEST_F(Placement, ThePrintedPageIsCentredOverTheSheetAndStaysWholeWhereverTheSheetIs) {
    // One printer entry is installed before CAT1 opens.
    impression.installees = {{"atelier", 1}};
    etat.codeDanger = "33";
    ouvrir(Id::CAT1);
    const QRect zone = ecran().screen()->availableGeometry();
    // The sheet is tried where it first opened, at the top-left of the available area, and pushed
    // against its bottom-right corner.
    const QPoint coins[] = {
        ecran().frameGeometry().topLeft(), zone.topLeft(),
        zone.bottomRight() - QPoint(ecran().frameGeometry().width(), ecran().frameGeometry().height())};
    for (const QPoint& coin : coins) {
        ecran().move(coin);
        vider();
        cliquer("Command3");
        ASSERT_TRUE(nav.parDessus());
        const Ecran& page = *nav.parDessus();
        // The printed page is wanted centred on the sheet's client area, wherever the sheet
        // stands.
        const QPoint voulu = ecran().geometry().center() - QPoint(page.width() / 2, page.height() / 2);
        verifier(page, voulu, "printCAT over CAT1 at " + std::to_string(coin.x()) + "," + std::to_string(coin.y()));
        // The page is closed before the next corner, so each corner opens a fresh page.
        nav.fermerParDessus();
        vider();
    }
}

}  // namespace
}  // namespace veskar::test
