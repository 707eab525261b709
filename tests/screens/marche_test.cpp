// A long random walk through the real application: at each step one thing the open screen offers,
// then the navigation rules and the shared state's invariants are checked against an oracle kept
// apart from the screens. Seeded; VESKAR_MARCHE_GRAINE replays a walk, VESKAR_MARCHE_PAS sets its length.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <random>
#include <sstream>

#include "boites.h"
#include "entrainement.h"
#include "onu.h"
#include "ostrel.h"
#include "significations.h"
#include "support.h"

namespace veskar::test {
namespace {

const std::string fini = "(ended)";

long nombreDepuis(const char* variable, long defaut) {
    const QByteArray v = qgetenv(variable);
    bool ok = false;
    const long n = v.toLong(&ok);
    return ok ? n : defaut;
}

bool parmi(const std::string& nom, std::initializer_list<const char*> noms) {
    return std::any_of(noms.begin(), noms.end(), [&](const char* n) { return nom == n; });
}

bool resultatDePlaque(const std::string& e) {
    return parmi(e, {"g20", "g30", "g40", "g50", "g60", "g66", "g80", "g90", "gchaud", "gex", "gradio", "gx", "gx333"});
}
bool resultatDePictogramme(const std::string& e) {
    return parmi(e, {"Einfl2", "Enoci2", "Etoxi2", "Ecomb", "Eexplo", "Ecorro", "Ebact", "Epoiso"});
}
bool ecranDeLettre(const std::string& e) { return parmi(e, {"Einfl1", "Enoci1", "Etoxi1"}); }

// What the walk types into the reading screen's field, and the plate whose sheet it leads to: the
// number as the sheet then shows it when it is listed, empty when it is not (unlisted, refused or
// hostile). The field holds nothing else: it opens empty.
struct Frappe {
    QString texte;
    std::string plaque;
};
const std::vector<Frappe>& frappes() {
    static const std::vector<Frappe> f{
        {"X423", "X423"},
        {"x 423", "X423"},
        {"33", "33"},
        {"80", "80"},
        {" 2 6 8 ", "268"},
        {"x\u00A0462", "X462"},
        {"X88", "X88"},
        {"999", ""},
        {"27", ""},
        {"X57", ""},
        {"", ""},
        {"0", ""},
        {"13", ""},
        {"X", ""},
        {"4231", ""},
        {"3a", ""},
        {"33X", ""},
        {"XX33", ""},
        {"X-423", ""},
        {"\uFF13\uFF13", ""},  // full-width digits
        {"\u0663\u0663", ""},  // Arabic-Indic digits
        {"\u202E33", ""},      // right-to-left override
        {"\U0001F525"
         "33",
         ""},  // outside the basic plane
        {"'; -- <b>33</b>", ""},
        {QString(300, u'9'), ""},
    };
    return f;
}

// The row of what the field holds; a failure when the walk did not type it.
const Frappe* frappeDe(const QString& texte) {
    for (const Frappe& f : frappes())
        if (f.texte == texte) return &f;
    ADD_FAILURE() << "the reading screen's field holds what the walk did not type: " << texte.toStdString();
    return nullptr;
}

// One run of the program, from f1 until it ends.
struct Execution {
    explicit Execution(form::Atelier& a) : atelier(a) {}
    EtatCommun etat;
    BoitesQt boites;
    ImpressionEnregistree impression;
    bool fin = false;
    form::Atelier& atelier;
    Navigateur nav{etat, boites, impression, atelier, [this] { fin = true; }};
};

// Ligne: a line of a list opened by a double-click, or by Enter once it is the current line.
enum class Geste { Clic, DoubleClic, Choix, Fermeture, Saisie, Touche, Ligne, CtrlF };

struct Action {
    Geste geste;
    QPointer<QWidget> cible;
    std::string nom;       // the control's name, or the screen's for its close box
    int element = -1;      // the list item picked
    QPoint point{};        // where the printed page is clicked
    QString texte{};       // what is typed or pasted
    int touche = 0;        // the key pressed, where the keyboard sends it
    bool clavier = false;  // a line opened by Enter rather than by the mouse
};

// What the walk types into text fields: names, numbers, typos, and text no name holds.
const QString saisies[] = {
    "sodium",
    "chlore",
    "acide sulf",
    "acettone",
    "essence",
    "1203",
    "4",
    "ammonium picrate",
    "dechet type 1",
    "a",
    "xyzzy",
    "   ",
    "!!!",
    QString::fromUtf8("é"),
    QString::fromUtf8("كلور"),
    QString::fromUtf8("氯 🧪"),
    QString::fromUtf8("\x01\x1b\t\r\n"),
    QString(QChar(0xD800)) + "eau",
    QString("acide ").repeated(2000),
    QString(5000, 'z'),
};

// What the navigation rules say an action leads to.
struct Attente {
    Attente(std::string e, bool nouveau = true, std::vector<std::string> b = {}, bool page = false)
        : ecran(std::move(e)), nouvelEcran(nouveau), boites(std::move(b)), pageOuverte(page) {}
    std::string ecran;                                 // the screen then open, or "(ended)"
    bool nouvelEcran;                                  // false: the same screen instance stays
    std::vector<std::string> boites;                   // titles of the boxes shown on the way
    bool pageOuverte;                                  // the printed page stands over the sheet
    std::string plaque{};                              // when set, the number of the shared state, as on the plate
    std::optional<std::vector<std::uint8_t>> choix{};  // the revision answers given, when the action sets them
    int numero = -1;                                   // the UN number a picked line enters
    std::size_t fiches = 0;                            // exercise sheets printed
};

// Typed into a field: what a user means to type, and what a user may type or paste by mistake.
const QString saisiesHostiles[] = {
    "",          " ",        "1234 5678",        "0000 0000", "12345678901", "abcd efgh",
    "-1",        "٠١٢٣٤٥٦٧", "０３８１２７６４", "9999 9999", "🚒 0381",      QString(300, '7'),
    "0381-2764", "0x1F"};

class Marche : public ::testing::Test {
protected:
    void SetUp() override {
        graine_ = static_cast<unsigned>(nombreDepuis("VESKAR_MARCHE_GRAINE", std::random_device{}()));
        hasard_.seed(graine_);
        // Qt's own widgets that outlive every screen, counted once.
        base_ = QApplication::allWidgets().size();
    }

    std::string trace() const {
        std::ostringstream s;
        s << "walk seed " << graine_ << " (VESKAR_MARCHE_GRAINE=" << graine_ << " replays it), step " << pas_ << ": "
          << derniere_;
        return s.str();
    }

    void demarrer() {
        run_ = std::make_unique<Execution>(atelier_);
        run_->nav.ouvrir(Id::f1);
        vider();
    }

    Ecran* courant() const { return run_->nav.courant(); }
    Ecran* page() const { return run_->nav.parDessus(); }

    std::vector<Action> offertes() {
        std::vector<Action> a;
        if (Ecran* p = page()) {
            // Any click on the page closes it: its parts, or the window itself anywhere.
            for (int i = 0; i < 4; ++i)
                a.push_back({Geste::Clic, p, "printCAT@", -1, QPoint(tirer(p->width()), tirer(p->height()))});
            a.push_back({Geste::Fermeture, p, "printCAT"});
            a.push_back({Geste::CtrlF, p, "printCAT"});
            return a;
        }
        Ecran* e = courant();
        for (QWidget* w : e->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisible() || !w->isEnabled()) continue;
            const std::string nom = w->objectName().toStdString();
            if (auto* l = qobject_cast<QComboBox*>(w)) {
                // Each item is a pick of its own, so that entries get filled before "Suite >>".
                for (int i = 0; i < l->count(); ++i) a.push_back({Geste::Choix, w, nom, i});
            } else if (qobject_cast<QRadioButton*>(w)) {
                a.push_back({Geste::Clic, w, nom});
                a.push_back({Geste::DoubleClic, w, nom});
            } else if (qobject_cast<QLineEdit*>(w) && e->id() == Id::decode) {
                // Numbers as a user types them, listed or not, refused, and hostile text; then Enter.
                for (int i = 0; i < 2; ++i)
                    a.push_back({Geste::Saisie,
                                 w,
                                 nom,
                                 -1,
                                 {},
                                 frappes()[static_cast<std::size_t>(tirer(static_cast<int>(frappes().size())))].texte});
                a.push_back({Geste::Touche, w, nom, -1, {}, {}, Qt::Key_Return});
            } else if (qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w)) {
                a.push_back({Geste::Clic, w, nom});
            } else if (qobject_cast<QLineEdit*>(w) && e->id() == Id::serie1) {
                // The number of the series under way, or of one played before, now and then.
                const std::string& numero = run_->etat.entrainement.serie.numero;
                a.push_back({Geste::Saisie,
                             w,
                             nom,
                             -1,
                             {},
                             numero.empty() ? QString("0381 2764") : QString::fromStdString(numero)});
                a.push_back({Geste::Saisie, w, nom, -1, {}, saisiesHostiles[tirer(std::size(saisiesHostiles))]});
            } else if (e->id() == Id::g1 && nom.rfind("Image", 0) == 0) {
                a.push_back({Geste::Clic, w, nom});
            } else if (qobject_cast<QLineEdit*>(w)) {
                for (int i = 0; i < 3; ++i)
                    a.push_back({Geste::Saisie, w, nom, -1, {}, saisies[tirer(static_cast<int>(std::size(saisies)))]});
            } else if (auto* l = qobject_cast<QListWidget*>(w); l && l->count() > 0 && e->id() == Id::nom1) {
                // A few lines of a long list, by the mouse or by the keyboard.
                for (int i = 0; i < std::min(l->count(), 3); ++i)
                    a.push_back({Geste::Ligne, w, nom, tirer(l->count()), {}, {}, 0, tirer(2) == 0});
            }
        }
        if (e->id() == Id::serie2)
            for (int k : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D,
                          Qt::Key_Return, Qt::Key_Tab})
                a.push_back({Geste::Touche, e, "touche", -1, {}, {}, k});
        a.push_back({Geste::CtrlF, e, nomDe(e)});
        return a;
    }

    // The way out ("Quitter", "Quittez") and Ctrl+F, offered everywhere, are drawn a quarter as
    // often as the rest, so that runs
    // go deep enough to reach every screen; in a revision series, leaving it too, and going on to the
    // next question four times as often, so that series reach their end; a key as often as a way out, since
    // the question screen offers ten.
    Action choisirAction(const std::vector<Action>& actions) {
        std::vector<int> poids;
        for (const Action& a : actions) {
            const auto* b = qobject_cast<QPushButton*>(a.cible.data());
            const bool serie = courant() && courant()->id() == Id::serie2;
            const bool sortie =
                b && (b->text() == "Quitter" || b->text() == "Quittez" || (serie && b->text() == "Retour"));
            const bool suite = b && (b->text() == "Question suivante" || b->text() == "Commencer");
            // Ctrl+F would leave a series under way as often as its way out: not drawn there, so
            // that series reach their end.
            poids.push_back(serie && a.geste == Geste::CtrlF                                ? 0
                            : sortie || a.geste == Geste::Touche || a.geste == Geste::CtrlF ? 1
                            : suite                                                         ? 16
                                                                                            : 4);
        }
        std::discrete_distribution<std::size_t> loi(poids.begin(), poids.end());
        return actions[loi(hasard_)];
    }

    int tirer(int n) { return std::uniform_int_distribution<int>(0, n - 1)(hasard_); }

    static std::string nomDe(const Ecran* e) { return std::string(nomEcran(e->id())); }

    // The oracle: where the action leads, from the screen, the control and the state before it.
    Attente attendu(const Action& a, const Ecran& e) {
        const std::string ecran = nomDe(&e);
        const EtatCommun& etat = run_->etat;
        if (page()) return {"CAT1", false, {}, a.geste == Geste::CtrlF};
        if (a.geste == Geste::Fermeture) return {fini};
        if (a.geste == Geste::Choix || a.geste == Geste::Saisie) return {ecran, false};
        if (a.geste == Geste::CtrlF) return {"nom1", ecran != "nom1"};
        if (a.geste == Geste::Ligne) {
            // The line begins with its UN number; the line that says nothing was found opens nothing.
            const QString ligne = qobject_cast<QListWidget*>(a.cible.data())->item(a.element)->text();
            bool nombre = false;
            const int numero = ligne.left(4).toInt(&nombre);
            if (!nombre) return {ecran, false};
            Attente r{chercherOnuPrincipale(static_cast<std::int16_t>(numero)) ? "onu2" : "onu3"};
            r.numero = numero;
            return r;
        }
        if (ecran == "decode" && ((a.geste == Geste::Touche && a.touche == Qt::Key_Return) || a.nom == "Command1")) {
            // The sheet of a listed number, as if entered on the entry screen; nothing otherwise.
            const Frappe* f = frappeDe(e.champ("Text1")->text());
            if (!f || f->plaque.empty()) return {ecran, false};
            Attente sheet{"CAT1"};
            sheet.plaque = f->plaque;
            return sheet;
        }
        if (a.geste == Geste::Touche) return toucheDeSerie(a, e);
        const auto* bouton = qobject_cast<QPushButton*>(a.cible.data());
        const std::string legende = bouton ? bouton->text().toStdString() : "";
        if (qobject_cast<QCheckBox*>(a.cible.data())) return {ecran, false};
        if (qobject_cast<QRadioButton*>(a.cible.data())) {
            if (a.geste == Geste::DoubleClic && ecranDeLettre(ecran)) return {resultatDeLettre(ecran)};
            return {ecran, false};
        }
        if (legende == "Quitter" || legende == "Quittez") return {ecran == "fin" ? fini : "fin"};
        if (legende == "Nouvelle Recherche" || legende == "Nouvelle recherche")
            return {resultatDePlaque(ecran) ? "g1" : "Choix"};
        if (legende == "Annuler") return {ecranDeLettre(ecran) ? "E1" : "Choix"};
        if (legende == "Pour contacter Ostrel")
            return {ecran, false, {resultatDePlaque(ecran) ? "Ostrel" : "Ostrelis"}};
        const std::string cle = ecran + "." + a.nom;
        static const std::map<std::string, std::string> fixes{
            {"f1.Command1", "Choix"},      {"f1.Command3", "f2"},         {"f2.cmdOK", "f1"},
            {"Choix.Command1", "f5"},      {"Choix.Command6", "onu1"},    {"Choix.Command2", "g1"},
            {"Choix.Command3", "E1"},      {"Choix.Command7", "RS1"},     {"Choix.Command5", "f2"},
            {"f6.Command4", "CAT1"},       {"CAT1.Command2", "f6"},       {"onu2.Command3", "f6"},
            {"g1.Command1", "f5"},         {"g1.retour", "Choix"},        {"RS2.Command1", "RS1"},
            {"E1.Command9", "Choix"},      {"Choix.Command9", "decode"},  {"decode.Command2", "Choix"},
            {"Choix.Command10", "serie1"}, {"serie1.Command1", "serie2"}, {"serie1.Command3", "Choix"},
            {"serie2.Command5", "serie1"}, {"serie3.Command1", "serie2"}, {"serie3.Command2", "serie1"},
            {"serie3.Command3", "Choix"},  {"Choix.Command8", "nom1"},    {"Choix.Command11", "sources"},
            {"nom1.Command1", "Choix"},    {"sources.Command1", "Choix"},
        };
        if (auto it = fixes.find(cle); it != fixes.end()) return {it->second};
        if (cle == "f6.Command3") return {etat.origine == 1 ? "f5" : "onu2"};
        if (cle == "serie1.Command2")
            return lireNumeroSerie(e.champ("Text1")->text().toStdString()) ? Attente{"serie2"}
                                                                           : Attente{"serie1", false};
        if (ecran == "serie2") return boutonDeSerie(a.nom);
        if (cle == "serie1.Command5" || cle == "serie3.Command5") return ficheImprimee(e);
        if (cle == "CAT1.Command3") return {"CAT1", false, {}, true};
        if (ecran == "g1") {
            static const char* placards[] = {"g20", "g30", "g40",   "g50", "g60",    "g66",   "g80",
                                             "g90", "gx",  "gx333", "gex", "gradio", "gchaud"};
            return {placards[std::stoi(a.nom.substr(5)) - 1]};
        }
        if (resultatDePlaque(ecran) && a.nom == "Command2") return {"f5"};
        if (ecran == "E1") {
            static const char* pictogrammes[] = {"Einfl1", "Ecomb", "Eexplo", "Enoci1",
                                                 "Ecorro", "Ebact", "Etoxi1", "Epoiso"};
            return {pictogrammes[std::stoi(a.nom.substr(7)) - 1]};
        }
        if (resultatDePictogramme(ecran) && a.nom == "Command1") return {"E1"};
        if (ecranDeLettre(ecran) && a.nom == "Command2") {
            for (auto* o : e.findChildren<QRadioButton*>())
                if (o->isChecked()) return {resultatDeLettre(ecran)};
            return {ecran, false};
        }
        const auto pris = [&](const char* liste) { return !e.choix(liste).empty(); };
        if (ecran == "f5" && a.nom == "Command1")
            return pris("Combo1") ? Attente{"f6"} : Attente{"f5", true, {"ATTENTION !!"}};
        if (ecran == "RS1" && a.nom == "Command1")
            return pris("Combo1") ? Attente{"RS2"} : Attente{"RS1", true, {"ATTENTION !!"}};
        if (ecran == "onu1" && a.nom == "Command1") {
            if (!(pris("Combo1") && pris("Combo2") && pris("Combo3") && pris("Combo4")))
                return {"onu1", true, {"ATTENTION !!"}};
            const auto numero = static_cast<std::int16_t>(
                std::stoi(e.choix("Combo1") + e.choix("Combo2") + e.choix("Combo3") + e.choix("Combo4")));
            return {chercherOnuPrincipale(numero) ? "onu2" : "onu3"};
        }
        ADD_FAILURE() << trace() << ": no rule for " << cle;
        return {ecran, false};
    }

    // A revision question: an answer is recorded once, on the question on view; once it is answered,
    // "Question suivante" goes to the next question, or to the end after the last.
    Attente boutonDeSerie(const std::string& nom) {
        const Entrainement& s = run_->etat.entrainement;
        const bool repondue = s.choix.size() > s.question;
        if (nom.size() == 8 && nom.rfind("Command", 0) == 0 && nom[7] >= '1' && nom[7] <= '4') {
            Attente a{"serie2", false};
            a.choix = s.choix;
            if (!repondue) a.choix->push_back(static_cast<std::uint8_t>(nom[7] - '1'));
            return a;
        }
        if (nom == "Command7") {
            if (!repondue) return {"serie2", false};
            return {s.question + 1 < s.serie.questions.size() ? "serie2" : "serie3"};
        }
        ADD_FAILURE() << trace() << ": no rule for serie2." << nom;
        return {"serie2", false};
    }

    // "Imprimer une fiche d'exercices" stays on its screen. The choice screen prints a new draw, or the
    // series of the number typed and nothing for a number no series has; a sheet that does not print
    // shows "Impossible d'imprimer", a paused printer its message, both titled as the application.
    Attente ficheImprimee(const Ecran& e) {
        Attente a{nomDe(&e), false};
        const QString numero = e.id() == Id::serie1 ? e.champ("Text1")->text().trimmed() : QString();
        if (!numero.isEmpty() && !lireNumeroSerie(numero.toStdString())) return a;
        const ImpressionEnregistree& i = run_->impression;
        if (i.imprimanteEnPanne || i.imprimanteEnPause) a.boites.push_back(std::string(application::titre));
        a.fiches = i.imprimanteEnPanne ? 0 : 1;
        return a;
    }

    // Keys on a question: 1 to 4 and A to D answer; Enter presses the button with the focus, or else
    // "Question suivante"; Tab moves the focus.
    Attente toucheDeSerie(const Action& a, const Ecran& e) {
        if (a.touche == Qt::Key_Tab) return {"serie2", false};
        if (a.touche != Qt::Key_Return) {
            const int i = a.touche >= Qt::Key_A ? a.touche - Qt::Key_A : a.touche - Qt::Key_1;
            return boutonDeSerie("Command" + std::to_string(i + 1));
        }
        const auto* focus = qobject_cast<QPushButton*>(e.focusWidget());
        const std::string nom = focus ? focus->objectName().toStdString() : "Command7";
        if (nom == "Command5") return {"serie1"};
        if (nom == "Command6") return {"fin"};
        return boutonDeSerie(nom);
    }

    static std::string resultatDeLettre(const std::string& lettre) {
        return lettre == "Einfl1" ? "Einfl2" : lettre == "Enoci1" ? "Enoci2" : "Etoxi2";
    }

    void faire(const Action& a) {
        switch (a.geste) {
            case Geste::Clic:
                if (a.nom == "printCAT@") {
                    QWidget* sous = a.cible->childAt(a.point);
                    if (sous)
                        QTest::mouseClick(sous, Qt::LeftButton, {}, sous->mapFrom(a.cible, a.point));
                    else
                        QTest::mouseClick(a.cible, Qt::LeftButton, {}, a.point);
                } else {
                    QTest::mouseClick(a.cible, Qt::LeftButton, {}, a.cible->rect().center());
                }
                break;
            case Geste::DoubleClic:
                QTest::mouseDClick(a.cible, Qt::LeftButton, {}, a.cible->rect().center());
                break;
            case Geste::Choix:
                qobject_cast<QComboBox*>(a.cible.data())->setCurrentIndex(a.element);
                break;
            case Geste::Fermeture:
                a.cible->close();
                break;
            case Geste::Saisie: {
                auto* champ = qobject_cast<QLineEdit*>(a.cible.data());
                champ->window()->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(champ->window())) << trace();
                champ->setFocus();
                // The reading screen's checks know what its field holds: what was typed last, alone.
                if (courant()->id() == Id::decode)
                    champ->clear();
                else if (tirer(2) == 0)
                    QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
                if (a.texte.size() > 40) {
                    QApplication::clipboard()->setText(a.texte);
                    QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
                } else {
                    taperTexte(champ, a.texte);
                }
                break;
            }
            case Geste::Touche: {
                QWidget* focus = a.cible->focusWidget();
                QTest::keyClick(focus ? focus : a.cible.data(), static_cast<Qt::Key>(a.touche));
                break;
            }
            case Geste::Ligne: {
                auto* liste = qobject_cast<QListWidget*>(a.cible.data());
                if (!a.clavier) {
                    doubleCliquerLigne(liste, a.element);
                    break;
                }
                liste->window()->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(liste->window())) << trace();
                liste->setFocus();
                liste->setCurrentRow(a.element);
                QTest::keyClick(liste, Qt::Key_Return);
                break;
            }
            case Geste::CtrlF: {
                // Keys reach the active window only, as the user's do.
                a.cible->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(a.cible)) << trace();
                QWidget* focus = a.cible->focusWidget();
                QTest::keyClick(focus ? focus : a.cible.data(), Qt::Key_F, Qt::ControlModifier);
                break;
            }
        }
    }

    // Runs inside a message box's own event loop: checks what stands beneath it, then the walk
    // presses OK or closes the box.
    void repondreBoite() {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite || !boite->isVisible()) return;
        boitesVues_.push_back(boite->windowTitle().toStdString());
        // Over the one visible screen, or over none while a screen's opening step raises it.
        const int n = visibles();
        EXPECT_LE(n, 1) << trace();
        QWidget* dessous = boite->parentWidget();
        EXPECT_EQ(dessous && qobject_cast<Ecran*>(dessous) && dessous->isVisible(), n == 1) << trace();
        EXPECT_EQ(boite->buttons().size(), 1) << trace();
        if (tirer(2) == 0)
            QTest::mouseClick(boite->button(QMessageBox::Ok), Qt::LeftButton);
        else
            boite->close();
    }

    void verifier(const Attente& a, const QPointer<Ecran>& avant) {
        if (a.ecran == fini) {
            EXPECT_TRUE(run_->fin) << trace();
            EXPECT_EQ(courant(), nullptr) << trace();
            EXPECT_EQ(visibles(), 0) << trace();
            EXPECT_EQ(QApplication::allWidgets().size(), base_) << trace() << ": widgets outlive the run";
            return;
        }
        ASSERT_FALSE(run_->fin) << trace() << ": the program ended, expected " << a.ecran;
        ASSERT_NE(courant(), nullptr) << trace();
        EXPECT_EQ(nomDe(courant()), a.ecran) << trace();
        if (a.nouvelEcran)
            EXPECT_TRUE(avant.isNull()) << trace() << ": the screen left was not discarded";
        else
            EXPECT_EQ(courant(), avant.data()) << trace();
        EXPECT_EQ(page() != nullptr, a.pageOuverte) << trace();
        EXPECT_EQ(visibles(), a.pageOuverte ? 2 : 1) << trace();
        EXPECT_TRUE(courant()->isVisible()) << trace();

        const EtatCommun& etat = run_->etat;
        const std::string& code = etat.codeDanger;
        EXPECT_TRUE(code.empty() ||
                    ((code.size() == 2 || code.size() == 3) &&
                     std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; })))
            << trace() << ": codeDanger " << code;
        if (courant()->id() == Id::f6) {
            EXPECT_TRUE(etat.origine == 1 || etat.origine == 2) << trace();
        }
        if (!a.plaque.empty()) {
            EXPECT_EQ(codeSurPlaque(etat), a.plaque) << trace();
            EXPECT_EQ(etat.origine, 1) << trace();
        }
        // The reading screen offers the sheet exactly for a listed number.
        if (courant()->id() == Id::decode && !page()) {
            if (const Frappe* f = frappeDe(courant()->champ("Text1")->text())) {
                EXPECT_EQ(courant()->bouton("Command1")->isVisible(), !f->plaque.empty()) << trace();
            }
        }
        // A question on view, answered or not, every earlier one answered; at the end, every one answered.
        const Entrainement& s = etat.entrainement;
        if (courant()->id() == Id::serie2) {
            EXPECT_LT(s.question, s.serie.questions.size()) << trace();
            EXPECT_TRUE(s.choix.size() == s.question || s.choix.size() == s.question + 1) << trace();
            EXPECT_EQ(s.serie.questions,
                      s.serie.revision ? s.serie.questions : genererSerie(s.serie.parametres).questions)
                << trace() << ": a series is the one of its number";
        }
        if (courant()->id() == Id::serie3) {
            EXPECT_EQ(s.choix.size(), s.serie.questions.size()) << trace();
        }
        if (a.choix) {
            EXPECT_EQ(s.choix, *a.choix) << trace();
        }
        if (a.numero >= 0) {
            EXPECT_EQ(etat.numero, a.numero) << trace();
        }
        if (courant()->id() == Id::nom1) verifierRecherche(*courant());

        qsizetype attendus = base_;
        for (Ecran* e : {courant(), page()})
            if (e && !e->parentWidget()) attendus += 1 + e->findChildren<QWidget*>().size();
        EXPECT_EQ(QApplication::allWidgets().size(), attendus) << trace() << ": widgets outlive their screen";
    }

    // The lines shown are what the field asks for, and name nothing the UN tables lack.
    void verifierRecherche(Ecran& e) {
        const QString requete = e.champ("Text1")->text();
        const QListWidget* l = e.boiteListe("List1");
        EXPECT_LE(requete.size(), 300) << trace();
        EXPECT_EQ(l->count() == 0, requete.trimmed().isEmpty()) << trace() << ": " << requete.toStdString();
        EXPECT_EQ(e.label("Label2")->text().isEmpty(), l->count() == 0) << trace();
        if (l->count() == 1 && l->item(0)->text() == "Aucune matière trouvée") return;
        for (int i = 0; i < l->count(); ++i) {
            const auto numero = static_cast<std::int16_t>(l->item(i)->text().left(4).toInt());
            EXPECT_TRUE(chercherOnuPrincipale(numero) || chercherOnuComplementaire(numero))
                << trace() << ": " << l->item(i)->text().toStdString();
        }
    }

    int visibles() const {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Ecran*>(w) && w->isVisible()) ++n;
        return n;
    }

    unsigned graine_ = 0;
    std::mt19937 hasard_;
    qsizetype base_ = 0;
    long pas_ = 0;
    std::string derniere_;
    form::Atelier atelier_;
    std::unique_ptr<Execution> run_;
    std::vector<std::string> boitesVues_;
};

TEST_F(Marche, EveryStepLeadsWhereTheRulesSayAndLeavesOneScreen) {
    const long total = nombreDepuis("VESKAR_MARCHE_PAS", 20000);
    // Fires inside any message box's event loop while an action runs.
    QTimer boites;
    boites.setInterval(0);
    QObject::connect(&boites, &QTimer::timeout, [this] { repondreBoite(); });
    int executions = 0;
    std::map<std::string, int> vus;

    for (pas_ = 0; pas_ < total && !HasFailure(); ++pas_) {
        if (!run_ || run_->fin) {
            run_.reset();
            vider();
            demarrer();
            ++executions;
            derniere_ = "start";
            verifier({"f1"}, nullptr);
            continue;
        }
        Ecran& e = page() ? *page() : *courant();
        ++vus[nomDe(&e)];
        std::vector<Action> actions = offertes();
        // The close box ends the program: only now and then, as a run's last step.
        if (!page() && tirer(150) == 0) actions = {{Geste::Fermeture, &e, nomDe(&e)}};
        const Action a = choisirAction(actions);
        derniere_ =
            nomDe(&e) + (a.geste == Geste::Fermeture    ? " close box"
                         : a.geste == Geste::Choix      ? "." + a.nom + " pick " + std::to_string(a.element)
                         : a.geste == Geste::DoubleClic ? "." + a.nom + " double-click"
                         : a.geste == Geste::Saisie ? "." + a.nom + " types \"" + a.texte.left(40).toStdString() + "\""
                         : a.geste == Geste::Ligne  ? "." + a.nom + " opens line " + std::to_string(a.element) +
                                                         (a.clavier ? " by Enter" : " by double-click")
                         : a.geste == Geste::CtrlF  ? " Ctrl+F"
                         : a.geste == Geste::Touche ? " key " + QKeySequence(a.touche).toString().toStdString()
                                                    : "." + a.nom + " click");
        if (nomDe(&e) == "CAT1" && a.nom == "Command3") {
            // Printing: a stopped printer most of the time, a working one now and then.
            run_->impression.installees = {{"defaut", 1}};
            run_->impression.imprimanteEnPanne = tirer(4) != 0;
            run_->impression.imprimanteEnPause = false;
        }
        if ((nomDe(&e) == "serie1" || nomDe(&e) == "serie3") && a.nom == "Command5") {
            // An exercise sheet: a printer that works, fails or is paused.
            const int etat = tirer(3);
            run_->impression.installees = {{"defaut", 1}};
            run_->impression.imprimanteEnPanne = etat == 1;
            run_->impression.imprimanteEnPause = etat == 2;
        }
        Attente attente = attendu(a, *courant());
        // The page this action opens, not one already open, tells of a stopped printer.
        if (attente.pageOuverte && !page() && run_->impression.imprimanteEnPanne)
            attente.boites.push_back(std::string(application::titre));
        const QPointer<Ecran> avant = courant();

        boitesVues_.clear();
        boites.start();
        faire(a);
        boites.stop();
        vider();
        run_->impression.pages.clear();
        EXPECT_EQ(run_->impression.documents.size(), attente.fiches) << trace();
        run_->impression.documents.clear();

        // Reaching the meaning screen warns when its number has no meaning.
        if (attente.ecran == "f6" && attente.nouvelEcran &&
            !resultatSignification(run_->etat, ostrel::mailContact).trouve)
            attente.boites.push_back("ATTENTION !!");
        EXPECT_EQ(boitesVues_, attente.boites) << trace();
        verifier(attente, avant);
    }
    std::ostringstream parcours;
    for (const auto& [nom, fois] : vus) parcours << nom << ' ' << fois << "  ";
    RecordProperty("screens", parcours.str());
    EXPECT_GE(vus.size(), total >= 20000 ? nombreEcrans() : 1u)
        << "walk seed " << graine_ << " missed screens: " << parcours.str();
    const auto rare =
        std::min_element(vus.begin(), vus.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::printf("walk seed %u: %ld steps, %d runs, %zu screens, the rarest %s %d times\n", graine_, total, executions,
                vus.size(), rare->first.c_str(), rare->second);
    run_.reset();
    vider();
}

}  // namespace
}  // namespace veskar::test
