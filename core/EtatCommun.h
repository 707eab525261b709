#pragma once
// The state shared by every screen: one instance for the whole run, never saved.
// Fields in their declaration order; each keeps its value until written again.
#include <cstdint>
#include <string>

#include "entrainement.h"

namespace veskar {

struct EtatCommun {
    std::string codeDanger;    // two or three digits, never the letter X
    std::uint8_t origine = 0;  // 0 menu, 1 hazard number entry, 2 UN number result
    std::string saisie1;
    std::string saisie2;
    std::string saisie3;
    std::string saisie4;
    std::uint8_t presenceX = 0;    // 1 when the plate carries the letter X
    std::int16_t numero = 0;       // UN number
    std::uint8_t choixLettre = 0;  // pictogram letter, 1 to 3
    std::string ficheCode;
    std::string ficheCaracteristiques;
    std::string ficheRisques;
    std::string ficheGaz;
    std::string ficheBlessures;
    std::string ficheSecours;
    std::string ficheExtinction;
    std::string ficheComplement;
    std::string ficheProtection;
    std::string ficheConduite;
    Entrainement entrainement;  // the revision series under way and the answers given
};

}  // namespace veskar
