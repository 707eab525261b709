#include "fiche.h"

#include <QLabel>

#include "ecran.h"
#include "fiches.h"

namespace veskar {

void remplirLabelsFiche(Ecran& ecran, const EtatCommun& etat) {
    const std::pair<const char*, std::string> valeurs[] = {
        {"Label1", etat.ficheCode},       {"Label2", etat.ficheCaracteristiques}, {"Label3", etat.ficheRisques},
        {"Label4", etat.ficheGaz},        {"Label5", etat.ficheBlessures},        {"Label6", etat.ficheSecours},
        {"Label7", etat.ficheExtinction}, {"Label8", etat.ficheProtection},       {"Label9", texteConduite(etat)},
    };
    for (const auto& [nom, texte] : valeurs) ecran.label(nom)->setText(QString::fromStdString(texte));
}

}  // namespace veskar
