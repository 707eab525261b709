/*
 * Runs a private cupsd whose configuration, spool, state, cache, logs and socket all live under
 * one temporary folder, and drives it with CUPS's command-line tools pointed at that socket
 * through CUPS_SERVER. demarrer must succeed before commande, ajouterFile, travaux or attendreFile
 * can reach anything; each of them starts one short-lived process and waits for it. suspendre and
 * reprendre share the suspendu_ flag, so arreter can continue a stopped cupsd before terminating
 * it, since a stopped process holds SIGTERM pending until it is continued.
 */
#include "ordonnanceur.h"

#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace veskar::test {

namespace {

// True only when the file opens, every byte is written and the permissions are set. Evaluation
// stops at the first failing step. Opening WriteOnly truncates an existing file.
bool ecrire(const QString& chemin, const QByteArray& texte, QFile::Permissions droits) {
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(texte) == texte.size() && f.setPermissions(droits);
}

// Backends run as root when only root may run them; the device URI after "name:" is a folder.
constexpr char copie[] =
    "#!/bin/sh\n"
    "if [ $# -eq 0 ]; then echo 'direct copie \"Unknown\" \"Copy\"'; exit 0; fi\n"
    "dossier=${DEVICE_URI#*:}\n"
    "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > \"$dossier/$1.part\" && mv \"$dossier/$1.part\" "
    "\"$dossier/$1.pdf\"\n";
// Run with no argument, it only describes itself, as CUPS asks when it lists backends. For a job,
// it writes an error to stderr and exits with 4, which CUPS treats as a request to stop the queue.
constexpr char casse[] =
    "#!/bin/sh\n"
    "if [ $# -eq 0 ]; then echo 'direct casse \"Unknown\" \"Broken\"'; exit 0; fi\n"
    "echo 'ERROR: the printer does not answer' >&2\n"
    "exit 4\n";

}  // namespace

// Each check returns its own reason string. The empty string is returned only after lpstat reports
// the scheduler running.
QString Ordonnanceur::demarrer(const QString& spool) {
    if (geteuid() != 0) return QStringLiteral("cupsd needs root");
    const QString programme = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/sbin", "/usr/bin"});
    if (programme.isEmpty()) return QStringLiteral("no cupsd on this machine");
    if (!dossier_.isValid()) return QStringLiteral("no temporary folder");
    const QString racine = dossier_.path();
    // The scheduler's own helpers run as its user, not as root.
    QFile::setPermissions(racine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    const QString attente = spool.isEmpty() ? racine + "/spool" : spool;
    // mkpath creates each folder with its parents. sortie() is created here so that the copie
    // backend has a folder to write into.
    for (const QString& d : {attente, attente + "/tmp", racine + "/etat", racine + "/cache", racine + "/journal",
                             racine + "/bin/backend", sortie()})
        if (!QDir().mkpath(d)) return "cannot make " + d;
    // Filters and the scheduler's helpers are the machine's; backends are the test's own.
    for (const char* partie : {"daemon", "filter"})
        if (!QFile::link(QStringLiteral("/usr/lib/cups/") + partie, racine + "/bin/" + partie))
            return QStringLiteral("cannot link the scheduler's helpers");
    const auto executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // "disparu" starts as the same script as "copie". ajouterFile deletes it once its queue
    // exists, leaving a queue whose backend is gone.
    if (!ecrire(racine + "/bin/backend/copie", copie, executable) ||
        !ecrire(racine + "/bin/backend/casse", casse, executable) ||
        !ecrire(racine + "/bin/backend/disparu", copie, executable))
        return QStringLiteral("cannot write the backends");
    const auto lisible = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    // Listens only on the socket path, with no web interface and no browsing. The policy's "Order
    // deny,allow" with no Deny line lets every operation through.
    const QString conf = QStringLiteral(
                             "Listen %1\n"
                             "LogLevel info\n"
                             "WebInterface No\n"
                             "Browsing No\n"
                             "DefaultAuthType None\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                             .arg(socket());
    // %1 is the temporary root and %2 the spool, so jobs and their temporary files can be put on
    // another filesystem.
    const QString fichiers = QStringLiteral(
                                 "ServerRoot %1\nServerBin %1/bin\nRequestRoot %2\nTempDir %2/tmp\n"
                                 "StateDir %1/etat\nCacheDir %1/cache\nAccessLog %1/journal/access_log\n"
                                 "ErrorLog %1/journal/error_log\nPageLog %1/journal/page_log\nSystemGroup root\n")
                                 .arg(racine, attente);
    if (!ecrire(racine + "/cupsd.conf", conf.toUtf8(), lisible) ||
        !ecrire(racine + "/cups-files.conf", fichiers.toUtf8(), lisible))
        return QStringLiteral("cannot write the configuration");
    // cupsd's stderr appears in the test's own stderr.
    cupsd_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -f keeps cupsd in the foreground, so it is this QProcess's child and can be signalled and
    // waited for.
    cupsd_.start(programme, {"-f", "-c", racine + "/cupsd.conf", "-s", racine + "/cups-files.conf"});
    if (!cupsd_.waitForStarted(10000)) return "cupsd did not start: " + cupsd_.errorString();
    QElapsedTimer t;
    t.start();
    QString etat;
    // Polls every 100 ms for up to 20 s. It stops early if cupsd exits, for example on a bad
    // configuration, and then returns the last reason.
    while (t.elapsed() < 20000 && cupsd_.state() == QProcess::Running) {
        if (commande("lpstat", {"-r"}, &etat) == 0 && etat.contains("is running")) return {};
        QThread::msleep(100);
    }
    return QStringLiteral("cupsd does not answer on its socket");
}

Ordonnanceur::~Ordonnanceur() { arreter(); }

// Does nothing when cupsd is not running. Otherwise it resumes a suspended cupsd, sends SIGTERM
// and waits 10 s, then kills and waits up to 5 s more.
void Ordonnanceur::arreter() {
    if (cupsd_.state() == QProcess::NotRunning) return;
    reprendre();
    cupsd_.terminate();
    if (!cupsd_.waitForFinished(10000)) {
        cupsd_.kill();
        cupsd_.waitForFinished(5000);
    }
}

// CUPS_SERVER is set only in the child's environment. Merged channels put stderr into `texte` too.
// It returns -1 on a 20 s timeout, a start failure or a crash; otherwise it returns the exit code.
int Ordonnanceur::commande(const QString& programme, const QStringList& arguments, QString* texte) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CUPS_SERVER", socket());
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programme, arguments);
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (texte) *texte = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// -E enables the queue and lets it accept jobs. The device URI is the backend name, a colon and
// sortie(), for example "copie:/tmp/x/sortie", from which the script keeps "/tmp/x/sortie".
// lpadmin's exit code is not checked.
void Ordonnanceur::ajouterFile(const QString& nom, const QString& backend) {
    // A queue without a driver: the PDF reaches the backend as it was sent.
    commande("lpadmin", {"-p", nom, "-E", "-v", backend + ":" + sortie(), "-m", "raw"});
    if (backend == "disparu") QFile::remove(dossier_.filePath("bin/backend/disparu"));
}

// Splits lpstat's output into lines and drops empty ones, so no output gives an empty list.
QStringList Ordonnanceur::travaux(const QString& etat) const {
    QString texte;
    commande("lpstat", {"-W", etat, "-o"}, &texte);
    return texte.split('\n', Qt::SkipEmptyParts);
}

// Polls every 100 ms, matching `texte` as a substring anywhere in the long listing.
bool Ordonnanceur::attendreFile(const QString& nom, const QString& texte) const {
    QElapsedTimer t;
    t.start();
    QString etat;
    while (t.elapsed() < 20000) {
        if (commande("lpstat", {"-l", "-p", nom}, &etat) == 0 && etat.contains(texte)) return true;
        QThread::msleep(100);
    }
    return false;
}

// Acts only on a running cupsd. SIGSTOP cannot be caught, so cupsd freezes with its socket still
// open.
void Ordonnanceur::suspendre() {
    if (cupsd_.state() != QProcess::Running) return;
    ::kill(static_cast<pid_t>(cupsd_.processId()), SIGSTOP);
    suspendu_ = true;
}

// Acts only after suspendre, so a cupsd that was never stopped is not sent SIGCONT.
void Ordonnanceur::reprendre() {
    if (!suspendu_ || cupsd_.state() != QProcess::Running) return;
    ::kill(static_cast<pid_t>(cupsd_.processId()), SIGCONT);
    suspendu_ = false;
}

}  // namespace veskar::test
