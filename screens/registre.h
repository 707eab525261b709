#pragma once
// Every screen of the program, one row each. Adding a screen: write its source file, which
// defines its creation function, add its row below, and add the file to screens/CMakeLists.txt.
#include <optional>
#include <span>
#include <string_view>

class QWidget;

namespace veskar {

struct EtatCommun;
struct Contexte;
class Ecran;

// The columns of a row:
//   name       the screen's design name, which is also its Id
//   folder     the subsystem it belongs to, as the folder of screens/ that holds it
//   creation   Ecran* creation(Id, Contexte&, QWidget* over): several rows name the same function
//              when their screens share one layout
//   over       the screen it opens over, modal for it (printCAT over CAT1), or itself
//   background whether it is prepared out of sight once the first screen is on view
//   example    the shared state it is shown with out of context (gallery, bench, tests), from the
//              examples of registre.cpp
#define VESKAR_ECRANS(ECRAN)                                                  \
    ECRAN(f1, shell, creerF1, f1, oui, aucun)                                 \
    ECRAN(Choix, shell, creerChoix, Choix, oui, aucun)                        \
    ECRAN(f2, shell, creerF2, f2, oui, aucun)                                 \
    ECRAN(fin, shell, creerFin, fin, oui, aucun)                              \
    ECRAN(f5, hazard, creerF5, f5, oui, aucun)                                \
    ECRAN(f6, hazard, creerF6, f6, oui, plaqueX423)                           \
    ECRAN(onu1, un, creerOnu1, onu1, oui, aucun)                              \
    ECRAN(onu2, un, creerOnu2, onu2, oui, onu1428)                            \
    ECRAN(onu3, un, creerOnu3, onu3, oui, onu4)                               \
    ECRAN(CAT1, sheet, creerCAT1, CAT1, oui, plaqueX423)                      \
    ECRAN(printCAT, sheet, creerPrintCAT, CAT1, oui, plaqueX423)              \
    ECRAN(g1, placards, creerG1, g1, oui, aucun)                              \
    ECRAN(g20, placards, creerSignificationSymbole, g20, oui, aucun)          \
    ECRAN(g30, placards, creerSignificationSymbole, g30, oui, aucun)          \
    ECRAN(g40, placards, creerSignificationSymbole, g40, oui, aucun)          \
    ECRAN(g50, placards, creerSignificationSymbole, g50, oui, aucun)          \
    ECRAN(g60, placards, creerSignificationSymbole, g60, oui, aucun)          \
    ECRAN(g66, placards, creerSignificationSymbole, g66, oui, aucun)          \
    ECRAN(g80, placards, creerSignificationSymbole, g80, oui, aucun)          \
    ECRAN(g90, placards, creerSignificationSymbole, g90, oui, aucun)          \
    ECRAN(gchaud, placards, creerSignificationSymbole, gchaud, oui, aucun)    \
    ECRAN(gex, placards, creerSignificationSymbole, gex, oui, aucun)          \
    ECRAN(gradio, placards, creerSignificationSymbole, gradio, oui, aucun)    \
    ECRAN(gx, placards, creerSignificationSymbole, gx, oui, aucun)            \
    ECRAN(gx333, placards, creerSignificationSymbole, gx333, oui, aucun)      \
    ECRAN(E1, pictograms, creerE1, E1, oui, aucun)                            \
    ECRAN(Einfl1, pictograms, creerLettre, Einfl1, oui, aucun)                \
    ECRAN(Enoci1, pictograms, creerLettre, Enoci1, oui, aucun)                \
    ECRAN(Etoxi1, pictograms, creerLettre, Etoxi1, oui, aucun)                \
    ECRAN(Einfl2, pictograms, creerResultatPictogramme, Einfl2, oui, lettre2) \
    ECRAN(Enoci2, pictograms, creerResultatPictogramme, Enoci2, oui, lettre2) \
    ECRAN(Etoxi2, pictograms, creerResultatPictogramme, Etoxi2, oui, lettre1) \
    ECRAN(Ecomb, pictograms, creerResultatPictogramme, Ecomb, oui, aucun)     \
    ECRAN(Eexplo, pictograms, creerResultatPictogramme, Eexplo, oui, aucun)   \
    ECRAN(Ecorro, pictograms, creerResultatPictogramme, Ecorro, oui, aucun)   \
    ECRAN(Ebact, pictograms, creerResultatPictogramme, Ebact, oui, aucun)     \
    ECRAN(Epoiso, pictograms, creerResultatPictogramme, Epoiso, oui, aucun)   \
    ECRAN(RS1, phrases, creerRS1, RS1, oui, aucun)                            \
    ECRAN(RS2, phrases, creerRS2, RS2, oui, phraseR45)                        \
    ECRAN(nom1, un, creerNom1, nom1, oui, aucun)                              \
    ECRAN(decode, hazard, creerDecode, decode, oui, aucun)                    \
    ECRAN(serie1, revision, creerSerie1, serie1, oui, aucun)                  \
    ECRAN(serie2, revision, creerSerie2, serie2, oui, serieEnCours)           \
    ECRAN(serie3, revision, creerSerie3, serie3, oui, serieFinie)             \
    ECRAN(sources, shell, creerSources, sources, oui, aucun)

#define VESKAR_ID(nom, ...) nom,
enum class Id { VESKAR_ECRANS(VESKAR_ID) };
#undef VESKAR_ID

using Creation = Ecran* (*)(Id id, Contexte& contexte, QWidget* dessous);

#define VESKAR_DECLARER(nom, dossier, creation, ...) Ecran* creation(Id, Contexte&, QWidget*);
VESKAR_ECRANS(VESKAR_DECLARER)
#undef VESKAR_DECLARER

struct EntreeEcran {
    Id id;
    std::string_view nom;
    std::string_view dossier;
    Creation creation;
    Id sur;
    bool enFond;
    void (*exemple)(EtatCommun&);
};

// Every row, in the order of Id: row i is the screen whose Id is i.
std::span<const EntreeEcran> registre();
const EntreeEcran& entree(Id id);
inline std::size_t nombreEcrans() { return registre().size(); }

std::string_view nomEcran(Id id);
std::optional<Id> ecranNomme(std::string_view nom);
// The screen a built-in table names. A name that matches no screen is a fault of the program:
// it stops with the name rather than open nothing.
Id ecranDeTable(std::string_view nom);

}  // namespace veskar
