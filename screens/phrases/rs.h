/*
 * Declares the factories of the two phrase code screens.
 */
#pragma once
#include "ecran.h"

namespace veskar {

Ecran* creerRS1(Contexte& c);
Ecran* creerRS2(Contexte& c);

}  // namespace veskar
