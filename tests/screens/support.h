#pragma once
// Drives the real application offscreen: real screens, real navigator, message boxes recorded.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <vector>

#include "navigateur.h"

// Readable failures for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(", ").toStdString(); }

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
    QString texte(const char* label) const;

    // The number of screens that are shown right now.
    int ecransVisibles() const;

    EtatCommun etat;
    BoitesEnregistrees boites;
    int fins = 0;
    Navigateur nav{etat, boites, [this] { ++fins; }};
};

void vider();

}  // namespace veskar::test
