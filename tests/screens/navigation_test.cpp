// Every control that leads elsewhere, one row each, as the navigation table gives them.
#include "support.h"

namespace veskar::test {
namespace {

// One row of the navigation table. The test runs avant on the shared state before opening ecran,
// runs saisie on the open screen, clicks controle and compares the outcome with attendu. Either
// function may be left empty, and it is then skipped.
struct Ligne {
    Id ecran;
    const char* controle;
    std::function<void(EtatCommun&)> avant;  // the shared state the row needs
    std::function<void(Appli&)> saisie;      // picks made before the click
    // The test also accepts an "over:<name>" value: the named screen must be on top while the
    // clicked screen stays current.
    const char* attendu;                     // the screen then open, "(ended)", or "box:<title>"
};

// googletest finds this overload by argument-dependent lookup and uses it to print a failing row
// as "screen.control -> expected" instead of raw bytes.
void PrintTo(const Ligne& l, std::ostream* os) { *os << nomEcran(l.ecran) << '.' << l.controle << " -> " << l.attendu; }

// The row functions receive only an Appli&. They reach choisir, cocher and saisir through these
// public wrappers after a static_cast. The cast holds because the test always passes *this, which
// is a TableNavigation.
class TableNavigation : public Appli, public ::testing::WithParamInterface<Ligne> {
public:
    void choisirPublic(const char* l, const char* t) { choisir(l, t); }
    void cocherPublic(const char* o) { cocher(o); }
    void saisirPublic(const char* c, const char* t) { saisir(c, t); }
    // findText returns -1 when the text is absent. "3" is picked when Combo1 lists it and "R"
    // otherwise, so one helper serves both f5 and RS1.
    void premierChoix() { choisir("Combo1", ecran().liste("Combo1")->findText("3") >= 0 ? "3" : "R"); }
};

TEST_P(TableNavigation, LeadsWhereTheTableSays) {
    const Ligne& l = GetParam();
    // The state is set before ouvrir and the picks are made after it. The screen therefore opens
    // with the row's state, and the picks land on the screen just opened.
    if (l.avant) l.avant(etat);
    ouvrir(l.ecran);
    // ASSERT ends this row at once if the wrong screen opened, so the click is never made on an
    // unexpected screen.
    ASSERT_EQ(nomCourant(), nomEcran(l.ecran));
    if (l.saisie) l.saisie(*this);
    // The screen's address is kept so the box and overlay cases can prove the click left this same
    // screen current rather than replacing it.
    Ecran* avant = &ecran();
    cliquer(l.controle);
    const std::string attendu = l.attendu;
    // rfind with position 0 only tries a match at the start, so this is a prefix test. For
    // "box:Ostrelis", substr(4) leaves "Ostrelis" as the expected title.
    if (attendu.rfind("box:", 0) == 0) {
        ASSERT_EQ(boites.vues.size(), 1u);
        EXPECT_EQ(boites.vues[0].message.titre, attendu.substr(4));
        EXPECT_EQ(&ecran(), avant);
        return;
    }
    // For "over:printCAT", substr(5) gives "printCAT". That screen must be on top, and two screens
    // must be visible.
    if (attendu.rfind("over:", 0) == 0) {
        ASSERT_TRUE(nav.parDessus());
        EXPECT_EQ(nomEcran(nav.parDessus()->id()), attendu.substr(5));
        EXPECT_EQ(&ecran(), avant);
        EXPECT_EQ(ecransVisibles(), 2);
        return;
    }
    EXPECT_EQ(nomCourant(), attendu);
    // "(ended)" means no screen is left visible. Any other expected name means exactly one.
    EXPECT_EQ(ecransVisibles(), attendu == "(ended)" ? 0 : 1);
}

void code33(EtatCommun& e) { e.codeDanger = "33"; }
// origine decides where f6's Command3 goes back to. With origine 1 the table expects f5, and with
// origine 2 (see depuisOnu2) it expects onu2.
void depuisF5(EtatCommun& e) {
    e.codeDanger = "33";
    e.origine = 1;
}
void depuisOnu2(EtatCommun& e) {
    e.codeDanger = "423";
    e.origine = 2;
    e.numero = 1428;
}
void numero1428(EtatCommun& e) { e.numero = 1428; }
void numero4(EtatCommun& e) { e.numero = 4; }
// The first list of f5 takes "3"; that of RS1 takes "R".
void picks(Appli& a) { static_cast<TableNavigation&>(a).premierChoix(); }
// onu1's Command1 is expected to reach onu2 only after "1" is picked in each of the four lists.
void picksOnu(Appli& a) {
    for (const char* l : {"Combo1", "Combo2", "Combo3", "Combo4"})
        static_cast<TableNavigation&>(a).choisirPublic(l, "1");
}

// Rows become tests in this order. Each test name starts with the row's index, so a row inserted
// in the middle renames every later test.
std::vector<Ligne> lignes() {
    std::vector<Ligne> l{Ligne{Id::f1, "Command1", {}, {}, "Choix"},
                         Ligne{Id::f1, "Command2", {}, {}, "fin"},
                         Ligne{Id::f1, "Command3", {}, {}, "f2"},
                         Ligne{Id::f2, "cmdOK", {}, {}, "f1"},
                         Ligne{Id::Choix, "Command1", {}, {}, "f5"},
                         Ligne{Id::Choix, "Command5", {}, {}, "f2"},
                         Ligne{Id::Choix, "Command4", {}, {}, "fin"},
                         Ligne{Id::fin, "Command1", {}, {}, "(ended)"},
                         Ligne{Id::f5, "Command1", {}, picks, "f6"},
                         Ligne{Id::f5, "Command3", {}, {}, "Choix"},
                         Ligne{Id::f5, "Command2", {}, {}, "fin"},
                         Ligne{Id::f6, "Command3", depuisF5, {}, "f5"},
                         Ligne{Id::f6, "Command2", code33, {}, "Choix"},
                         Ligne{Id::f6, "Command6", code33, {}, "box:Ostrelis"},
                         Ligne{Id::f6, "Command1", code33, {}, "fin"},
                         Ligne{Id::f6, "Command3", depuisOnu2, {}, "onu2"},
                         Ligne{Id::Choix, "Command6", {}, {}, "onu1"},
                         Ligne{Id::onu1, "Command1", {}, picksOnu, "onu2"},
                         Ligne{Id::onu1, "Command3", {}, {}, "Choix"},
                         Ligne{Id::onu1, "Command2", {}, {}, "fin"},
                         Ligne{Id::onu2, "Command3", numero1428, {}, "f6"},
                         Ligne{Id::onu2, "Command2", numero1428, {}, "Choix"},
                         Ligne{Id::onu2, "Command6", numero1428, {}, "box:Ostrelis"},
                         Ligne{Id::onu2, "Command1", numero1428, {}, "fin"},
                         Ligne{Id::onu3, "Command2", numero4, {}, "Choix"},
                         Ligne{Id::onu3, "Command6", numero4, {}, "box:Ostrelis"},
                         Ligne{Id::onu3, "Command1", numero4, {}, "fin"},
                         Ligne{Id::f6, "Command4", code33, {}, "CAT1"},
                         Ligne{Id::CAT1, "Command2", depuisF5, {}, "f6"},
                         Ligne{Id::CAT1, "Command1", code33, {}, "fin"},
                         Ligne{Id::CAT1, "Command3", code33, {}, "over:printCAT"},
                         Ligne{Id::Choix, "Command2", {}, {}, "g1"},
                         Ligne{Id::g1, "Command1", {}, {}, "f5"},
                         Ligne{Id::g1, "retour", {}, {}, "Choix"},
                         Ligne{Id::g1, "quitter", {}, {}, "fin"}};
    // These thirteen placard meaning screens share the same four buttons: Command1 goes to g1,
    // Command2 to f5, Command4 shows the box "Ostrel" and Command3 goes to fin. That adds 52 rows.
    for (Id id : {Id::g20, Id::g30, Id::g40, Id::g50, Id::g60, Id::g66, Id::g80, Id::g90, Id::gchaud, Id::gex,
                  Id::gradio, Id::gx, Id::gx333}) {
        l.push_back({id, "Command1", {}, {}, "g1"});
        l.push_back({id, "Command2", {}, {}, "f5"});
        l.push_back({id, "Command4", {}, {}, "box:Ostrel"});
        l.push_back({id, "Command3", {}, {}, "fin"});
    }
    // The option pointer is captured by value. It points to a string literal, which outlives the
    // returned function.
    auto lettre = [](const char* option) {
        return [option](Appli& a) { static_cast<TableNavigation&>(a).cocherPublic(option); };
    };
    // Each letter screen's Command2 row checks an option first. Without a letter, Command2 leaves
    // the screen in place (see pictograms_test).
    l.insert(l.end(), {{Id::Choix, "Command3", {}, {}, "E1"},
                       {Id::Choix, "Command7", {}, {}, "RS1"},
                       {Id::E1, "Command9", {}, {}, "Choix"},
                       {Id::E1, "Command10", {}, {}, "fin"},
                       {Id::E1, "Command1", {}, {}, "Einfl1"},
                       {Id::E1, "Command8", {}, {}, "Epoiso"},
                       {Id::Einfl1, "Command2", {}, lettre("Option3"), "Einfl2"},
                       {Id::Einfl1, "Command1", {}, {}, "E1"},
                       {Id::Enoci1, "Command2", {}, lettre("Option1"), "Enoci2"},
                       {Id::Enoci1, "Command1", {}, {}, "E1"},
                       {Id::Etoxi1, "Command2", {}, lettre("Option2"), "Etoxi2"},
                       {Id::Etoxi1, "Command1", {}, {}, "E1"},
                       {Id::RS1, "Command1", {}, picks, "RS2"},
                       {Id::RS1, "Command3", {}, {}, "Choix"},
                       {Id::RS1, "Command2", {}, {}, "fin"},
                       {Id::RS2, "Command1", {}, {}, "RS1"},
                       {Id::RS2, "Command3", {}, {}, "Choix"},
                       {Id::RS2, "Command2", {}, {}, "fin"},
                       {Id::Choix, "Command8", {}, {}, "nom1"},
                       {Id::Choix, "Command11", {}, {}, "sources"},
                       {Id::nom1, "Command1", {}, {}, "Choix"},
                       {Id::nom1, "Command2", {}, {}, "fin"},
                       {Id::sources, "Command1", {}, {}, "Choix"},
                       {Id::sources, "Command2", {}, {}, "fin"}});
    // Types the given text into Text1 before the click. With "33", decode's Command1 is expected
    // to open CAT1.
    auto code = [](const char* saisie) {
        return [saisie](Appli& a) { static_cast<TableNavigation&>(a).saisirPublic("Text1", saisie); };
    };
    l.insert(l.end(), {{Id::Choix, "Command9", {}, {}, "decode"},
                       {Id::decode, "Command1", {}, code("33"), "CAT1"},
                       {Id::decode, "Command2", {}, {}, "Choix"},
                       {Id::decode, "Command3", {}, {}, "fin"}});
    // The state comes from the example that entree(id) supplies for that screen, so serie2 and
    // serie3 open with their own example data.
    auto exemple = [](Id id) { return [id](EtatCommun& e) { entree(id).exemple(e); }; };
    l.insert(l.end(), {{Id::Choix, "Command10", {}, {}, "serie1"},
                       {Id::serie1, "Command1", {}, {}, "serie2"},
                       {Id::serie1, "Command3", {}, {}, "Choix"},
                       {Id::serie1, "Command4", {}, {}, "fin"},
                       {Id::serie2, "Command5", exemple(Id::serie2), {}, "serie1"},
                       {Id::serie2, "Command6", exemple(Id::serie2), {}, "fin"},
                       {Id::serie3, "Command1", exemple(Id::serie3), {}, "serie2"},
                       {Id::serie3, "Command2", exemple(Id::serie3), {}, "serie1"},
                       {Id::serie3, "Command3", exemple(Id::serie3), {}, "Choix"},
                       {Id::serie3, "Command4", exemple(Id::serie3), {}, "fin"}});
    // Each of these eight result screens gets three rows that set choixLettre to 1 before opening:
    // back to E1, to Choix, and to fin.
    for (Id id : {Id::Einfl2, Id::Enoci2, Id::Etoxi2, Id::Ecomb, Id::Eexplo, Id::Ecorro, Id::Ebact, Id::Epoiso}) {
        auto choix1 = [](EtatCommun& e) { e.choixLettre = 1; };
        l.push_back({id, "Command1", choix1, {}, "E1"});
        l.push_back({id, "Command2", choix1, {}, "Choix"});
        l.push_back({id, "Command3", choix1, {}, "fin"});
    }
    return l;
}

// The same screen and control can appear twice with different states (f6 Command3 does), so the
// index is needed to keep test names unique.
INSTANTIATE_TEST_SUITE_P(Table, TableNavigation, ::testing::ValuesIn(lignes()),
                         [](const ::testing::TestParamInfo<Ligne>& info) {
                             return std::to_string(info.index) + "_" + std::string(nomEcran(info.param.ecran)) + "_" +
                                    info.param.controle;
                         });

}  // namespace
}  // namespace veskar::test
