#pragma once
// A CUPS scheduler of the test's own: its configuration, spool, logs and socket in a temporary
// folder, its backends its own, reached through CUPS_SERVER. The machine's scheduler is never
// touched. It needs root, as cupsd does.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace veskar::test {

class Ordonnanceur {
public:
    // Starts cupsd; `spool` is where it keeps jobs and temporary files (its own folder when
    // empty). Empty when it started; otherwise why not.
    QString demarrer(const QString& spool = {});
    // Resumes it if it was suspended, then stops it.
    ~Ordonnanceur();
    void arreter();

    QString socket() const { return dossier_.filePath("cups.sock"); }
    // Where the "copie" backend writes each job's document, as <job id>.pdf.
    QString sortie() const { return dossier_.filePath("sortie"); }

    // Runs one of CUPS's commands against this scheduler; its exit code, its output in `sortie`.
    int commande(const QString& programme, const QStringList& arguments, QString* texte = nullptr) const;
    // Adds a queue that takes documents as they are. Backends: "copie" copies each document into
    // sortie(), "casse" fails so that CUPS stops the printer, "disparu" is removed once the queue
    // exists.
    void ajouterFile(const QString& nom, const QString& backend = QStringLiteral("copie"));
    // The jobs of every state, one line each as lpstat lists them; `etat` is "all" or "completed".
    QStringList travaux(const QString& etat = QStringLiteral("all")) const;
    // Waits until `lpstat -l -p` says `texte` of the queue; false after 20 s.
    bool attendreFile(const QString& nom, const QString& texte) const;

    // SIGSTOP and SIGCONT: a scheduler that hangs, then comes back.
    void suspendre();
    void reprendre();

private:
    QTemporaryDir dossier_;
    QProcess cupsd_;
    bool suspendu_ = false;
};

}  // namespace veskar::test
