#pragma once
// A screen described as data, with the values of its design: places and sizes in twips,
// colours as &H00BBGGRR& (or &H800000nn& for a system colour), fonts by family and points.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veskar::form {

inline constexpr int twipsParPixel = 15;

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

struct Taille {
    int width = 0, height = 0;
};

using Couleur = std::uint32_t;
inline constexpr Couleur faceBouton = 0x8000000F;  // the system's button face
inline constexpr Couleur couleurMenu = 0x80000004;
inline constexpr Couleur surbrillance = 0x8000000D;

struct Police {
    std::string famille = "MS Sans Serif";
    double points = 8.25;
    bool gras = false;
    bool italique = false;
};
Police arial(double points, bool gras = false, bool italique = false);
Police times(double points);
Police sansSerif(double points, bool gras = false);

enum class Genre {
    Label,
    Bouton,
    BoutonImage,
    Liste,
    Option,
    Rectangle,
    Trait,
    Image,
    BoiteImage,
    CaseACocher,
    Champ,
    BoiteListe,
    ZoneDeTexte
};
enum class Alignement { Gauche, Centre, Droite };

struct Controle {
    std::string nom;
    Genre genre = Genre::Label;
    std::string texte;
    Rect place;
    std::optional<Police> police;
    std::optional<Couleur> encre;
    std::optional<Couleur> fond;  // buttons show it as graphical buttons do
    bool transparent = false;
    bool defilant = false;  // a label whose text, when longer than its box, scrolls
    Alignement alignement = Alignement::Gauche;
    std::string bulle;                  // tooltip
    std::string description;            // what a screen reader says of a picture
    std::vector<std::string> elements;  // list items
    std::string image;                  // resource path of the picture
    bool bordure = true;                // picture boxes
    Taille naturelle;                   // picture box and picture button: the picture's own size, pixels
    bool modeInverse = false;           // rectangle drawn as pen OR NOT(what lies beneath)
    int epaisseur = 1;                  // rectangles and lines, in pixels
    Couleur couleurBordure = 0x00000000;
    std::optional<Couleur> remplissage;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a line's ends, twips
    int longueurMax = 0;                 // text fields: characters kept at most; 0, Qt's own limit

    // Chainable refinements, so a control reads as one line of the design.
    Controle encreDe(Couleur c) && {
        encre = c;
        return std::move(*this);
    }
    Controle fondDe(Couleur c) && {
        fond = c;
        return std::move(*this);
    }
    Controle sansFond() && {
        transparent = true;
        return std::move(*this);
    }
    Controle defile() && {
        defilant = true;
        return std::move(*this);
    }
    Controle centre() && {
        alignement = Alignement::Centre;
        return std::move(*this);
    }
    Controle aDroite() && {
        alignement = Alignement::Droite;
        return std::move(*this);
    }
    Controle bulleDe(std::string b) && {
        bulle = std::move(b);
        return std::move(*this);
    }
    Controle decrit(std::string d) && {
        description = std::move(d);
        return std::move(*this);
    }
    Controle inverse() && {
        modeInverse = true;
        return std::move(*this);
    }
    Controle sansBordure() && {
        bordure = false;
        return std::move(*this);
    }
    Controle auPlus(int caracteres) && {
        longueurMax = caracteres;
        return std::move(*this);
    }
};

Controle label(std::string nom, std::string texte, Rect place, std::optional<Police> police = {});
Controle bouton(std::string nom, std::string texte, Rect place, Police police);
Controle liste(std::string nom, std::vector<std::string> elements, Rect place, Police police);
Controle option(std::string nom, std::string texte, Rect place, Police police);
Controle rectangle(std::string nom, Rect place, Couleur bordure, int epaisseur,
                   std::optional<Couleur> remplissage = {});
Controle trait(std::string nom, int x1, int y1, int x2, int y2, Couleur couleur, int epaisseur);
Controle image(std::string nom, std::string ressource, Rect place);
Controle boiteImage(std::string nom, std::string ressource, Rect place, Taille naturelle);
Controle boutonImage(std::string nom, std::string ressource, Rect place, Taille naturelle);
// Kinds the design has no use for, for the screens it does not have. Name a field and a list box
// with decrit(): they have no caption to be read by.
Controle caseACocher(std::string nom, std::string texte, Rect place, Police police);
Controle champ(std::string nom, Rect place, Police police);  // one line of typed text
Controle boiteListe(std::string nom, std::vector<std::string> elements, Rect place, Police police);  // lines to read
// A read-only text of several paragraphs, scrolled; the screen fills it.
Controle zoneDeTexte(std::string nom, Rect place, Police police);

enum class Bordure { FixeSimple, FixeDialogue, Redimensionnable };

struct Form {
    std::string titre{};  // caption; may be set by the opening step
    Taille client{};      // client area, twips
    Bordure bordure = Bordure::FixeSimple;
    bool boutonsReduireAgrandir = false;
    bool barreDesTaches = true;  // shown in the task bar
    bool deplacable = true;
    std::optional<Rect> position{};  // client area's top-left on the screen; centred otherwise
    Couleur fond = faceBouton;
    std::vector<Controle> controles{};    // in creation order: later ones stand in front
    std::vector<std::string> ordreTab{};  // tab order; focus starts on the first
    std::string boutonParDefaut{};        // pressed by Enter
    std::string boutonAnnuler{};          // pressed by Escape
    bool centreSurProprietaire = false;   // centred on the window that opens it
};

}  // namespace veskar::form
