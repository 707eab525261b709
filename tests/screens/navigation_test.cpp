// Every control that leads elsewhere, one row each, as the navigation table gives them.
#include "support.h"

namespace veskar::test {
namespace {

struct Ligne {
    Id ecran;
    const char* controle;
    std::function<void(EtatCommun&)> avant;  // the shared state the row needs
    std::function<void(Appli&)> saisie;      // picks made before the click
    const char* attendu;                     // the screen then open, "(ended)", or "box:<title>"
};

void PrintTo(const Ligne& l, std::ostream* os) { *os << nomEcran(l.ecran) << '.' << l.controle << " -> " << l.attendu; }

class TableNavigation : public Appli, public ::testing::WithParamInterface<Ligne> {
public:
    void choisirPublic(const char* l, const char* t) { choisir(l, t); }
};

TEST_P(TableNavigation, LeadsWhereTheTableSays) {
    const Ligne& l = GetParam();
    if (l.avant) l.avant(etat);
    ouvrir(l.ecran);
    ASSERT_EQ(nomCourant(), nomEcran(l.ecran));
    if (l.saisie) l.saisie(*this);
    Ecran* avant = &ecran();
    cliquer(l.controle);
    const std::string attendu = l.attendu;
    if (attendu.rfind("box:", 0) == 0) {
        ASSERT_EQ(boites.vues.size(), 1u);
        EXPECT_EQ(boites.vues[0].message.titre, attendu.substr(4));
        EXPECT_EQ(&ecran(), avant);
        return;
    }
    EXPECT_EQ(nomCourant(), attendu);
    EXPECT_EQ(ecransVisibles(), attendu == "(ended)" ? 0 : 1);
}

void code33(EtatCommun& e) { e.codeDanger = "33"; }
void depuisF5(EtatCommun& e) {
    e.codeDanger = "33";
    e.origine = 1;
}
void picks(Appli& a) { static_cast<TableNavigation&>(a).choisirPublic("Combo1", "3"); }

INSTANTIATE_TEST_SUITE_P(
    Table, TableNavigation,
    ::testing::Values(Ligne{Id::f1, "Command1", {}, {}, "Choix"}, Ligne{Id::f1, "Command2", {}, {}, "fin"},
                      Ligne{Id::f1, "Command3", {}, {}, "f2"}, Ligne{Id::f2, "cmdOK", {}, {}, "f1"},
                      Ligne{Id::Choix, "Command1", {}, {}, "f5"}, Ligne{Id::Choix, "Command5", {}, {}, "f2"},
                      Ligne{Id::Choix, "Command4", {}, {}, "fin"}, Ligne{Id::fin, "Command1", {}, {}, "(ended)"},
                      Ligne{Id::f5, "Command1", {}, picks, "f6"}, Ligne{Id::f5, "Command3", {}, {}, "Choix"},
                      Ligne{Id::f5, "Command2", {}, {}, "fin"}, Ligne{Id::f6, "Command3", depuisF5, {}, "f5"},
                      Ligne{Id::f6, "Command2", code33, {}, "Choix"}, Ligne{Id::f6, "Command6", code33, {}, "box:Ostrelis"},
                      Ligne{Id::f6, "Command1", code33, {}, "fin"}),
    [](const ::testing::TestParamInfo<Ligne>& info) {
        return std::string(nomEcran(info.param.ecran)) + "_" + info.param.controle;
    });

}  // namespace
}  // namespace veskar::test
