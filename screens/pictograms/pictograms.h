#pragma once
#include "ecran.h"

namespace veskar {

Ecran* creerE1(Contexte& c);
// A letter screen: Einfl1, Enoci1 or Etoxi1.
Ecran* creerLettre(Id id, Contexte& c);
// A result screen: Einfl2, Enoci2, Etoxi2, Ecomb, Eexplo, Ecorro, Ebact or Epoiso.
Ecran* creerResultatPictogramme(Id id, Contexte& c);

}  // namespace veskar
