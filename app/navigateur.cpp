#include "navigateur.h"

#include "journaux.h"
#include "preparation.h"

namespace veskar {

Navigateur::Navigateur(EtatCommun& etat, Boites& boites, Impression& impression, form::Atelier& atelier,
                       std::function<void()> fin, PreparationEnFond* preparation)
    : contexte_{etat, *this, impression, atelier}, preparation_(preparation), boites_(boites), fin_(std::move(fin)) {}

Navigateur::~Navigateur() {
    delete laisse_.data();
    delete courant_.data();
}

namespace {

void fermer(QPointer<Ecran>& ecran) {
    if (!ecran) return;
    Ecran* e = ecran;
    ecran = nullptr;
    e->hide();
    // The closing screen may be in the middle of its own click handler.
    e->deleteLater();
}

}  // namespace

Ecran* Navigateur::creer(Id id, QWidget* dessous) {
    if (preparation_) preparation_->ouvert(id);
    return entree(id).creation(id, contexte_, dessous);
}

void Navigateur::fermerCourant() {
    fermer(laisse_);
    fermer(parDessus_);
    apres_ = nullptr;
    fermer(courant_);
}

void Navigateur::ouvrir(Id cible) {
    if (termine_) return;
    fermerCourant();
    Ecran* ecran = creer(cible);
    courant_ = ecran;
    ecran->ouverture();
    // The opening step may have opened another screen in its place, or ended the program.
    if (courant_ == ecran && !termine_) ecran->show();
    if (preparation_) preparation_->demarrer();
}

void Navigateur::ouvrirEnLaissant(Id cible) {
    if (termine_) return;
    fermer(laisse_);
    laisse_ = courant_;
    Ecran* ecran = creer(cible);
    courant_ = ecran;
    ecran->ouverture();
    if (courant_ == ecran && !termine_) ecran->show();
}

void Navigateur::fermerLaisse(Id id) {
    if (laisse_ && laisse_->id() == id) fermer(laisse_);
}

void Navigateur::ouvrirParDessus(Id cible, std::function<void()> apres) {
    if (termine_) return;
    if (!courant_ || parDessus_) {
        qCWarning(journalNavigation, "%s not opened: %s", nomEcran(cible).data(),
                  courant_ ? "a screen is already open over the current one" : "no screen is open to open it over");
        return;
    }
    Ecran* ecran = creer(cible, courant_);
    parDessus_ = ecran;
    apres_ = std::move(apres);
    ecran->ouverture();
    if (parDessus_ == ecran && !termine_) ecran->show();
}

void Navigateur::fermerParDessus() {
    if (!parDessus_) return;
    fermer(parDessus_);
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
