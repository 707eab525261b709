// The registry of screens: every row makes its screen, and every screen a table names exists.
#include "pictogrammes.h"
#include "support.h"
#include "symboles.h"

namespace veskar::test {
namespace {

class Registre : public Appli {};

TEST_F(Registre, EveryRowMakesItsScreenFromItsDescription) {
    ASSERT_GT(nombreEcrans(), 0u);
    for (const EntreeEcran& e : registre()) {
        ASSERT_NE(e.creation, nullptr) << e.nom;
        ASSERT_NE(e.exemple, nullptr) << e.nom;
        EXPECT_EQ(ecranNomme(e.nom), e.id);
        EtatCommun etat;
        e.exemple(etat);
        Contexte c{etat, nav, impression, atelier};
        const std::unique_ptr<Ecran> ecran(e.creation(e.id, c, nullptr));
        ASSERT_TRUE(ecran) << e.nom;
        EXPECT_EQ(ecran->id(), e.id);
        EXPECT_EQ(ecran->objectName().toStdString(), e.nom);
        // A description gives every screen a size and at least one control.
        EXPECT_FALSE(ecran->size().isEmpty()) << e.nom;
        EXPECT_FALSE(ecran->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()) << e.nom;
    }
}

TEST(RegistreTables, EveryScreenThatATableNamesExists) {
    std::vector<std::string_view> noms;
    for (const auto& l : tableSymboles) noms.push_back(l.ecran);
    for (const auto& l : tablePictogrammes) {
        noms.push_back(l.ecran);
        if (!l.ecranLettre.empty()) noms.push_back(l.ecranLettre);
    }
    for (const auto& l : tableLettres) {
        noms.push_back(l.ecran);
        noms.push_back(l.ecranLettre);
    }
    for (std::string_view nom : noms) EXPECT_TRUE(ecranNomme(nom)) << nom;
}

// A control or a screen looked up by a name that does not exist stops the program with the name,
// in every build, rather than hand back nothing.
TEST_F(Registre, AMissingNameStopsTheProgramWithTheName) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ouvrir(Id::f5);
    EXPECT_DEATH(ecran().bouton("Command9"), "f5 has no control named \"Command9\"");
    EXPECT_DEATH(ecran().bouton("Combo1"), "f5.Combo1 is not a QPushButton");
    EXPECT_DEATH(ecranDeTable("g99"), "no screen is named \"g99\"");
}

// An operation the navigator refuses says why in the navigation log.
TEST_F(Registre, ARefusedOpeningIsLoggedWithItsReason) {
    static QStringList journal;
    journal.clear();
    const QtMessageHandler avant = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& c, const QString& m) {
        journal << QString::fromLatin1(c.category) + ": " + m;
    });
    ouvrir(Id::CAT1);
    nav.ouvrirParDessus(Id::printCAT, {});
    nav.ouvrirParDessus(Id::printCAT, {});
    qInstallMessageHandler(avant);
    EXPECT_EQ(journal,
              QStringList{"veskar.navigation: printCAT not opened: a screen is already open over the current one"});
    nav.fermerParDessus();
}

}  // namespace
}  // namespace veskar::test
