// What a screen reader finds on every screen through Qt's accessibility layer.
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "support.h"

namespace veskar::test {
namespace {

// Runs one test per screen id from tousLesEcrans() and checks through QAccessible what a screen
// reader gets from the window and from each visible direct child that is read or operated. The
// window and every such control must have a non-empty name. A captioned button or text label must
// be named by its caption, with its tooltip as the description. An uncaptioned control with a
// tooltip must expose that tooltip as its name or its description. A second test pins the exact
// name and description of a few named controls.
class Accessibilite : public Appli, public ::testing::WithParamInterface<Id> {};

TEST_P(Accessibilite, EveryControlAndPictureHasAName) {
    const Id id = GetParam();
    entree(id).exemple(etat);
    // When the entry's sur names another screen, that screen opens first, id is opened over it,
    // and vider() runs before anything is inspected.
    const Id sous = entree(id).sur;
    ouvrir(sous);
    if (sous != id) {
        nav.ouvrirParDessus(id, {});
        vider();
    }
    // The screen under test is the one on top when it was opened over another, otherwise the
    // current screen.
    Ecran& e = sous != id ? *nav.parDessus() : ecran();
    ASSERT_EQ(e.id(), id);
    QAccessibleInterface* fenetre = QAccessible::queryAccessibleInterface(&e);
    ASSERT_TRUE(fenetre);
    EXPECT_FALSE(fenetre->text(QAccessible::Name).isEmpty());
    for (QWidget* w : e.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible()) continue;
        // Frames, lines and empty labels only decorate; everything else is read out.
        const auto* l = qobject_cast<QLabel*>(w);
        // A label counts as a control only when it carries text or a picture; any other widget
        // type is skipped.
        const bool controle = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                              qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractScrollArea*>(w) ||
                              (l && (!l->text().isEmpty() || !l->pixmap().isNull()));
        if (!controle) continue;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        // The failure tag is the screen name, a dot, then the object name, so a failing control
        // can be found among all the screens.
        const std::string vu = std::string(nomEcran(id)) + '.' + w->objectName().toStdString();
        ASSERT_TRUE(i) << vu;
        const QString nom = i->text(QAccessible::Name);
        EXPECT_FALSE(nom.trimmed().isEmpty()) << vu << " has no name";
        // What is read is what is seen: a captioned control by its caption, its tooltip read after.
        const auto* b = qobject_cast<QAbstractButton*>(w);
        // Only buttons and text labels have a caption; a label showing a pixmap and every other
        // control type get an empty one, so only the tooltip rule applies to them.
        const QString legende = b ? b->text() : l && l->pixmap().isNull() ? l->text() : QString();
        const QString bulle = w->toolTip();
        if (!legende.isEmpty()) {
            EXPECT_EQ(nom, legende) << vu;
            if (!bulle.isEmpty()) {
                EXPECT_EQ(i->text(QAccessible::Description), bulle) << vu;
            }
        } else if (!bulle.isEmpty()) {
            // Without a caption, the tooltip may serve either as the name or as the description.
            EXPECT_TRUE(nom == bulle || i->text(QAccessible::Description) == bulle) << vu;
        }
        // Each checked control must sit directly under the screen's own accessible node.
        EXPECT_EQ(i->parent()->object(), &e) << vu;
        // A list box's lines are read out one by one.
        if (qobject_cast<QAbstractItemView*>(w)) {
            // Only children with the ListItem role must be named; any other child role is passed
            // over.
            for (int k = 0; k < i->childCount(); ++k) {
                if (i->child(k)->role() == QAccessible::ListItem) {
                    EXPECT_FALSE(i->child(k)->text(QAccessible::Name).isEmpty()) << vu << k;
                }
            }
        }
    }
}

TEST_F(Appli, ScreenReadersHearTheCaptionAndTheMeaningOfPicturesAndLists) {
    struct Cas {
        Id id;
        const char* controle;
        QString nom;
        QString description;
    };
    // Expected name and description per control; an empty description, as for E1's Command1, must
    // be exactly empty.
    const Cas cas[] = {
        {Id::f1, "Label1", "Programme  d'identification des produits dangereux", "VESKAR@OSTREL.EXAMPLE"},
        {Id::f1, "Picture1", "Deux intervenants en tenue étanche orange manipulent des fûts de produits dangereux",
         "Mail : CONTACT@OSTREL.EXAMPLE"},
        {Id::f1, "Image1", "logo de Ostrel", "logo de Ostrel"},
        {Id::f5, "Label1", "Inscrivez le code danger dans le panneau et cliquez sur \"Suite\"",
         "Mail : VESKAR@OSTREL.EXAMPLE"},
        {Id::f5, "Combo1", "premier chiffre", "premier chiffre"},
        {Id::E1, "Command1", "Flamme", ""},
        {Id::RS1, "Command1", "Suite >>", "Résultat..."},
        {Id::RS1, "Command2", "Quitter", "Quitter le programme"},
    };
    for (const auto& c : cas) {
        ouvrir(c.id);
        auto* w = ecran().findChild<QWidget*>(c.controle);
        ASSERT_TRUE(w) << c.controle;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        ASSERT_TRUE(i) << c.controle;
        EXPECT_EQ(i->text(QAccessible::Name), c.nom) << nomEcran(c.id) << '.' << c.controle;
        EXPECT_EQ(i->text(QAccessible::Description), c.description) << nomEcran(c.id) << '.' << c.controle;
    }
}

// Each instance is named after its screen, so a failure reads as
// Ecrans/Accessibilite.EveryControlAndPictureHasAName/<screen>.
INSTANTIATE_TEST_SUITE_P(Ecrans, Accessibilite, ::testing::ValuesIn(tousLesEcrans()),
                         [](const ::testing::TestParamInfo<Id>& info) { return std::string(nomEcran(info.param)); });

}  // namespace
}  // namespace veskar::test
