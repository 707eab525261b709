/*
 * Declares the factories of the three UN number screens.
 */
#pragma once
#include "ecran.h"

namespace veskar {

Ecran* creerOnu1(Contexte& c);
Ecran* creerOnu2(Contexte& c);
Ecran* creerOnu3(Contexte& c);

}  // namespace veskar
