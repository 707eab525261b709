#include "navigateur.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <array>
#include <memory>

#include "fabrique.h"

namespace veskar {

Navigateur::Navigateur(EtatCommun& etat, Boites& boites, Impression& impression, std::function<void()> fin)
    : contexte_{etat, *this, impression}, boites_(boites), fin_(std::move(fin)) {}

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

constexpr std::size_t nombreEcrans = static_cast<std::size_t>(Id::RS2) + 1;
// The screens whose fonts and pictures are ready: prepared, or opened by the user.
std::array<bool, nombreEcrans> prets{};
std::size_t suivant = 0;  // the next screen to prepare in the background

// Builds the screen out of sight and writes its texts, so that its pictures and fonts are ready
// when it opens: the first opening of a screen would otherwise take several milliseconds more.
void preparerEcran(Id id) {
    static EtatCommun etat;
    static NavigationMuette navigation;
    static SansImprimante impression;
    static Contexte contexte{etat, navigation, impression};
    // Building the screen draws its pictures; writing its texts loads their fonts and draws their
    // glyphs. Only the texts are written: the style would keep pictures of buttons in the state
    // of a window not on view, which a screen on view never uses.
    const std::unique_ptr<Ecran> ecran(creerEcran(id, contexte));
    const qreal ratio = ecran->devicePixelRatioF();
    QImage page(ecran->size() * ratio, QImage::Format_RGB32);
    page.setDevicePixelRatio(ratio);
    QPainter p(&page);
    for (const QWidget* w : ecran->findChildren<QWidget*>()) {
        QString texte;
        if (const auto* l = qobject_cast<const QLabel*>(w))
            texte = l->text();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            texte = b->text();
        if (texte.isEmpty()) continue;
        p.setFont(w->font());
        p.drawText(QRect(w->mapTo(ecran.get(), QPoint()), w->size()), Qt::TextWordWrap, texte);
    }
    prets[static_cast<std::size_t>(id)] = true;
}

// `fond` belongs to the navigator that started the preparation: the preparation stops with it.
void preparerLaSuite(QObject* fond) {
    while (suivant < nombreEcrans && prets[suivant]) ++suivant;
    if (suivant == nombreEcrans) return;
    preparerEcran(static_cast<Id>(suivant));
    // One screen per pass of the event loop: a click waits for one at most.
    QTimer::singleShot(0, fond, [fond] { preparerLaSuite(fond); });
}

Ecran* creer(Id id, Contexte& contexte, QWidget* parent = nullptr) {
    prets[static_cast<std::size_t>(id)] = true;
    return creerEcran(id, contexte, parent);
}

}  // namespace

bool ecransPrets() { return suivant == nombreEcrans; }

void Navigateur::fermerCourant() {
    fermer(laisse_);
    fermer(parDessus_);
    apres_ = nullptr;
    fermer(courant_);
}

void Navigateur::ouvrir(Id cible) {
    if (termine_) return;
    fermerCourant();
    Ecran* ecran = creer(cible, contexte_);
    courant_ = ecran;
    ecran->ouverture();
    // The opening step may have opened another screen in its place, or ended the program.
    if (courant_ == ecran && !termine_) ecran->show();
    preparerEnFond();
}

void Navigateur::preparerEnFond() {
    if (std::exchange(enFond_, true)) return;
    // Once the first screen has been on view for a moment, the others are prepared one by one.
    QTimer::singleShot(250, &fond_, [this] { preparerLaSuite(&fond_); });
}

void Navigateur::ouvrirEnLaissant(Id cible) {
    if (termine_) return;
    fermer(laisse_);
    laisse_ = courant_;
    Ecran* ecran = creer(cible, contexte_);
    courant_ = ecran;
    ecran->ouverture();
    if (courant_ == ecran && !termine_) ecran->show();
}

void Navigateur::fermerLaisse(Id id) {
    if (laisse_ && laisse_->id() == id) fermer(laisse_);
}

void Navigateur::ouvrirParDessus(Id cible, std::function<void()> apres) {
    if (termine_ || !courant_ || parDessus_) return;
    Ecran* ecran = creer(cible, contexte_, courant_);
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
