#pragma once
// Drives the real application offscreen: real screens, real navigator, message boxes recorded.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>
#include <vector>

#include "form/builder.h"
#include "navigateur.h"

// Readable failures for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(", ").toStdString(); }

namespace veskar {
inline void PrintTo(Id id, std::ostream* os) { *os << nomEcran(id); }
}  // namespace veskar

namespace veskar::test {

struct BoiteVue {
    Message message;
    std::string dessus;  // the screen it stood over; empty when no screen was visible
};

class BoitesEnregistrees : public Boites {
public:
    void montrer(const Message& m, QWidget* dessus) override;
    std::vector<BoiteVue> vues;
};

// A printing service under the test's control: its printers, their settings, and what it printed.
class ImpressionEnregistree : public Impression {
public:
    std::optional<std::vector<std::string>> imprimantes() override;
    std::optional<int> reglage(const std::string& imprimante) override;
    bool choisir(const std::string& imprimante) override;
    ResultatImpression imprimer(const QImage& page) override;
    // Draws the document into a PDF of A4 sheets, kept in `documents`.
    ResultatImpression imprimerDocument(const Document& document) override;

    struct DocumentImprime {
        std::string imprimante;
        QString nom;
        int pages = 0;
        QByteArray pdf;
    };

    std::vector<std::pair<std::string, int>> installees;  // name and setting, in the system's order
    std::string courante = "defaut";
    bool listeEnPanne = false;
    bool imprimanteEnPanne = false;
    bool imprimanteEnPause = false;  // takes the page and keeps it
    std::vector<std::string> choisies;
    std::vector<std::pair<std::string, QImage>> pages;  // printer and page
    std::vector<DocumentImprime> documents;
    std::function<void()> pendant;  // runs while a document prints, as what the user does meanwhile
};

class Appli : public ::testing::Test {
protected:
    Appli();
    ~Appli() override;

    // Opens a screen as the navigator does and lets deferred deletions happen.
    void ouvrir(Id id);
    Ecran& ecran() const;
    std::string nomCourant() const;

    void cliquer(const char* bouton);
    void choisir(const char* liste, const QString& texte);
    void cocher(const char* option);
    // Empties the text field, then types the text into it key by key.
    void saisir(const char* champ, const QString& texte);
    QString texte(const char* label) const;

    // The number of screens that are shown right now.
    int ecransVisibles() const;

    EtatCommun etat;
    BoitesEnregistrees boites;
    ImpressionEnregistree impression;
    int fins = 0;
    form::Atelier atelier;
    Navigateur nav{etat, boites, impression, atelier, [this] { ++fins; }};
};

void vider();

// Types the text into the widget, one key press and release per character, as a keyboard does;
// any character, not only those of a key of the keyboard.
void taper(QWidget* cible, const QString& texte);

// Every screen of the registry, in order.
std::vector<Id> tousLesEcrans();

// A double-click on a line of a list as a mouse makes it: press, release, double-click, release.
void doubleCliquerLigne(QListWidget* liste, int ligne);

// Types each character as a key that carries it, whatever its script.
void taperTexte(QWidget* cible, const QString& texte);

}  // namespace veskar::test
