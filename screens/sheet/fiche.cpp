#include "fiche.h"

#include <QLabel>

#include "ecran.h"
#include "fiches.h"

namespace veskar {

std::string titreFiche(ChampFiche champ) { return std::string(champFiche(champ).titre); }

void remplirLabelsFiche(Ecran& ecran, const EtatCommun& etat) {
    ecran.label("Label1")->setText(QString::fromStdString(etat.ficheCode));
    // Label2 onwards, the fields in their order; the complement follows the conduct in its label.
    for (const DescriptionChampFiche& c : champsFiche) {
        if (c.champ == ChampFiche::Complement) continue;
        const std::string texte = c.champ == ChampFiche::Conduite ? texteConduite(etat) : etat.*c.membre;
        ecran.label("Label" + std::to_string(2 + static_cast<int>(c.champ)))->setText(QString::fromStdString(texte));
    }
}

}  // namespace veskar
