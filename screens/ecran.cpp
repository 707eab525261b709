#include "ecran.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTextEdit>

#include "form/builder.h"
#include "ostrel.h"

namespace veskar {

namespace {

Qt::WindowFlags drapeaux(const form::Form& d) {
    // Screens without a task-bar button are utility windows.
    Qt::WindowFlags f = d.barreDesTaches ? Qt::Window : Qt::Tool;
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (d.boutonsReduireAgrandir) f |= Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    return f;
}

template <class T>
T* enfant(const QWidget* w, std::string_view nom) {
    auto* c = qobject_cast<T*>(form::controle(*w, nom));
    if (!c)
        qFatal("%s.%.*s is not a %s", qPrintable(w->objectName()), static_cast<int>(nom.size()), nom.data(),
               T::staticMetaObject.className());
    return c;
}

// A window's frame moved just enough to lie whole inside the area; a frame larger than the area
// keeps its top-left corner, where its title is, inside it.
QRect dansLaZone(QRect cadre, const QRect& zone) {
    if (cadre.right() > zone.right()) cadre.moveRight(zone.right());
    if (cadre.bottom() > zone.bottom()) cadre.moveBottom(zone.bottom());
    if (cadre.left() < zone.left()) cadre.moveLeft(zone.left());
    if (cadre.top() < zone.top()) cadre.moveTop(zone.top());
    return cadre;
}

QMargins cadreDe(const QWidget& fenetre) {
    const QRect f = fenetre.frameGeometry(), g = fenetre.geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

// Runs an action once, when the window is first drawn: the window manager has framed it by then.
class AuPremierDessin : public QObject {
public:
    AuPremierDessin(QWidget* fenetre, std::function<void()> action) : QObject(fenetre), action_(std::move(action)) {
        fenetre->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && action_) std::exchange(action_, nullptr)();
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace

Ecran::Ecran(Id id, const form::Form& d, Contexte& contexte, QWidget* parent)
    : QWidget(parent, drapeaux(d)),
      id_(id),
      contexte_(contexte),
      parDefaut_(QString::fromStdString(d.boutonParDefaut)),
      annuler_(QString::fromStdString(d.boutonAnnuler)),
      deplacable_(d.deplacable) {
    setObjectName(QString::fromUtf8(nomEcran(id).data(), static_cast<qsizetype>(nomEcran(id).size())));
    setWindowTitle(QString::fromStdString(d.titre));
    form::construire(*this, d, contexte.atelier);
    if (!d.boutonParDefaut.empty()) bouton(d.boutonParDefaut)->setDefault(true);
    if (!d.ordreTab.empty()) form::controle(*this, d.ordreTab.front())->setFocus();
    if (d.bordure == form::Bordure::Redimensionnable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (parent) setWindowModality(Qt::WindowModal);
    placer(d);
    // Not over another screen: the page over the sheet closes back to the sheet and nowhere else.
    if (entree(id).sur == id)
        connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this), &QShortcut::activated, this,
                [this] { chercherParNom(); });
}

void Ecran::placer(const form::Form& d) {
    const QSize taille(form::px(d.client.width), form::px(d.client.height));
    QPoint coin;
    if (d.position) {
        coin = QPoint(form::px(d.position->left), form::px(d.position->top));
    } else if (d.centreSurProprietaire && parentWidget()) {
        coin = parentWidget()->geometry().center() - QPoint(taille.width() / 2, taille.height() / 2);
    } else if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        coin = ecran->geometry().center() - QPoint(taille.width() / 2, taille.height() / 2);
    }
    // The window keeps the design's place when it stands whole on the screen's available area
    // there, and moves just enough to do so when not. A window opened over another has the frame
    // of the one beneath; any other's frame is known once it is drawn, and only then counted.
    const QWidget* dessous = parentWidget();
    const QScreen* ecran = dessous ? dessous->screen() : QGuiApplication::screenAt(QRect(coin, taille).center());
    if (!ecran) ecran = QGuiApplication::primaryScreen();
    if (ecran) {
        const QRect cadre = QRect(coin, taille).marginsAdded(dessous ? cadreDe(*dessous) : QMargins());
        coin += dansLaZone(cadre, ecran->availableGeometry()).topLeft() - cadre.topLeft();
    }
    setGeometry(QRect(coin, taille));
    position_ = coin;
    new AuPremierDessin(this, [this] {
        if (!screen()) return;
        const QRect cadre = frameGeometry();
        const QRect place = dansLaZone(cadre, screen()->availableGeometry());
        if (place == cadre) return;
        position_ += place.topLeft() - cadre.topLeft();
        move(place.topLeft());
    });
}

QLabel* Ecran::label(std::string_view nom) const { return enfant<QLabel>(this, nom); }
QPushButton* Ecran::bouton(std::string_view nom) const { return enfant<QPushButton>(this, nom); }
QComboBox* Ecran::liste(std::string_view nom) const { return enfant<QComboBox>(this, nom); }
QRadioButton* Ecran::option(std::string_view nom) const { return enfant<QRadioButton>(this, nom); }
QCheckBox* Ecran::caseACocher(std::string_view nom) const { return enfant<QCheckBox>(this, nom); }
QLineEdit* Ecran::champ(std::string_view nom) const { return enfant<QLineEdit>(this, nom); }
QListWidget* Ecran::boiteListe(std::string_view nom) const { return enfant<QListWidget>(this, nom); }
QTextEdit* Ecran::zoneDeTexte(std::string_view nom) const { return enfant<QTextEdit>(this, nom); }

std::string Ecran::choix(std::string_view nom) const { return liste(nom)->currentText().toStdString(); }

void Ecran::surClic(std::string_view nom, std::function<void()> action) {
    connect(bouton(nom), &QPushButton::clicked, this, [action = std::move(action)] { action(); });
}

void Ecran::surClicOuvre(std::string_view nom, Id cible) {
    surClic(nom, [this, cible] { navigation().ouvrir(cible); });
}

void Ecran::avertir(std::string texte) { navigation().message({std::move(texte), "ATTENTION !!", Icone::Exclamation}); }

void Ecran::boiteContact(std::string titre) {
    navigation().message({"E-mail : " + std::string(ostrel::mailContact), std::move(titre), Icone::Information});
}

void Ecran::chercherParNom() { navigation().ouvrir(Id::nom1); }

void Ecran::closeEvent(QCloseEvent* e) {
    e->accept();
    navigation().caseDeFermeture(*this);
}

void Ecran::keyPressEvent(QKeyEvent* e) {
    const bool entree = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (entree && e->modifiers() == Qt::NoModifier) {
        if (auto* focus = qobject_cast<QPushButton*>(focusWidget()); focus && focus->window() == this) {
            focus->click();
            return;
        }
        if (!parDefaut_.isEmpty()) {
            enfant<QPushButton>(this, parDefaut_.toStdString())->click();
            return;
        }
    }
    if (e->key() == Qt::Key_Escape && !annuler_.isEmpty()) {
        enfant<QPushButton>(this, annuler_.toStdString())->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Ecran::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    // A screen the user cannot move goes back to where it was placed.
    if (!deplacable_ && geometry().topLeft() != position_) move(position_ + (pos() - geometry().topLeft()));
}

}  // namespace veskar
