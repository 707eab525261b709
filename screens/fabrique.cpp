/*
 * Maps each screen Id to the function that builds its screen, in one switch over the creation
 * functions of the screen modules. Ids whose screens share a layout go to one function, which also
 * receives the id.
 */
#include "fabrique.h"

#include "hazard/hazard.h"
#include "phrases/rs.h"
#include "pictograms/pictograms.h"
#include "placards/placards.h"
#include "sheet/sheet.h"
#include "shell/shell.h"
#include "un/un.h"

namespace veskar {

Ecran* creerEcran(Id id, Contexte& c, QWidget* parent) {
    switch (id) {
    case Id::f1: return creerF1(c);
    case Id::Choix: return creerChoix(c);
    case Id::f2: return creerF2(c);
    case Id::fin: return creerFin(c);
    case Id::f5: return creerF5(c);
    case Id::f6: return creerF6(c);
    case Id::onu1: return creerOnu1(c);
    case Id::onu2: return creerOnu2(c);
    case Id::onu3: return creerOnu3(c);
    case Id::CAT1: return creerCAT1(c);
    // Only the print screen receives the parent; every other screen is built without one.
    case Id::printCAT: return creerPrintCAT(c, parent);
    case Id::g1: return creerG1(c);
    case Id::g20: case Id::g30: case Id::g40: case Id::g50: case Id::g60: case Id::g66: case Id::g80:
    case Id::g90: case Id::gchaud: case Id::gex: case Id::gradio: case Id::gx: case Id::gx333:
        return creerSignificationSymbole(id, c);
    case Id::E1: return creerE1(c);
    case Id::Einfl1: case Id::Enoci1: case Id::Etoxi1: return creerLettre(id, c);
    case Id::Einfl2: case Id::Enoci2: case Id::Etoxi2: case Id::Ecomb: case Id::Eexplo: case Id::Ecorro:
    case Id::Ebact: case Id::Epoiso:
        return creerResultatPictogramme(id, c);
    case Id::RS1: return creerRS1(c);
    case Id::RS2: return creerRS2(c);
    }
    // An Id value that no case matches gets a null pointer.
    return nullptr;
}

}  // namespace veskar
