#pragma once
// Prepares every screen out of sight, once the first has been on view for a moment, so that no
// first opening of a screen pays for drawing its pictures and loading its fonts.
#include <QTimer>
#include <vector>

#include "ecran.h"
#include "impression.h"

namespace veskar {

class PreparationEnFond {
public:
    explicit PreparationEnFond(form::Atelier& atelier);
    ~PreparationEnFond();

    // A screen the user opened is ready.
    void ouvert(Id id) { prets_[static_cast<std::size_t>(id)] = true; }
    // A screen is on view: at the first call, the others start being prepared a moment later,
    // one per pass of the event loop.
    void demarrer();
    // Whether every screen the registry prepares in the background is ready.
    bool terminee() const { return demarree_ && suivant_ == prets_.size(); }

private:
    // What a screen built out of sight may ask for: nothing of it happens.
    class NavigationMuette : public Navigation {
    public:
        void ouvrir(Id) override {}
        void ouvrirEnLaissant(Id) override {}
        void fermerLaisse(Id) override {}
        void ouvrirParDessus(Id, std::function<void()>) override {}
        void fermerParDessus() override {}
        void message(const Message&) override {}
        void terminer() override {}
        void caseDeFermeture(Ecran&) override {}
    };

    void preparerLaSuite();
    void preparer(Id id);

    EtatCommun etat_;
    NavigationMuette navigation_;
    SansImprimante impression_;
    Contexte contexte_;
    std::vector<bool> prets_;
    std::size_t suivant_ = 0;
    bool demarree_ = false;
    QTimer minuterie_;
};

}  // namespace veskar
