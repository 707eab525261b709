#pragma once
// Owns the one open screen and carries out the shell's operations.
#include <QPointer>
#include <functional>

#include "boites.h"
#include "ecran.h"
#include "impression.h"

namespace veskar {

class PreparationEnFond;

class Navigateur : public Navigation {
public:
    // `fin` is called once when the program must stop. With `preparation`, the screens not yet
    // opened are prepared in the background once the first is on view.
    Navigateur(EtatCommun& etat, Boites& boites, Impression& impression, form::Atelier& atelier,
               std::function<void()> fin, PreparationEnFond* preparation = nullptr);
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
    Ecran* creer(Id id, QWidget* dessous = nullptr);

    Contexte contexte_;
    PreparationEnFond* preparation_;
    Boites& boites_;
    std::function<void()> fin_;
    QPointer<Ecran> courant_;
    QPointer<Ecran> parDessus_;
    QPointer<Ecran> laisse_;
    std::function<void()> apres_;
    bool termine_ = false;
};

}  // namespace veskar
