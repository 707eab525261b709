/*
 * Declares the factories of the hazard entry and meaning screens.
 */
#pragma once
#include "ecran.h"

namespace veskar {

Ecran* creerF5(Contexte& c);
Ecran* creerF6(Contexte& c);

}  // namespace veskar
