// What a screen reader finds on every screen through Qt's accessibility layer.
#include <QAccessible>
#include <QDialogButtonBox>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QAbstractScrollArea>
#include <QPushButton>

#include "support.h"

namespace veskar::test {
namespace {

class Accessibilite : public Appli, public ::testing::WithParamInterface<Id> {};

TEST_P(Accessibilite, EveryControlAndPictureHasAName) {
    const Id id = GetParam();
    entree(id).exemple(etat);
    const Id sous = entree(id).sur;
    ouvrir(sous);
    if (sous != id) {
        nav.ouvrirParDessus(id, {});
        vider();
    }
    Ecran& e = sous != id ? *nav.parDessus() : ecran();
    ASSERT_EQ(e.id(), id);
    QAccessibleInterface* fenetre = QAccessible::queryAccessibleInterface(&e);
    ASSERT_TRUE(fenetre);
    EXPECT_FALSE(fenetre->text(QAccessible::Name).isEmpty());
    for (QWidget* w : e.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible()) continue;
        // Frames, lines and empty labels only decorate; everything else is read out.
        const auto* l = qobject_cast<QLabel*>(w);
        const bool controle = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                              qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractScrollArea*>(w) ||
                              (l && (!l->text().isEmpty() || !l->pixmap().isNull()));
        if (!controle) continue;
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        ASSERT_TRUE(i) << w->objectName().toStdString();
        EXPECT_FALSE(i->text(QAccessible::Name).trimmed().isEmpty())
            << nomEcran(id) << '.' << w->objectName().toStdString() << " has no name";
        EXPECT_EQ(i->parent()->object(), &e) << w->objectName().toStdString();
        // A list box's lines are read out one by one.
        if (qobject_cast<QAbstractItemView*>(w)) {
            for (int k = 0; k < i->childCount(); ++k) {
                if (i->child(k)->role() == QAccessible::ListItem) {
                    EXPECT_FALSE(i->child(k)->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString() << k;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ecrans, Accessibilite, ::testing::ValuesIn(tousLesEcrans()),
                         [](const ::testing::TestParamInfo<Id>& info) { return std::string(nomEcran(info.param)); });

}  // namespace
}  // namespace veskar::test
