// The placard chooser and the thirteen meaning screens.
#include <QTest>

#include "support.h"
#include "symboles.h"

namespace veskar::test {
namespace {

using Placards = Appli;

TEST_F(Placards, EachPlacardOpensItsOwnMeaningAndOnlyThatOne) {
    // g1 is opened first only to measure the picture. It is reopened before each click because a
    // click leaves it.
    for (const auto& ligne : tableSymboles) {
        ouvrir(Id::g1);
        const QSize taille = ecran().label(ligne.image)->size();
        // Both halves of a double placard open the same screen.
        for (int x : {taille.width() / 4, taille.width() * 3 / 4}) {
            ouvrir(Id::g1);
            // Clicks fall at a quarter and three quarters of the width, at mid height. For a width
            // of 221 that gives x = 55 and x = 165.
            QTest::mouseClick(ecran().label(ligne.image), Qt::LeftButton, {}, QPoint(x, taille.height() / 2));
            vider();
            ASSERT_EQ(nomCourant(), ligne.ecran) << ligne.image;
            // sens is converted from UTF-8 using its explicit size, so the conversion does not
            // depend on a terminating zero.
            EXPECT_EQ(texte("Label2"), QString::fromUtf8(ligne.sens.data(), static_cast<qsizetype>(ligne.sens.size())));
            EXPECT_EQ(texte("Label1"), "Signification du symbole choisi :");
            EXPECT_EQ(ecran().windowTitle(), "Résultat du Symbole choisi");
        }
    }
}

TEST_F(Placards, KeysNeverChooseAPlacard) {
    ouvrir(Id::g1);
    // Pictures must never take focus, so keyboard focus can never rest on a placard.
    for (QLabel* l : ecran().findChildren<QLabel*>())
        if (l->objectName().startsWith("Image")) {
            EXPECT_EQ(l->focusPolicy(), Qt::NoFocus) << l->objectName().toStdString();
        }
    ecran().activateWindow();
    QApplication::setActiveWindow(&ecran());
    EXPECT_EQ(ecran().focusWidget()->objectName(), "retour");
    QStringList ordre;
    for (int i = 0; i < 3; ++i) {
        ordre << ecran().focusWidget()->objectName();
        QTest::keyClick(&ecran(), Qt::Key_Tab);
    }
    EXPECT_EQ(ordre, QStringList({"retour", "Command1", "quitter"}));
    // None of these keys may open a meaning screen; g1 must still be current after the events are
    // run.
    for (Qt::Key k : {Qt::Key_1, Qt::Key_A, Qt::Key_Right, Qt::Key_Down}) QTest::keyClick(&ecran(), k);
    vider();
    EXPECT_EQ(nomCourant(), "g1");
}

TEST_F(Placards, PicturesHaveTheirDesignedSizesAndTellWhatTheyMean) {
    ouvrir(Id::g1);
    const std::pair<const char*, QSize> choix[] = {
        {"Image1", {221, 110}}, {"Image2", {220, 110}},  {"Image9", {223, 110}}, {"Image5", {110, 111}},
        {"Image8", {110, 111}}, {"Image13", {110, 109}}, {"Image3", {110, 110}}};
    for (const auto& [nom, taille] : choix) {
        QLabel* l = ecran().label(nom);
        EXPECT_EQ(l->size(), taille) << nom;
        // A pixmap whose device-independent size equals its label's size is drawn without scaling.
        EXPECT_EQ(l->pixmap().deviceIndependentSize(), QSizeF(taille)) << nom;
    }
    EXPECT_EQ(ecran().label("Image4")->accessibleName(),
              "Matière comburant ou peroxyde organique (danger d'activation d'incendie)");
    // The picture on each meaning screen is checked by the size of its pixmap alone.
    const std::pair<Id, QSize> significations[] = {{Id::g20, {300, 149}},    {Id::g30, {300, 150}},
                                                   {Id::gx, {300, 148}},     {Id::g60, {174, 175}},
                                                   {Id::gchaud, {174, 172}}, {Id::gex, {174, 174}}};
    for (const auto& [id, taille] : significations) {
        ouvrir(id);
        EXPECT_EQ(ecran().label("Image1")->pixmap().deviceIndependentSize(), QSizeF(taille)) << nomEcran(id);
    }
}

TEST_F(Placards, TheButtonColumnFollowsThePicture) {
    ouvrir(Id::g20);
    // g20 and gx differ only in the height of their picture, and their Command1 sits at y 72 and y
    // 64.
    EXPECT_EQ(ecran().bouton("Command1")->geometry(), QRect(344, 72, 137, 49));
    ouvrir(Id::gx);
    EXPECT_EQ(ecran().bouton("Command1")->geometry(), QRect(344, 64, 137, 49));
    ouvrir(Id::g66);
    EXPECT_EQ(ecran().bouton("Command4")->geometry(), QRect(280, 192, 201, 49));
    EXPECT_EQ(ecran().bouton("Command3")->geometry(), QRect(280, 256, 201, 49));
}

TEST_F(Placards, OnlyTheOxidizerScreenCarriesNoIconOfItsOwn) {
    ouvrir(Id::g40);
    const QImage icone = ecran().windowIcon().pixmap(16).toImage();
    ouvrir(Id::g50);
    const QImage aucune = ecran().windowIcon().pixmap(16).toImage();
    EXPECT_NE(icone, aucune);
    // Every pixel of g50's icon must be fully transparent, and the icon must differ from g40's.
    for (int y = 0; y < aucune.height(); ++y)
        for (int x = 0; x < aucune.width(); ++x) EXPECT_EQ(qAlpha(aucune.pixel(x, y)), 0);
}

TEST_F(Placards, TheChooserAndTheMeaningsCannotBeMoved) {
    for (Id id : {Id::g1, Id::g90}) {
        ouvrir(id);
        const QPoint place = ecran().geometry().topLeft();
        // Each screen is moved by 25 pixels right and down, and events are run. Its top-left
        // corner must be back where it was.
        ecran().move(place + QPoint(25, 25));
        vider();
        EXPECT_EQ(ecran().geometry().topLeft(), place) << nomEcran(id);
    }
}

}  // namespace
}  // namespace veskar::test
