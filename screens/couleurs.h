#pragma once
// The design's colours that several screens share, as &H00BBGGRR& values.
#include "form/form.h"

namespace veskar {

inline constexpr form::Couleur noir = 0x00000000;
inline constexpr form::Couleur blanc = 0x00FFFFFF;
inline constexpr form::Couleur grisClair = 0x00E0E0E0;  // the windows' background
inline constexpr form::Couleur orangePlaque = 0x000080FF;
inline constexpr form::Couleur bleu = 0x00FF0000;
inline constexpr form::Couleur bleuFonce = 0x00C00000;
inline constexpr form::Couleur marine = 0x00800000;
inline constexpr form::Couleur rouge = 0x000000FF;
inline constexpr form::Couleur vert = 0x00008000;
inline constexpr form::Couleur vertPale = 0x00C0FFC0;
// The menu's three groups: the buttons of the trucks' signs, the packagings' signs, and what goes
// beyond the signs, with that last group's frame.
inline constexpr form::Couleur rose = 0x008080FF;
inline constexpr form::Couleur vertClair = 0x0080FF80;
inline constexpr form::Couleur bleuClair = 0x00FFC080;
inline constexpr form::Couleur cadreBleu = 0x00FF8000;

}  // namespace veskar
