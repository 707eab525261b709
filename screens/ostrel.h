#pragma once
// The maker's and the application's constants, in one place. The maker's addresses use a
// reserved domain, so no real person is ever mailed from the program.
#include <string>
#include <string_view>

#include "version.h"

namespace veskar::ostrel {

inline constexpr std::string_view siteWeb = "ostrel.example";
inline constexpr std::string_view siteWebComplet = "https://ostrel.example";
inline constexpr std::string_view mailContact = "contact@ostrel.example";
inline constexpr std::string_view mailSecond = "veskar@ostrel.example";
inline constexpr std::string_view mentionLegale =
    "© Ostrel – Logiciel gratuit, diffusion libre sans modification. Aucune garantie.";

}  // namespace veskar::ostrel

namespace veskar::application {

inline constexpr std::string_view titre = "Veskar";
// Printed on every page the program prints.
inline constexpr std::string_view avertissement =
    "Ce logiciel ne doit pas être utilisé comme seule référence lors d'interventions mettant en jeu des "
    "matières dangereuses.";

}  // namespace veskar::application

namespace veskar {

// Upper-case form of an ASCII address, as some tooltips show it.
std::string enCapitales(std::string_view texte);

}  // namespace veskar
