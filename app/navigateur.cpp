#include "navigateur.h"

#include "fabrique.h"

namespace veskar {

Navigateur::Navigateur(EtatCommun& etat, Boites& boites, Impression& impression, std::function<void()> fin)
    : contexte_{etat, *this, impression}, boites_(boites), fin_(std::move(fin)) {}

Navigateur::~Navigateur() { delete courant_.data(); }

void Navigateur::fermerCourant() {
    if (parDessus_) {
        parDessus_->hide();
        parDessus_->deleteLater();
        parDessus_ = nullptr;
        apres_ = nullptr;
    }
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

void Navigateur::ouvrirParDessus(Id cible, std::function<void()> apres) {
    if (termine_ || !courant_ || parDessus_) return;
    Ecran* ecran = creerEcran(cible, contexte_, courant_);
    parDessus_ = ecran;
    apres_ = std::move(apres);
    ecran->ouverture();
    if (parDessus_ == ecran && !termine_) ecran->show();
}

void Navigateur::fermerParDessus() {
    if (!parDessus_) return;
    Ecran* ecran = parDessus_;
    parDessus_ = nullptr;
    ecran->hide();
    ecran->deleteLater();
    if (auto apres = std::exchange(apres_, nullptr)) apres();
}

void Navigateur::message(const Message& m) {
    Ecran* dessus = nullptr;
    for (Ecran* e : {parDessus_.data(), courant_.data()})
        if (!dessus && e && e->isVisible()) dessus = e;
    boites_.montrer(m, dessus);
}

void Navigateur::terminer() {
    if (termine_) return;
    fermerCourant();
    termine_ = true;
    if (fin_) fin_();
}

void Navigateur::caseDeFermeture(Ecran& ecran) {
    // The page over the sheet closes back to it; any other screen's close box ends the program.
    if (&ecran == parDessus_)
        fermerParDessus();
    else if (&ecran == courant_)
        terminer();
}

}  // namespace veskar
