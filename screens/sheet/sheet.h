/*
 * Declares the factories for the emergency sheet screen and its printed page.
 */
#pragma once
#include "ecran.h"

namespace veskar {

// Builds the emergency sheet screen, which reads its state from the context.
Ecran* creerCAT1(Contexte& c);
// Builds the printed page, which takes the parent widget it opens over.
Ecran* creerPrintCAT(Contexte& c, QWidget* parent);

}  // namespace veskar
