// Veskar's figures: start-up against a bare Qt window, screen switches, lookups, revision series, memory,
// printing.
// Prints figures and whether each target holds; nothing is asserted. Usage: veskar_bench [runs]
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "application.h"
#include "entrainement.h"
#include "fiches.h"
#include "form/builder.h"
#include "impression_qt.h"
#include "impression_systeme.h"
#include "mise_en_page.h"
#include "navigateur.h"
#include "onu.h"
#include "preparation.h"
#include "questions.h"
#include "recherche.h"
#include "significations.h"

namespace {

using Horloge = std::chrono::steady_clock;
using veskar::Id;

// The targets, beside which the figures are printed.
constexpr double cibleRapportDemarrage = 1.3;
constexpr double cibleBasculeMediane = 2.0;     // ms
constexpr double cibleBasculeMax = 5.0;         // ms
constexpr double cibleRecherche = 1000.0;       // ns
constexpr double cibleFiche = 5000.0;           // ns
constexpr double cibleRechercheNom = 1.0;       // ms, the slowest typical query
constexpr double cibleSerie = 1.0;              // ms
constexpr double cibleFicheImprimee = 500.0;    // ms, a 40-question exercise sheet
constexpr long cibleMemoireEnPlus = 10 * 1024;  // KiB over the bare window
constexpr long cibleCroissance = 1024;          // KiB over 10000 switches

const char* tenu(bool oui) { return oui ? "met" : "NOT MET"; }

long long maintenantNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Horloge::now().time_since_epoch()).count();
}

double tempsProcesseurMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double maximum(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

long pointeMemoireKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

long memoireKiB() {
    std::ifstream statm("/proc/self/statm");
    long taille = 0, residente = 0;
    statm >> taille >> residente;
    return residente * (sysconf(_SC_PAGESIZE) / 1024);
}

// What the program holds on its heap, apart from what the allocator keeps free.
long tasKiB() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long>((m.uordblks + m.hblkhd) / 1024);
}

class Silencieuses : public veskar::Boites {
public:
    void montrer(const veskar::Message&, QWidget*) override {}
};

// Every screen of the registry, with the state that shows it as a user would see it.
struct Vue {
    Id id;
    void (*etat)(veskar::EtatCommun&);
};

const std::vector<Vue>& vues() {
    static const std::vector<Vue> v = [] {
        std::vector<Vue> t;
        for (const veskar::EntreeEcran& e : veskar::registre()) t.push_back({e.id, e.exemple});
        return t;
    }();
    return v;
}

// Switches screens as the program does: the navigator closes the open screen and builds,
// opens and shows the next; the closed one is deleted and the new one painted before the
// switch counts as done.
class Banc {
public:
    // With `enFond`, the screens are prepared in the background as in the program.
    Banc(veskar::form::Atelier& atelier, bool enFond)
        : preparation_(atelier), nav_(etat_, boites_, impression_, atelier, {}, enFond ? &preparation_ : nullptr) {}

    // Wall-clock and thread CPU milliseconds of one switch to the screen of `v`.
    std::pair<double, double> basculer(const Vue& v) {
        v.etat(etat_);
        const long long debut = maintenantNs();
        const double cpu = tempsProcesseurMs();
        if (const Id sous = veskar::entree(v.id).sur; sous != v.id) {
            // The printed page opens over the sheet.
            if (!nav_.courant() || nav_.courant()->id() != sous) nav_.ouvrir(sous);
            nav_.fermerParDessus();
            nav_.ouvrirParDessus(v.id, {});
        } else {
            nav_.ouvrir(v.id);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return {(maintenantNs() - debut) / 1e6, tempsProcesseurMs() - cpu};
    }

    std::pair<double, double> basculer(Id id) { return basculer(vue(id)); }

    static const Vue& vue(Id id) { return vues().at(static_cast<std::size_t>(id)); }

    bool preparationTerminee() const { return preparation_.terminee(); }

private:
    veskar::EtatCommun etat_;
    Silencieuses boites_;
    // Printers cannot be listed: the printed page takes its "cannot print" path before drawing the
    // page, so a switch to it is a switch like the others; printing has its own figure.
    veskar::SansImprimante impression_;
    veskar::PreparationEnFond preparation_;
    veskar::Navigateur nav_;
};

struct Preparation {
    double ms = 0;
    double etapeMaxCpu = 0;
};

// Lets the event loop run, as it does while the user reads the first screen, until every screen
// has been prepared in the background.
Preparation attendrePreparation(const Banc& banc) {
    Preparation p;
    const long long debut = maintenantNs();
    while (!banc.preparationTerminee()) {
        const double cpu = tempsProcesseurMs();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        p.etapeMaxCpu = std::max(p.etapeMaxCpu, tempsProcesseurMs() - cpu);
    }
    p.ms = (maintenantNs() - debut) / 1e6;
    return p;
}

// Reports, once, the times from the parent's spawn to the first paint event of a window on view
// (before anything is drawn) and to the end of that paint, then the peak memory.
class PremierePeinture : public QObject {
public:
    explicit PremierePeinture(long long depart) : depart_(depart) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        // A screen prepared out of sight is not on view.
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow() &&
            static_cast<QWidget*>(o)->isVisible() && !vu_) {
            vu_ = true;
            const double evenement = (maintenantNs() - depart_) / 1e6;
            // Runs once the paint is done and the window's contents are on screen.
            QTimer::singleShot(0, [this, evenement] {
                std::printf("%.3f %.3f %ld\n", (maintenantNs() - depart_) / 1e6, evenement, pointeMemoireKiB());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    long long depart_;
    bool vu_ = false;
};

// Child process: "veskar" starts as the program does, "nu" shows one label, "visite" starts as
// the program does, lets the screens be prepared as while the user reads the first, then shows
// and paints every screen in turn.
int enfant(const std::string& mode, long long depart) {
    if (mode == "recherche") {
        // The first name search of a process builds the index: its time, the UN tables' share
        // (read already when a UN screen was opened before) and the heap it keeps.
        const long tas = tasKiB();
        const long long debut = maintenantNs();
        veskar::tableOnuPrincipale();
        veskar::tableOnuComplementaire();
        const double tables = (maintenantNs() - debut) / 1e6;
        veskar::rechercherMatieres("acetone");
        std::printf("%.3f %.3f %ld\n", (maintenantNs() - debut) / 1e6, tables, tasKiB() - tas);
        return 0;
    }
    int argc = 1;
    char nom[] = "veskar";
    char* argv[] = {nom, nullptr};
    QApplication app(argc, argv);
    if (mode == "visite") {
        veskar::form::Atelier atelier;
        veskar::preparerApplication(app);
        Banc banc(atelier, true);
        banc.basculer(Id::f1);
        attendrePreparation(banc);
        for (const Vue& v : vues()) banc.basculer(v);
        std::printf("%.3f %.3f %ld\n", (maintenantNs() - depart) / 1e6, 0.0, pointeMemoireKiB());
        return 0;
    }
    PremierePeinture guet(depart);
    app.installEventFilter(&guet);
    // As the program starts: see app/main.cpp.
    std::optional<veskar::form::Atelier> atelier;
    veskar::EtatCommun etat;
    Silencieuses boites;
    const auto impression = veskar::impressionDuSysteme();
    std::optional<veskar::PreparationEnFond> preparation;
    std::optional<veskar::Navigateur> nav;
    QLabel nu("Veskar");
    if (mode == "veskar") {
        atelier.emplace();
        veskar::preparerApplication(app);
        preparation.emplace(*atelier);
        nav.emplace(
            etat, boites, *impression, *atelier, [] { QCoreApplication::exit(0); }, &*preparation);
        nav->ouvrir(Id::f1);
    } else {
        nu.show();
    }
    return app.exec();
}

// For the "recherche" child: the first search, the UN tables' share of it, the heap it kept.
struct Mesure {
    double ms;           // to the end of the first paint
    double msEvenement;  // to the first paint event
    long kib;
};

Mesure lancer(const char* soi, const char* mode) {
    int tube[2];
    if (pipe(tube) != 0) std::exit(1);
    const std::string depart = std::to_string(maintenantNs());
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(tube[1], STDOUT_FILENO);
        close(tube[0]);
        execl(soi, soi, "--enfant", mode, depart.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    close(tube[1]);
    std::string lu;
    char tampon[128];
    for (ssize_t n; (n = read(tube[0], tampon, sizeof tampon)) > 0;) lu.append(tampon, static_cast<std::size_t>(n));
    close(tube[0]);
    waitpid(pid, nullptr, 0);
    Mesure m{0, 0, 0};
    std::sscanf(lu.c_str(), "%lf %lf %ld", &m.ms, &m.msEvenement, &m.kib);
    return m;
}

void demarrage(const char* soi, int essais) {
    std::vector<double> veskar, nu, veskarEvt, nuEvt, memV, memN, memVisite;
    for (int i = 0; i < essais; ++i) {
        const Mesure a = lancer(soi, "veskar");
        const Mesure b = lancer(soi, "nu");
        veskar.push_back(a.ms);
        nu.push_back(b.ms);
        veskarEvt.push_back(a.msEvenement);
        nuEvt.push_back(b.msEvenement);
        memV.push_back(static_cast<double>(a.kib));
        memN.push_back(static_cast<double>(b.kib));
    }
    // Apart, so that these longer runs do not disturb the timings.
    for (int i = 0; i < essais; ++i) memVisite.push_back(static_cast<double>(lancer(soi, "visite").kib));
    const double v = mediane(veskar), n = mediane(nu), rapport = n > 0 ? v / n : 0;
    std::printf("start to the first screen painted (offscreen; median of %d, the two alternating)\n", essais);
    std::printf("  Veskar f1             %8.2f ms\n", v);
    std::printf("  bare window, 1 label  %8.2f ms\n", n);
    std::printf("  ratio                 %8.2f   target <= %.1f: %s\n", rapport, cibleRapportDemarrage,
                tenu(rapport <= cibleRapportDemarrage));
    std::printf("  (to the first paint event, before anything is drawn: %.2f ms / %.2f ms, ratio %.2f)\n",
                mediane(veskarEvt), mediane(nuEvt), mediane(nuEvt) > 0 ? mediane(veskarEvt) / mediane(nuEvt) : 0);
    const long nuKiB = static_cast<long>(mediane(memN)), visiteKiB = static_cast<long>(mediane(memVisite));
    std::printf("peak memory (resident; median of %d)\n", essais);
    std::printf("  bare window, once painted          %8.1f MiB\n", nuKiB / 1024.0);
    std::printf("  Veskar, once f1 is painted         %8.1f MiB\n", mediane(memV) / 1024);
    std::printf("  Veskar, after showing every screen %8.1f MiB  (bare + %.1f MiB)  target <= bare + 10 MiB: %s\n",
                visiteKiB / 1024.0, (visiteKiB - nuKiB) / 1024.0, tenu(visiteKiB - nuKiB <= cibleMemoireEnPlus));
}

void bascules(veskar::form::Atelier& atelier, int tours) {
    Banc banc(atelier, true);
    std::printf("screen switch: close, build, opening step, show, paint (offscreen, ms)\n");
    std::printf(
        "  the first switch to each screen in this process, once the program has started on f1 and\n"
        "  the screens are prepared, then %d more to the same screen; the printed page opens over\n"
        "  the sheet, printers unlisted (printing is measured below)\n",
        tours);
    std::printf("  %-9s %8s %8s %8s %12s %10s\n", "screen", "first", "median", "max", "median (cpu)", "max (cpu)");
    std::vector<std::vector<double>> murs(vues().size()), cpus(vues().size());
    auto noter = [&](Id id, std::pair<double, double> mesure) {
        murs[static_cast<std::size_t>(id)].push_back(mesure.first);
        cpus[static_cast<std::size_t>(id)].push_back(mesure.second);
    };
    // The program's start opens f1: that is measured as the start above, not as a switch.
    banc.basculer(Id::f1);
    // The user reads the first screen while the others are prepared.
    const Preparation p = attendrePreparation(banc);
    for (const Vue& v : vues()) noter(v.id, banc.basculer(v));
    double pireMediane = 0, pireMax = 0, pirePremiere = 0;
    std::string nomPireMax;
    std::vector<Id> lentes;
    for (const Vue& v : vues()) {
        auto& mur = murs[static_cast<std::size_t>(v.id)];
        auto& cpu = cpus[static_cast<std::size_t>(v.id)];
        for (int i = 0; i < tours; ++i) noter(v.id, banc.basculer(v));
        const double med = mediane(mur), max = maximum(mur);
        std::printf("  %-9s %8.3f %8.3f %8.3f %12.3f %10.3f%s\n", veskar::nomEcran(v.id).data(), mur.front(), med, max,
                    mediane(cpu), maximum(cpu), med > cibleBasculeMediane || max > cibleBasculeMax ? "  <-" : "");
        pireMediane = std::max(pireMediane, med);
        pirePremiere = std::max(pirePremiere, mur.front());
        if (max > pireMax) {
            pireMax = max;
            nomPireMax = veskar::nomEcran(v.id);
        }
        if (maximum(std::vector<double>(mur.begin() + 1, mur.end())) > cibleBasculeMax) lentes.push_back(v.id);
    }
    std::printf("  highest median %.3f ms   target <= %.0f ms: %s\n", pireMediane, cibleBasculeMediane,
                tenu(pireMediane <= cibleBasculeMediane));
    std::printf("  highest max    %.3f ms (%s); highest first switch %.3f ms   target <= %.0f ms: %s\n", pireMax,
                nomPireMax.c_str(), pirePremiere, cibleBasculeMax, tenu(pireMax <= cibleBasculeMax));
    // A switch over 5 ms that does not come back when the same switches are made again was the
    // machine's doing (another process, the hypervisor), not the program's.
    for (Id id : lentes) {
        std::vector<double> encore;
        for (int i = 0; i < tours; ++i) encore.push_back(banc.basculer(id).first);
        std::printf("  %s again, %d more switches: max %.3f ms\n", veskar::nomEcran(id).data(), tours, maximum(encore));
    }
    std::printf(
        "  background preparation of the other screens: done %.0f ms after f1 was shown; its longest\n"
        "  step took %.3f ms of CPU (a click during a step waits for it)\n",
        p.ms, p.etapeMaxCpu);
    std::vector<double> allerRetour;
    for (int i = 0; i < tours; ++i) allerRetour.push_back(banc.basculer(i % 2 ? Id::f5 : Id::f6).first);
    std::printf("  f5 <-> f6 %.3f ms median\n", mediane(allerRetour));
    std::vector<double> onu;
    for (int i = 0; i < tours; ++i) {
        double total = 0;
        for (Id id : {Id::onu1, Id::onu2, Id::f6, Id::onu2}) total += banc.basculer(id).first;
        onu.push_back(total);
    }
    std::printf("  onu1 -> onu2 -> f6 -> onu2 %.3f ms median for the four switches\n", mediane(onu));
}

// Memory after warming up against after 10000 more switches, twice, as resident memory and as
// what the heap holds (the two differ by what the allocator keeps free). Growth in the first
// round only is the allocator settling; growth in both would be a leak. Each round is made of
// whole cycles, so that memory is read with the same screen open (the screens' window buffers
// differ by up to 1.4 MiB).
void croissance(veskar::form::Atelier& atelier) {
    Banc banc(atelier, false);
    for (const Vue& v : vues()) banc.basculer(v);
    auto tours = [&](const char* quoi, int cycle, auto suivant) {
        const int chauffe = (200 + cycle - 1) / cycle * cycle, tour = (10000 + cycle - 1) / cycle * cycle;
        for (int i = 0; i < chauffe; ++i) banc.basculer(suivant(i));
        for (int n = 1; n <= 2; ++n) {
            const long rss = memoireKiB(), tas = tasKiB();
            for (int i = 0; i < tour; ++i) banc.basculer(suivant(i));
            const long dRss = memoireKiB() - rss, dTas = tasKiB() - tas;
            std::printf("  %-20s %5d switches: resident %+6ld KiB, heap in use %+6ld KiB   target <= %ld KiB: %s\n",
                        quoi, tour, dRss, dTas, cibleCroissance, tenu(dRss <= cibleCroissance));
        }
    };
    std::printf("memory growth over 10000 switches after warming up, then over as many more\n");
    tours("f5 <-> f6", 2, [](int i) { return i % 2 ? Id::f5 : Id::f6; });
    const int n = static_cast<int>(vues().size());
    tours("every screen in turn", n, [n](int i) { return static_cast<Id>(i % n); });
    std::printf("  top-level widgets left (the open screen and its list popups): %lld\n",
                static_cast<long long>(QApplication::topLevelWidgets().size()));
}

void recherches() {
    const auto table = veskar::tableSignifications();
    std::vector<std::string> codes;
    for (const auto& l : table) codes.emplace_back(l.code);
    codes.emplace_back("203");  // a miss walks the whole table
    const int repetitions = 2000;
    std::size_t trouves = 0;
    const auto t0 = Horloge::now();
    for (int r = 0; r < repetitions; ++r)
        for (const auto& c : codes) trouves += veskar::signification(c, 0).has_value();
    const double ns = std::chrono::duration<double, std::nano>(Horloge::now() - t0).count();
    const double parRecherche = ns / (repetitions * codes.size());
    std::printf("lookups (target <= %.0f ns each)\n", cibleRecherche);
    std::printf("  tableSignifications, every code and one miss: %6.1f ns (%zu found)  %s\n", parRecherche, trouves,
                tenu(parRecherche <= cibleRecherche));

    auto mesurer = [&](const char* nom, auto table, auto chercher) {
        std::vector<std::int16_t> cles;
        for (const auto& l : table) cles.push_back(l.cle);
        std::size_t vus = 0;
        const auto debut = Horloge::now();
        for (int r = 0; r < 200; ++r)
            for (auto c : cles) vus += chercher(c) != nullptr;
        const double duree = std::chrono::duration<double, std::nano>(Horloge::now() - debut).count();
        const double par = duree / (200.0 * cles.size());
        std::printf("  %s, every key: %6.1f ns (%zu found)  %s\n", nom, par, vus, tenu(par <= cibleRecherche));
    };
    mesurer("tableOnuPrincipale", veskar::tableOnuPrincipale(), veskar::chercherOnuPrincipale);
    mesurer("tableOnuComplementaire", veskar::tableOnuComplementaire(), veskar::chercherOnuComplementaire);

    veskar::EtatCommun etat;
    std::vector<std::string> fiches;
    for (const auto& l : veskar::tableFiches()) fiches.push_back(l.code);
    fiches.emplace_back("890");  // not found: the whole table is walked
    const auto debut = Horloge::now();
    for (int r = 0; r < 200; ++r)
        for (const auto& code : fiches) {
            etat.codeDanger = code;
            etat.presenceX = static_cast<std::uint8_t>(r & 1);
            veskar::remplirFiche(etat);
        }
    const double duree = std::chrono::duration<double, std::nano>(Horloge::now() - debut).count();
    const double parFiche = duree / (200.0 * fiches.size());
    std::printf("remplirFiche, every number with and without X: %.1f ns per sheet   target <= %.0f ns: %s\n", parFiche,
                cibleFiche, tenu(parFiche <= cibleFiche));
}

// The name search over both UN tables: the first search of a process, which builds the index, in
// fresh processes; then each typical query again and again.
void recherchesParNom(const char* soi, int essais) {
    std::vector<double> premieres, tables, tas;
    for (int i = 0; i < essais; ++i) {
        const Mesure m = lancer(soi, "recherche");
        premieres.push_back(m.ms);
        tables.push_back(m.msEvenement);
        tas.push_back(static_cast<double>(m.kib));
    }
    std::printf("name search (rechercherMatieres)\n");
    std::printf(
        "  first search of a process: %.2f ms median of %d, of which %.2f ms reading the UN tables;\n"
        "  the index keeps %.0f KiB of heap\n",
        mediane(premieres), essais, mediane(tables), mediane(tas));
    const std::string colle =
        "Document de transport : UN 1203 ESSENCE, 3, GE II, (D/E) — citerne de 30\u00a0000 litres, expéditeur "
        "Dépôt pétrolier de l’Étang, destinataire station-service du Centre ; véhicule immatriculé AB-123-CD, "
        "conducteur titulaire du certificat ADR citerne, consignes écrites à bord. Le mélange n’est pas "
        "dangereux pour l’environnement selon la fiche de données de sécurité jointe.";
    const std::string requetes[] = {"ethanol", "acetone", "acettone", "sulf acide", "1203",
                                    "chlore",  "essence", "e",        "zzzzzz",     colle};
    const int tours = 300;
    veskar::rechercherMatieres("acetone");  // the index is built: its time is the first search's above
    double pire = 0;
    std::string nomPire;
    for (const auto& q : requetes) {
        std::vector<double> t;
        std::size_t trouves = 0;
        for (int i = 0; i < tours; ++i) {
            const auto debut = Horloge::now();
            trouves = veskar::rechercherMatieres(q).size();
            t.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - debut).count());
        }
        const std::string nom = q.size() > 20 ? "pasted text, " + std::to_string(q.size()) + " bytes" : "\"" + q + "\"";
        std::printf("  %-26s %8.3f ms median of %d, %4zu lines\n", nom.c_str(), mediane(t), tours, trouves);
        if (mediane(t) > pire) {
            pire = mediane(t);
            nomPire = nom;
        }
    }
    std::printf("  slowest median %.3f ms (%s)   target <= %.0f ms: %s\n", pire, nomPire.c_str(), cibleRechercheNom,
                tenu(pire <= cibleRechercheNom));
}

// The name search screen as the user types: from the field's new text to the list painted again,
// the index already built. The longest lists come from one letter or one digit.
void frappes(veskar::form::Atelier& atelier, int tours) {
    veskar::EtatCommun etat;
    Silencieuses boites;
    veskar::SansImprimante impression;
    veskar::Navigateur nav(etat, boites, impression, atelier, {});
    nav.ouvrir(Id::nom1);
    QCoreApplication::processEvents();
    veskar::Ecran& ecran = *nav.courant();
    QLineEdit* champ = ecran.champ("Text1");
    const QString requetes[] = {
        "a", "1", "ac", "acide", "sulf acide", "sodium", "acettone", "zzzzzz", QString("acide ").repeated(50)};
    std::printf("name search screen: one change of the field to the list painted (ms, median of %d)\n", tours);
    double pire = 0;
    for (const QString& q : requetes) {
        std::vector<double> t;
        for (int i = 0; i < tours; ++i) {
            champ->clear();
            QCoreApplication::processEvents();
            const long long debut = maintenantNs();
            champ->setText(q);
            ecran.repaint();
            QCoreApplication::processEvents();
            t.push_back((maintenantNs() - debut) / 1e6);
        }
        const std::string nom =
            q.size() > 20 ? "pasted, " + std::to_string(q.size()) + " characters" : "\"" + q.toStdString() + "\"";
        std::printf("  %-26s %8.3f ms, max %7.3f, %4d lines\n", nom.c_str(), mediane(t), maximum(t),
                    ecran.boiteListe("List1")->count());
        pire = std::max(pire, mediane(t));
    }
    std::printf("  slowest median %.3f ms\n", pire);
}

// A 40-question series of every theme, as "Commencer" asks for it. The first one also builds the
// question banks from the tables (once per run), so it is shown apart; the target is on the median.
void series() {
    auto duree = [](std::uint32_t tirage) {
        const auto debut = Horloge::now();
        veskar::genererSerie({veskar::themesTous, 40, tirage});
        return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
    };
    const double premiere = duree(0);
    std::vector<double> t;
    for (std::uint32_t tirage = 1; tirage <= 500; ++tirage) t.push_back(duree(tirage * 52));
    const double med = mediane(t);
    std::printf(
        "revision series of 40 questions, every theme: first %.3f ms (question banks built), then\n"
        "  median %.3f ms, max %.3f ms over 500 series   target <= %.0f ms: %s\n",
        premiere, med, maximum(t), cibleSerie, tenu(med <= cibleSerie));
}

// A printer that takes the page and throws it away; a document, it draws into a PDF in memory first.
class ImprimanteMuette : public veskar::Impression {
public:
    std::optional<std::vector<std::string>> imprimantes() override { return std::vector<std::string>{"muette"}; }
    std::optional<int> reglage(const std::string&) override { return 1; }
    bool choisir(const std::string&) override { return true; }
    veskar::ResultatImpression imprimer(const QImage& page) override {
        return page.isNull() ? veskar::ResultatImpression::Echec : veskar::ResultatImpression::Imprimee;
    }
    veskar::ResultatImpression imprimerDocument(const veskar::Document& document) override {
        return veskar::documentEnPdf(document, veskar::feuilleA4()).isEmpty() ? veskar::ResultatImpression::Echec
                                                                              : veskar::ResultatImpression::Imprimee;
    }
};

// From "Imprimer" to the page shown: `impression` takes the page drawn at print resolution.
template <class Service>
double imprimer(veskar::form::Atelier& atelier, Service& impression, int fois) {
    veskar::EtatCommun etat;
    etat.codeDanger = "423";
    etat.presenceX = 1;
    Silencieuses boites;
    veskar::Navigateur nav(etat, boites, impression, atelier, {});
    nav.ouvrir(Id::CAT1);
    QCoreApplication::processEvents();
    std::vector<double> t;
    for (int i = 0; i < fois; ++i) {
        const long long debut = maintenantNs();
        nav.courant()->bouton("Command3")->click();
        QCoreApplication::processEvents();
        t.push_back((maintenantNs() - debut) / 1e6);
        nav.fermerParDessus();
        QCoreApplication::processEvents();
    }
    return mediane(t);
}

// From "Imprimer une fiche d'exercices" at the end of a 40-question series of every theme to the
// screen saying it went: the sheet laid out, drawn and handed to `impression`.
template <class Service>
double imprimerFiche(veskar::form::Atelier& atelier, Service& impression, int fois) {
    veskar::EtatCommun etat;
    veskar::commencer(etat.entrainement, veskar::genererSerie({veskar::themesTous, 40, 1}));
    while (const veskar::Question* q = veskar::vueQuestion(etat.entrainement).question) {
        veskar::repondre(etat.entrainement, q->bonne);
        veskar::questionSuivante(etat.entrainement);
    }
    Silencieuses boites;
    veskar::Navigateur nav(etat, boites, impression, atelier, {});
    nav.ouvrir(Id::serie3);
    QCoreApplication::processEvents();
    QLabel* compteRendu = nav.courant()->label("Label4");
    std::vector<double> t;
    for (int i = 0; i < fois; ++i) {
        compteRendu->clear();
        const long long debut = maintenantNs();
        nav.courant()->bouton("Command5")->click();
        t.push_back((maintenantNs() - debut) / 1e6);
        if (!compteRendu->text().contains("envoyée")) return -1;
    }
    return mediane(t);
}

void figureFiche(const char* ou, double ms, int fois) {
    if (ms < 0)
        std::printf("Imprimer une fiche d'exercices, 40 questions, to %s: not printed, not measured\n", ou);
    else
        std::printf(
            "Imprimer une fiche d'exercices, 40 questions, to %s: %.1f ms median of %d   target <= %.0f ms: %s\n", ou,
            ms, fois, cibleFicheImprimee, tenu(ms <= cibleFicheImprimee));
}

void impressions(veskar::form::Atelier& atelier, int fois) {
    ImprimanteMuette muette;
    std::printf(
        "Imprimer to the page shown, the page drawn at print resolution for a printer that throws it\n"
        "  away: %.1f ms median of %d\n",
        imprimer(atelier, muette, fois), fois);
    figureFiche("a printer that throws it away", imprimerFiche(atelier, muette, fois), fois);
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        std::printf("Imprimer with the job handed to the system's printer: no printer installed, not measured\n");
        return;
    }
    const QString nom = QPrinterInfo::defaultPrinterName();
    const auto systeme = veskar::impressionDuSysteme();
    std::printf("Imprimer to the page shown, job accepted by %s: %.1f ms median of %d\n", qPrintable(nom),
                imprimer(atelier, *systeme, fois), fois);
#ifdef VESKAR_CUPS
    // Where CUPS prints, Qt's print support alone is the fallback, measured for comparison.
    veskar::ImpressionQt qt;
    std::printf("  the same through Qt's print support alone: %.1f ms median of %d\n", imprimer(atelier, qt, fois),
                fois);
#endif
    figureFiche(qPrintable(nom + ", job accepted"), imprimerFiche(atelier, *systeme, fois), fois);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 4 && std::string(argv[1]) == "--enfant") return enfant(argv[2], std::atoll(argv[3]));
    const int essais = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    demarrage("/proc/self/exe", essais);
    int n = 1;
    char nom[] = "veskar_bench";
    char* args[] = {nom, nullptr};
    QApplication app(n, args);
    veskar::form::Atelier atelier;
    veskar::preparerApplication(app);
    bascules(atelier, 100);
    croissance(atelier);
    recherches();
    recherchesParNom("/proc/self/exe", essais);
    frappes(atelier, 30);
    series();
    impressions(atelier, 7);
    return 0;
}
