/*
 * Builds each kind of control as a Controle value. label is the only builder that sets fields
 * directly. Every other builder starts from label, or from a builder that itself does, and then
 * overwrites genre and sets the fields its own kind uses. Any field a builder leaves alone keeps
 * its default from Controle, so rectangle and trait carry no font and trait keeps an all-zero
 * place. The font helpers fill a Police in its field order: family, points, bold, italic.
 */
#include "form.h"

namespace veskar::form {

Police arial(double points, bool gras, bool italique) { return {"Arial", points, gras, italique}; }
// Times is never bold or italic here; callers needing that build a Police themselves.
Police times(double points) { return {"Times New Roman", points, false, false}; }
Police sansSerif(double points, bool gras) { return {"MS Sans Serif", points, gras, false}; }

// police stays empty when the caller gives none, which the shapes and pictures rely on.
Controle label(std::string nom, std::string texte, Rect place, std::optional<Police> police) {
    Controle c;
    c.nom = std::move(nom);
    c.genre = Genre::Label;
    c.texte = std::move(texte);
    c.place = place;
    c.police = std::move(police);
    return c;
}

Controle bouton(std::string nom, std::string texte, Rect place, Police police) {
    // genre must be reassigned after label, since label always sets Genre::Label.
    Controle c = label(std::move(nom), std::move(texte), place, std::move(police));
    c.genre = Genre::Bouton;
    return c;
}

Controle liste(std::string nom, std::vector<std::string> elements, Rect place, Police police) {
    // A list has no caption: text is empty and its items go in elements.
    Controle c = label(std::move(nom), {}, place, std::move(police));
    c.genre = Genre::Liste;
    c.elements = std::move(elements);
    return c;
}

Controle option(std::string nom, std::string texte, Rect place, Police police) {
    Controle c = label(std::move(nom), std::move(texte), place, std::move(police));
    c.genre = Genre::Option;
    return c;
}

Controle rectangle(std::string nom, Rect place, Couleur bordure, int epaisseur, std::optional<Couleur> remplissage) {
    // No font is passed, so police stays empty; bordure is the outline colour, and remplissage
    // empty means no fill colour is set.
    Controle c = label(std::move(nom), {}, place);
    c.genre = Genre::Rectangle;
    c.couleurBordure = bordure;
    c.epaisseur = epaisseur;
    c.remplissage = remplissage;
    return c;
}

Controle trait(std::string nom, int x1, int y1, int x2, int y2, Couleur couleur, int epaisseur) {
    // A line has no box: place stays at Rect's zeros, its ends go in x1..y2 and its colour in
    // couleurBordure.
    Controle c = label(std::move(nom), {}, {});
    c.genre = Genre::Trait;
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.couleurBordure = couleur;
    c.epaisseur = epaisseur;
    return c;
}

Controle image(std::string nom, std::string ressource, Rect place) {
    Controle c = label(std::move(nom), {}, place);
    c.genre = Genre::Image;
    c.image = std::move(ressource);
    return c;
}

Controle boiteImage(std::string nom, std::string ressource, Rect place, Taille naturelle) {
    // Goes through image so that the resource path is set the same way, then records the picture's
    // own size.
    Controle c = image(std::move(nom), std::move(ressource), place);
    c.genre = Genre::BoiteImage;
    c.naturelle = naturelle;
    return c;
}

Controle boutonImage(std::string nom, std::string ressource, Rect place, Taille naturelle) {
    // Chains boutonImage, boiteImage, image, label; each overwrites genre in turn, so the last
    // assignment wins.
    Controle c = boiteImage(std::move(nom), std::move(ressource), place, naturelle);
    c.genre = Genre::BoutonImage;
    return c;
}

Controle caseACocher(std::string nom, std::string texte, Rect place, Police police) {
    Controle c = label(std::move(nom), std::move(texte), place, std::move(police));
    c.genre = Genre::CaseACocher;
    return c;
}

Controle champ(std::string nom, Rect place, Police police) {
    Controle c = label(std::move(nom), {}, place, std::move(police));
    c.genre = Genre::Champ;
    return c;
}

Controle boiteListe(std::string nom, std::vector<std::string> elements, Rect place, Police police) {
    // Built from liste so the items carry over; only genre differs.
    Controle c = liste(std::move(nom), std::move(elements), place, std::move(police));
    c.genre = Genre::BoiteListe;
    return c;
}

Controle zoneDeTexte(std::string nom, Rect place, Police police) {
    Controle c = label(std::move(nom), {}, place, std::move(police));
    c.genre = Genre::ZoneDeTexte;
    return c;
}

}  // namespace veskar::form
