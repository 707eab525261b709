#pragma once
// Owns the one open screen and carries out the shell's operations.
#include <QPointer>
#include <functional>

#include "boites.h"
#include "impression.h"
#include "ecran.h"

namespace veskar {

// Whether every screen is ready. Once a screen has been on view for a moment, the others are
// prepared one per pass of the event loop.
bool ecransPrets();

class Navigateur : public Navigation {
public:
    // `fin` is called once when the program must stop.
    Navigateur(EtatCommun& etat, Boites& boites, Impression& impression, std::function<void()> fin);
    ~Navigateur() override;

    void ouvrir(Id cible) override;
    void ouvrirEnLaissant(Id cible) override;
    void fermerLaisse(Id id) override;
    void ouvrirParDessus(Id cible, std::function<void()> apres) override;
    void fermerParDessus() override;
    void message(const Message& m) override;
    void terminer() override;
    void caseDeFermeture(Ecran& ecran) override;

    Ecran* courant() const { return courant_; }
    Ecran* parDessus() const { return parDessus_; }
    bool termine() const { return termine_; }

private:
    void fermerCourant();
    void preparerEnFond();

    Contexte contexte_;
    Boites& boites_;
    std::function<void()> fin_;
    QPointer<Ecran> courant_;
    QPointer<Ecran> parDessus_;
    QPointer<Ecran> laisse_;
    std::function<void()> apres_;
    bool termine_ = false;
    // The background preparation runs only while this navigator lives, so that none started by
    // an earlier navigator draws in the middle of a later one's work.
    QObject fond_;
    bool enFond_ = false;
};

}  // namespace veskar
