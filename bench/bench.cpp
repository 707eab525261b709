// Veskar's figures: start-up against a bare Qt window, screen switches, lookups, memory.
// Prints figures only; nothing is asserted. Usage: veskar_bench [runs]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "application.h"
#include "impression_qt.h"
#include "navigateur.h"
#include "fiches.h"
#include "onu.h"
#include "significations.h"

namespace {

using Horloge = std::chrono::steady_clock;

long long maintenantNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Horloge::now().time_since_epoch()).count();
}

double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

long pointeMemoireKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

class Silencieuses : public veskar::Boites {
public:
    void montrer(const veskar::Message&, QWidget*) override {}
};

// Reports, once, the time from the parent's spawn to the first paint of a window.
class PremierePeinture : public QObject {
public:
    explicit PremierePeinture(long long depart) : depart_(depart) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow() && !vu_) {
            vu_ = true;
            std::printf("%.3f %ld\n", (maintenantNs() - depart_) / 1e6, pointeMemoireKiB());
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }

private:
    long long depart_;
    bool vu_ = false;
};

// Child process: "veskar" starts as the program does, "nu" shows one label.
int enfant(const std::string& mode, long long depart) {
    int argc = 1;
    char nom[] = "veskar";
    char* argv[] = {nom, nullptr};
    QApplication app(argc, argv);
    PremierePeinture guet(depart);
    app.installEventFilter(&guet);
    veskar::EtatCommun etat;
    Silencieuses boites;
    veskar::ImpressionQt impression;
    veskar::Navigateur nav(etat, boites, impression, [] { QCoreApplication::exit(0); });
    QLabel nu("Veskar");
    if (mode == "veskar") {
        veskar::preparerApplication(app);
        nav.ouvrir(veskar::Id::f1);
    } else {
        nu.show();
    }
    return app.exec();
}

struct Mesure {
    double ms;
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
    char tampon[128] = {};
    const ssize_t n = read(tube[0], tampon, sizeof tampon - 1);
    close(tube[0]);
    waitpid(pid, nullptr, 0);
    Mesure m{0, 0};
    if (n > 0) std::sscanf(tampon, "%lf %ld", &m.ms, &m.kib);
    return m;
}

void demarrage(const char* soi, int essais) {
    std::vector<double> veskar, nu;
    std::vector<double> memV, memN;
    for (int i = 0; i < essais; ++i) {
        const Mesure a = lancer(soi, "veskar");
        const Mesure b = lancer(soi, "nu");
        veskar.push_back(a.ms);
        nu.push_back(b.ms);
        memV.push_back(static_cast<double>(a.kib));
        memN.push_back(static_cast<double>(b.kib));
    }
    const double v = mediane(veskar), n = mediane(nu);
    std::printf("start to first screen painted (median of %d, offscreen)\n", essais);
    std::printf("  Veskar f1             %8.2f ms\n", v);
    std::printf("  bare window, 1 label  %8.2f ms\n", n);
    std::printf("  ratio                 %8.2f\n", n > 0 ? v / n : 0);
    std::printf("peak memory at first paint\n");
    std::printf("  Veskar f1             %8.1f MiB\n", mediane(memV) / 1024);
    std::printf("  bare window           %8.1f MiB\n", mediane(memN) / 1024);
}

void bascules(int tours) {
    veskar::EtatCommun etat;
    etat.codeDanger = "423";
    etat.presenceX = 1;
    etat.origine = 1;
    Silencieuses boites;
    veskar::ImpressionQt impression;
    veskar::Navigateur nav(etat, boites, impression, {});
    auto bascule = [&](veskar::Id id) {
        QElapsedTimer t;
        t.start();
        nav.ouvrir(id);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return t.nsecsElapsed() / 1e6;
    };
    using veskar::Id;
    std::printf("screen switch: close, build, opening step, show, paint (offscreen; median / max of %d)\n", tours);
    etat.numero = 1428;
    for (Id id : {Id::f1, Id::Choix, Id::f2, Id::fin, Id::f5, Id::f6, Id::onu1, Id::onu2}) {
        std::vector<double> t;
        for (int i = 0; i < tours; ++i) t.push_back(bascule(id));
        std::printf("  %-6s %7.3f ms  %7.3f ms\n", veskar::nomEcran(id).data(), mediane(t),
                    *std::max_element(t.begin(), t.end()));
    }
    {
        std::vector<double> t;
        etat.numero = 1428;
        for (int i = 0; i < tours; ++i) {
            double total = 0;
            for (Id id : {Id::onu1, Id::onu2, Id::f6, Id::onu2}) total += bascule(id);
            t.push_back(total);
        }
        std::printf("  onu1 -> onu2 -> f6 -> onu2 %7.3f ms median for the four switches\n", mediane(t));
    }
    std::vector<double> allerRetour;
    for (int i = 0; i < tours; ++i) allerRetour.push_back(bascule(i % 2 ? Id::f5 : Id::f6));
    std::printf("  f5 <-> f6 %7.3f ms median\n", mediane(allerRetour));
    // Two rounds: growth in the first may be caches filling; the second shows a leak.
    for (int round = 1; round <= 2; ++round) {
        const long avant = pointeMemoireKiB();
        for (int i = 0; i < 10000; ++i) bascule(i % 2 ? Id::f5 : Id::f6);
        std::printf("peak memory growth over 10000 more f5/f6 switches, round %d: %ld KiB (peak %.1f MiB)\n", round,
                    pointeMemoireKiB() - avant, pointeMemoireKiB() / 1024.0);
    }
    std::printf("top-level widgets left (the open screen and its list popups): %lld\n",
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
    std::printf("tableSignifications lookup, every code and one miss: %.1f ns per lookup (%zu found)\n",
                ns / (repetitions * codes.size()), trouves);

    auto mesurer = [&](const char* nom, auto table, auto chercher) {
        std::vector<std::int16_t> cles;
        for (const auto& l : table) cles.push_back(l.cle);
        std::size_t vus = 0;
        const auto debut = Horloge::now();
        for (int r = 0; r < 200; ++r)
            for (auto c : cles) vus += chercher(c) != nullptr;
        const double duree = std::chrono::duration<double, std::nano>(Horloge::now() - debut).count();
        std::printf("%s lookup, every key: %.1f ns per lookup (%zu found)\n", nom, duree / (200.0 * cles.size()), vus);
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
    std::printf("remplirFiche, every number with and without X: %.1f ns per sheet\n", duree / (200.0 * fiches.size()));
}

// From "Imprimer" to the page shown, the job handed to the system's default printer.
void impressions(int fois) {
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        std::printf("printing: no printer installed, not measured\n");
        return;
    }
    veskar::EtatCommun etat;
    etat.codeDanger = "423";
    etat.presenceX = 1;
    Silencieuses boites;
    veskar::ImpressionQt impression;
    veskar::Navigateur nav(etat, boites, impression, {});
    nav.ouvrir(veskar::Id::CAT1);
    std::vector<double> t;
    for (int i = 0; i < fois; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        nav.courant()->bouton("Command3")->click();
        QCoreApplication::processEvents();
        t.push_back(chrono.nsecsElapsed() / 1e6);
        nav.fermerParDessus();
        QCoreApplication::processEvents();
    }
    std::printf("Imprimer to the page shown, job handed to %s: %.1f ms median of %d\n",
                qPrintable(impression.courante()), mediane(t), fois);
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
    veskar::preparerApplication(app);
    bascules(200);
    recherches();
    impressions(5);
    return 0;
}
