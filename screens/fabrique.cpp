#include "fabrique.h"

#include "hazard/hazard.h"
#include "shell/shell.h"

namespace veskar {

Ecran* creerEcran(Id id, Contexte& c) {
    switch (id) {
    case Id::f1: return creerF1(c);
    case Id::Choix: return creerChoix(c);
    case Id::f2: return creerF2(c);
    case Id::fin: return creerFin(c);
    case Id::f5: return creerF5(c);
    case Id::f6: return creerF6(c);
    }
    return nullptr;
}

}  // namespace veskar
