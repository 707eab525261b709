#pragma once
// A screen: a fixed window built from its description, an opening step computed from the
// shared state, and one handler per control event.
#include <QWidget>
#include <functional>
#include <map>
#include <string_view>

#include "EtatCommun.h"
#include "form/form.h"
#include "navigation.h"
#include "registre.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace veskar {

class Impression;

namespace form {
class Atelier;
}

struct Contexte {
    EtatCommun& etat;
    Navigation& navigation;
    Impression& impression;
    form::Atelier& atelier;
};

// The descriptions of the screens made by one creation function of the registry, which share
// their layout: all built at the first opening of any of them, and never changed after.
template <form::Form (*Construire)(Id)>
const form::Form& descriptionPartagee(Id id) {
    static const std::map<Id, form::Form> toutes = [id] {
        std::map<Id, form::Form> t;
        for (const EntreeEcran& e : registre())
            if (e.creation == entree(id).creation) t.emplace(e.id, Construire(e.id));
        return t;
    }();
    return toutes.at(id);
}

class Ecran : public QWidget {
    Q_OBJECT
public:
    // A screen with a parent is opened over it and is modal for it.
    Ecran(Id id, const form::Form& description, Contexte& contexte, QWidget* parent = nullptr);

    Id id() const { return id_; }

    // Computes what the screen shows from the shared state, before it becomes visible.
    virtual void ouverture() {}

    QLabel* label(std::string_view nom) const;
    QPushButton* bouton(std::string_view nom) const;
    QComboBox* liste(std::string_view nom) const;
    QRadioButton* option(std::string_view nom) const;
    QCheckBox* caseACocher(std::string_view nom) const;
    QLineEdit* champ(std::string_view nom) const;
    QListWidget* boiteListe(std::string_view nom) const;
    QTextEdit* zoneDeTexte(std::string_view nom) const;

    // The item picked in a drop-down list, empty when none is.
    std::string choix(std::string_view liste) const;

protected:
    EtatCommun& etat() { return contexte_.etat; }
    Navigation& navigation() { return contexte_.navigation; }
    Impression& impression() { return contexte_.impression; }

    void surClic(std::string_view bouton, std::function<void()> action);
    void surClicOuvre(std::string_view bouton, Id cible);
    void avertir(std::string texte);
    void boiteContact(std::string titre);
    // Ctrl+F: opens the name search; the name search itself takes the field back.
    virtual void chercherParNom();

    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    void placer(const form::Form& d);

    Id id_;
    Contexte& contexte_;
    QString parDefaut_;
    QString annuler_;
    bool deplacable_ = true;
    QPoint position_;
};

}  // namespace veskar
