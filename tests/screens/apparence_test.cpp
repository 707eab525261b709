// What the user sees: the design's colours.
#include <QApplication>
#include <QTest>

#include "support.h"

namespace veskar::test {
namespace {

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

    b->setDown(true);
    const QImage enfonce = b->grab().toImage();
    b->setDown(false);
    EXPECT_NE(enfonce, repos);
    EXPECT_NE(enfonce.pixelColor(1, 1), repos.pixelColor(1, 1)) << "the edge sinks";
    EXPECT_EQ(enfonce.pixelColor(QPoint(8, b->height() / 2) * enfonce.devicePixelRatio()), QColor(255, 128, 128));

    ecran().activateWindow();
    QApplication::setActiveWindow(&ecran());
    ecran().bouton("Command6")->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(ecran().bouton("Command6"), Qt::Key_Backtab);
    ASSERT_TRUE(b->hasFocus());
    const QImage focus = b->grab().toImage();
    EXPECT_NE(focus, repos);
    EXPECT_EQ(focus.pixelColor(repos.rect().center()), repos.pixelColor(repos.rect().center()));
}

}  // namespace
}  // namespace veskar::test
