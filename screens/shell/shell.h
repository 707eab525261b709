/*
 * Declares the factories for the start, menu, about and exit screens.
 */
#pragma once
#include "ecran.h"

namespace veskar {

Ecran* creerF1(Contexte& c);
Ecran* creerChoix(Contexte& c);
Ecran* creerF2(Contexte& c);
Ecran* creerFin(Contexte& c);

}  // namespace veskar
