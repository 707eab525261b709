#pragma once
#include "ecran.h"

namespace veskar {

// Creates screen `id` afresh, with the captions and empty picks of its design; the caller
// owns it and runs its opening step.
Ecran* creerEcran(Id id, Contexte& contexte, QWidget* parent = nullptr);

}  // namespace veskar
