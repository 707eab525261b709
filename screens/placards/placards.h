#pragma once
#include "ecran.h"

namespace veskar {

Ecran* creerG1(Contexte& c);
// One of the thirteen placard meaning screens, g20 to gx333.
Ecran* creerSignificationSymbole(Id id, Contexte& c);

}  // namespace veskar
