#pragma once
// What the sheet screen and its printed page share.
#include "EtatCommun.h"
#include "couleurs.h"
#include "fiches.h"
#include "form/form.h"

namespace veskar {

class Ecran;

// The heading a sheet field stands under.
std::string titreFiche(ChampFiche champ);

// Label1 to Label9 from the ten sheet fields; Label9 is the conduct followed by its complement.
void remplirLabelsFiche(Ecran& ecran, const EtatCommun& etat);

}  // namespace veskar
