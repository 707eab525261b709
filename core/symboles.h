#pragma once
// The tanker placards of the placard chooser and what each one means.
#include <array>
#include <optional>
#include <string_view>

namespace veskar {

struct LigneSymbole {
    std::string_view image;  // the chooser's picture
    std::string_view ecran;  // the meaning screen it opens
    std::string_view sens;   // the meaning shown in red
};

// Thirteen rows, in the order of the chooser's pictures Image1 to Image13.
inline constexpr std::array<LigneSymbole, 13> tableSymboles{{
    {"Image1", "g20", "Gaz non inflammables et non toxique"},
    {"Image2", "g30", "Liquide ou Gaz inflammable."},
    {"Image3", "g40", "Matières solides inflammables"},
    {"Image4", "g50", "Matière comburant ou peroxyde organique (danger d'activation d'incendie)"},
    {"Image5", "g60", "Matière Infectieuse."},
    {"Image6", "g66", "Matière toxique."},
    {"Image7", "g80", "Matières corrosives"},
    {"Image8", "g90", "Substances non couverte par les autres classes"},
    {"Image9", "gx", "Emanation de Gaz inflammables au contact de l'eau"},
    {"Image10", "gx333", "Matière sujettes à inflammation spontanée."},
    {"Image11", "gex", "Matières explosives ou artifices"},
    {"Image12", "gradio", "Matières radioactives"},
    {"Image13", "gchaud", "Matière transportée à plus de 100°c"},
}};

// The row of a chooser picture or of a meaning screen; nullopt for any other name.
std::optional<LigneSymbole> symboleDeLImage(std::string_view image);
std::optional<LigneSymbole> symboleDeLEcran(std::string_view ecran);

}  // namespace veskar
