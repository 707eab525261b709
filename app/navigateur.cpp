#include "navigateur.h"

#include "fabrique.h"

namespace veskar {

Navigateur::Navigateur(EtatCommun& etat, Boites& boites, std::function<void()> fin)
    : contexte_{etat, *this}, boites_(boites), fin_(std::move(fin)) {}

Navigateur::~Navigateur() { delete courant_.data(); }

void Navigateur::fermerCourant() {
    if (!courant_) return;
    Ecran* ancien = courant_;
    courant_ = nullptr;
    ancien->hide();
    // The closing screen may be in the middle of its own click handler.
    ancien->deleteLater();
}

void Navigateur::ouvrir(Id cible) {
    if (termine_) return;
    fermerCourant();
    Ecran* ecran = creerEcran(cible, contexte_);
    courant_ = ecran;
    ecran->ouverture();
    // The opening step may have opened another screen in its place, or ended the program.
    if (courant_ == ecran && !termine_) ecran->show();
}

void Navigateur::message(const Message& m) {
    Ecran* dessus = courant_ && courant_->isVisible() ? courant_.data() : nullptr;
    boites_.montrer(m, dessus);
}

void Navigateur::terminer() {
    if (termine_) return;
    fermerCourant();
    termine_ = true;
    if (fin_) fin_();
}

void Navigateur::caseDeFermeture(Ecran& ecran) {
    if (&ecran == courant_) terminer();
}

}  // namespace veskar
