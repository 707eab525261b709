#include "preparation.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTextEdit>
#include <algorithm>
#include <memory>

namespace veskar {

PreparationEnFond::PreparationEnFond(form::Atelier& atelier)
    : contexte_{etat_, navigation_, impression_, atelier}, prets_(nombreEcrans()) {
    for (const EntreeEcran& e : registre())
        if (!e.enFond) prets_[static_cast<std::size_t>(e.id)] = true;
    minuterie_.setSingleShot(true);
    QObject::connect(&minuterie_, &QTimer::timeout, [this] { preparerLaSuite(); });
}

PreparationEnFond::~PreparationEnFond() = default;

void PreparationEnFond::demarrer() {
    if (std::exchange(demarree_, true)) return;
    minuterie_.start(250);
}

void PreparationEnFond::preparerLaSuite() {
    while (suivant_ < prets_.size() && prets_[suivant_]) ++suivant_;
    if (suivant_ == prets_.size()) return;
    preparer(static_cast<Id>(suivant_));
    // One screen per pass of the event loop: a click waits for one at most.
    minuterie_.start(0);
}

namespace {

// Each character of a text once, spaced so that they wrap within the box: drawing them makes
// their glyphs ready, as drawing a long text would, in a fraction of its time.
QString caracteres(QString texte) {
    std::sort(texte.begin(), texte.end());
    texte.erase(std::unique(texte.begin(), texte.end()), texte.end());
    QString espaces;
    for (QChar c : texte) espaces.append(c).append(u' ');
    return espaces;
}

}  // namespace

// Builds the screen out of sight and writes its texts, so that its pictures and fonts are ready
// when it opens: the first opening of a screen would otherwise take several milliseconds more.
void PreparationEnFond::preparer(Id id) {
    // Building the screen draws its pictures; writing its texts loads their fonts and draws their
    // glyphs. Only the texts are written: the style would keep pictures of buttons in the state
    // of a window not on view, which a screen on view never uses.
    const std::unique_ptr<Ecran> ecran(entree(id).creation(id, contexte_, nullptr));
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
        else if (const auto* t = qobject_cast<const QTextEdit*>(w))
            texte = caracteres(t->toPlainText());
        if (texte.isEmpty()) continue;
        p.setFont(w->font());
        p.drawText(QRect(w->mapTo(ecran.get(), QPoint()), w->size()), Qt::TextWordWrap, texte);
    }
    prets_[static_cast<std::size_t>(id)] = true;
}

}  // namespace veskar
