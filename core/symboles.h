#pragma once
// The tanker placards of the placard chooser and what each one means.
#include <array>
#include <optional>
#include <string_view>

namespace veskar {

struct LigneSymbole {
    std::string_view image;   // the chooser's picture
    std::string_view ecran;   // the meaning screen it opens
    std::string_view sens;    // the meaning shown in red
    std::string_view dessin;  // what the picture shows, in words, without giving its meaning away
};

// Thirteen rows, in the order of the chooser's pictures Image1 to Image13.
inline constexpr std::array<LigneSymbole, 13> tableSymboles{{
    {"Image1", "g20", "Gaz non inflammables et non toxique",
     "Deux losanges verts : une bouteille de gaz blanche, une bouteille de gaz noire"},
    {"Image2", "g30", "Liquide ou Gaz inflammable.", "Deux losanges rouges : une flamme noire, une flamme blanche"},
    {"Image3", "g40", "Matières solides inflammables",
     "Losange à bandes verticales rouges et blanches, flamme noire en haut"},
    {"Image4", "g50", "Matière comburant ou peroxyde organique (danger d'activation d'incendie)",
     "Losange jaune, flamme noire au-dessus d'un cercle"},
    {"Image5", "g60", "Matière Infectieuse.", "Losange blanc, symbole noir du risque biologique en haut"},
    {"Image6", "g66", "Matière toxique.", "Losange blanc, tête de mort noire sur deux tibias"},
    {"Image7", "g80", "Matières corrosives",
     "Losange blanc en haut, noir en bas, deux éprouvettes qui coulent sur une barre et sur une main"},
    {"Image8", "g90", "Substances non couverte par les autres classes",
     "Losange blanc, sept bandes verticales noires dans sa moitié haute"},
    {"Image9", "gx", "Emanation de Gaz inflammables au contact de l'eau",
     "Deux losanges bleus : une flamme blanche, une flamme noire"},
    {"Image10", "gx333", "Matière sujettes à inflammation spontanée.",
     "Losange blanc en haut, rouge en bas, flamme noire"},
    {"Image11", "gex", "Matières explosives ou artifices", "Losange orange, bombe noire qui explose"},
    {"Image12", "gradio", "Matières radioactives",
     "Losange jaune en haut, blanc en bas, trèfle noir et le mot RADIOACTIVE"},
    {"Image13", "gchaud", "Matière transportée à plus de 100°c", "Triangle blanc bordé de rouge, thermomètre rouge"},
}};

// The row of a chooser picture or of a meaning screen; nullopt for any other name.
std::optional<LigneSymbole> symboleDeLImage(std::string_view image);
std::optional<LigneSymbole> symboleDeLEcran(std::string_view ecran);

}  // namespace veskar
