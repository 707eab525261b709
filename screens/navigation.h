#pragma once
// What screens need from outside: the four operations of the shell.
#include <functional>
#include <string>

#include "registre.h"

namespace veskar {

class Ecran;

enum class Icone { Aucune, Exclamation, Information };

struct Message {
    std::string texte;
    std::string titre;
    Icone icone = Icone::Aucune;
    bool operator==(const Message&) const = default;
};

class Navigation {
public:
    virtual ~Navigation() = default;
    // Close the current screen, create the target afresh, run its opening step, show it.
    virtual void ouvrir(Id cible) = 0;
    // Open a screen leaving the current one open: the target's opening step closes it.
    virtual void ouvrirEnLaissant(Id cible) = 0;
    // Close the screen left open by ouvrirEnLaissant, when it is screen `id`.
    virtual void fermerLaisse(Id id) = 0;
    // Open a screen over the current one, which stays open and unusable until it closes;
    // `apres` runs once it has closed.
    virtual void ouvrirParDessus(Id cible, std::function<void()> apres) = 0;
    // Close the screen opened over the current one.
    virtual void fermerParDessus() = 0;
    // A modal box with one OK button over the current screen; returns once it is closed.
    virtual void message(const Message& m) = 0;
    // Close every screen and stop at once.
    virtual void terminer() = 0;
    // The user closed a screen with its window's close box.
    virtual void caseDeFermeture(Ecran& ecran) = 0;
};

}  // namespace veskar
