#pragma once
// The packaging pictograms, and the letters that refine three of them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veskar {

struct LignePictogramme {
    std::string_view bouton;       // its picture button on the chooser
    std::string_view image;        // the pictogram drawn
    std::string_view ecranLettre;  // the letter screen first, for the three refined by a letter
    std::string_view ecran;        // the result screen
    std::string_view sens;         // the meaning, for the five without a letter
    std::string_view dessin;       // what the picture shows, in words, without giving its meaning away
};

inline constexpr std::array<LignePictogramme, 8> tablePictogrammes{{
    {"Command1", "flamme", "Einfl1", "Einfl2", "", "Carré orange, flamme noire"},
    {"Command2", "comburant", "", "Ecomb",
     "PRODUIT COMBURANT : En contact avec d'autres substances notamment avec des substances inflammables, "
     "présente une réaction fortement exothermique.",
     "Carré orange, flamme noire au-dessus d'un cercle"},
    {"Command3", "explosif", "", "Eexplo",
     "PRODUIT EXPLOSIF : Peut exploser sous l'effet de la flamme, de choc ou de frottement répété.",
     "Carré orange, bombe noire qui explose"},
    {"Command4", "croix", "Enoci1", "Enoci2", "", "Carré orange, croix noire en diagonale"},
    {"Command5", "corrosif", "", "Ecorro",
     "PRODUIT CORROSIF : En contact avec des tissus vivants peut exercer une action destructive sur ces derniers.",
     "Carré orange, deux éprouvettes qui coulent sur une barre et sur une main"},
    {"Command6", "biologique", "", "Ebact", "PRODUIT AYANT UN RISQUE INFECTIEUX OU MICROBIOLOGIQUE.",
     "Carré orange, triangle jaune bordé de noir, symbole noir du risque biologique"},
    {"Command7", "tete-de-mort", "Etoxi1", "Etoxi2", "", "Carré orange, tête de mort noire sur deux tibias"},
    {"Command8", "environnement", "", "Epoiso",
     "PRODUIT DANGEREUX POUR L'ENVIRONNEMENT : La diffusion dans l'environnement aquatique ou non, peut "
     "provoquer immédiatement ou plus tard une altération de l'écosystème par une modification du foyer naturel.",
     "Carré orange, arbre mort et poisson mort sur une rive"},
}};

struct LigneLettre {
    std::string_view ecranLettre;
    std::uint8_t choixLettre;  // the option's number on its screen, from the top
    std::string_view lettre;
    std::string_view ecran;
    std::string_view sens;
};

inline constexpr std::array<LigneLettre, 7> tableLettres{{
    {"Einfl1", 1, "F", "Einfl2",
     "PRODUIT INFLAMMABLE : liquide avec un point éclair supérieur ou égal à 21°c et inférieur à 55°c"},
    {"Einfl1", 2, "F+", "Einfl2", "PRODUIT TRES INFLAMMABLE : liquide avec un point éclair  inférieur à 21°c"},
    {"Einfl1", 3, "F++", "Einfl2",
     "PRODUIT FACILEMENT INFLAMMABLE : liquide avec un point éclair  inférieur à 0°c et un point d'ébulition "
     "inférieur à 35°c"},
    {"Enoci1", 1, "Xi", "Enoci2",
     "PRODUIT IRRITANT : Par contact immédiat, prolongé ou répété avec la peau ou les muqueuses peut provoquer une "
     "réaction inflammatoire."},
    {"Enoci1", 2, "Xn", "Enoci2",
     "PRODUIT NOCIF : Par inhalation, ingestion ou pénétration cutanée peuvent entraîner des riques de gravités "
     "limitées."},
    {"Etoxi1", 1, "T", "Etoxi2",
     "PRODUIT TOXIQUE :Par inhalation, ingestion ou pénétration cutanée peuvent entrainer des risques graves, aigus "
     "ou chroniques."},
    {"Etoxi1", 2, "T+", "Etoxi2",
     "PRODUIT TRES TOXIQUE :Par inhalation, ingestion ou pénétration cutanée peuvent entrainer des risques "
     "extrêmement graves, aigus ou chroniques."},
}};

// The pictogram of a result screen; nullopt for any other name.
std::optional<LignePictogramme> pictogrammeDeLEcran(std::string_view ecran);

struct ResultatPictogramme {
    std::string titre;  // Label1
    std::string sens;   // Label2
};

// What a result screen shows: for a letter result, the letter of choixLettre; nullopt when
// the screen has no such letter.
std::optional<ResultatPictogramme> resultatPictogramme(std::string_view ecran, std::uint8_t choixLettre);

}  // namespace veskar
