/*
 * Reads a typed hazard number into a list of reading lines, or refuses it with a reason.
 * decoderCodeDanger sorts each character, then tests the refusals in a fixed order. For an
 * accepted number it builds one element for the X, one per digit and one for a listed combination,
 * using element, rang and sensPosition. It then asks the meaning screen's lookup for the official
 * text so that both screens say the same. sensChiffre and sensPosition also serve callers that
 * describe a single digit.
 */
#include "decodage.h"

#include <algorithm>

#include "EtatCommun.h"
#include "significations.h"
#include "texte.h"

namespace veskar {

namespace {

// Indexed by the digit minus '2': entry 0 is digit 2 and entry 7 is digit 9, so 0 and 1 have no
// entry.
constexpr std::string_view sensChiffres[] = {
    "Émanation de gaz résultant de la pression ou d'une réaction chimique",
    "Inflammabilité des liquides (vapeurs) et des gaz, ou liquide auto-échauffant",
    "Inflammabilité des solides, ou solide auto-échauffant",
    "Effet comburant (la matière favorise l'incendie)",
    "Toxicité ou risque d'infection",
    "Radioactivité",
    "Corrosivité",
    "Risque de réaction violente spontanée (explosion, décomposition ou polymérisation dégageant beaucoup de "
    "chaleur ou des gaz inflammables ou toxiques, selon la nature de la matière)",
};

constexpr std::string_view sensSansDanger = "Ce chiffre n'indique aucun danger à cette place";

// texte is built from libelle and sens while both are still intact, then all three move into the
// result; precision, when given, follows a colon, which is how a doubled digit adds the digit's
// own meaning.
ElementLecture element(GenreElement genre, std::uint8_t position, char chiffre, std::string libelle, std::string sens,
                       std::string_view precision = {}) {
    std::string texte = libelle + " — " + minusculeInitiale(sens);
    if (!precision.empty()) texte.append(" : ").append(minusculeInitiale(precision));
    texte += ".";
    return {genre, position, chiffre, std::move(libelle), std::move(sens), std::move(texte)};
}

// Position is zero-based: 0 gives "1er chiffre", 2 gives "3e chiffre".
std::string rang(std::size_t position) {
    return position == 0 ? "1er chiffre" : std::to_string(position + 1) + "e chiffre";
}

LectureCodeDanger refus(MotifRefus motif, std::string texte) {
    LectureCodeDanger l;
    l.motif = motif;
    l.refus = std::move(texte);
    return l;
}

}  // namespace

std::string_view sensChiffre(char chiffre) {
    // Only '2' to '9' index the table ('5' gives entry 3, the oxidising effect); any other char,
    // digit or not, gives an empty view, which callers test for.
    return chiffre >= '2' && chiffre <= '9' ? sensChiffres[chiffre - '2'] : std::string_view{};
}

// Digits without a meaning, 0 and 1, get the fixed no-hazard sentence whatever their place.
std::string sensPosition(char chiffre, bool premier) {
    if (sensChiffre(chiffre).empty()) return std::string(sensSansDanger);
    return (premier ? "Danger principal : " : "Danger subsidiaire : ") + minusculeInitiale(sensChiffre(chiffre));
}

LectureCodeDanger decoderCodeDanger(std::string_view saisie) {
    std::string chiffres;
    bool x = false, xMalPlace = false, autre = false;
    // One pass classifies each character: digits are collected, an X counts only if no X and no
    // digit came before, so "4X2" or "XX42" sets xMalPlace, and anything else sets autre.
    for (const char c : sansBlancs(saisie)) {
        if (c >= '0' && c <= '9')
            chiffres += c;
        else if ((c == 'X' || c == 'x') && !x && chiffres.empty())
            x = true;
        else if (c == 'X' || c == 'x')
            xMalPlace = true;
        else
            autre = true;
    }
    constexpr std::string_view forme = "deux ou trois chiffres, précédés d'un X si la plaque en porte un";
    // Refusals are tested in this order and the first failing rule wins: "X1" is refused as too
    // short, not for its first digit, and "A4X" for the letter A, not for the X.
    if (autre)
        return refus(MotifRefus::Caractere,
                     "Seuls des chiffres, précédés d'un X s'il y a lieu, forment un numéro de danger.");
    if (xMalPlace) return refus(MotifRefus::XMalPlace, "Le X ne peut figurer qu'une fois, devant les chiffres.");
    if (chiffres.empty() && x)
        return refus(MotifRefus::XSeul, "Un X seul ne suffit pas : inscrivez aussi les chiffres du numéro.");
    if (chiffres.empty()) return refus(MotifRefus::Vide, "Inscrivez un numéro de danger : " + std::string(forme) + ".");
    if (chiffres.size() < 2) return refus(MotifRefus::TropCourt, "Un numéro de danger compte au moins deux chiffres.");
    if (chiffres.size() > 3) return refus(MotifRefus::TropLong, "Un numéro de danger compte au plus trois chiffres.");
    if (chiffres[0] < '2')
        return refus(MotifRefus::PremierChiffre,
                     "Un numéro de danger ne commence jamais par 0 ni par 1 : son premier chiffre, de 2 à 9, "
                     "donne le danger principal.");

    LectureCodeDanger l;
    l.codeDanger = chiffres;
    l.presenceX = x ? 1 : 0;
    l.plaque = codeSurPlaque(l.codeDanger, l.presenceX);
    // Elements follow the order the header promises: the X first, digits by position, the
    // combination last.
    if (x) l.elements.push_back(element(GenreElement::X, 0, 'X', "X", std::string(sensX)));
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        const char c = chiffres[i];
        const auto position = static_cast<std::uint8_t>(i + 1);
        const std::string libelle = rang(i) + ", " + c;
        // The zero case applies only to the second and last digit: "80" gives Zero, while "800"
        // reads each 0 as a digit with no hazard, and since 0 has no meaning a repeated 0 is never
        // a doubling.
        if (i == 1 && chiffres.size() == 2 && c == '0')
            l.elements.push_back(element(GenreElement::Zero, position, c, libelle, std::string(sensZero)));
        else if (i > 0 && c == chiffres[i - 1] && !sensChiffre(c).empty())
            l.elements.push_back(element(GenreElement::Redoublement, position, c, libelle + " redoublé",
                                         std::string(sensRedoublement), sensChiffre(c)));
        else
            l.elements.push_back(element(GenreElement::Chiffre, position, c, libelle, sensPosition(c, i == 0)));
    }
    // The whole digit string must match a listed one, so "423" is a combination but "42" is not.
    l.combinaisonParticuliere =
        std::ranges::find(combinaisonsParticulieres, chiffres) != std::end(combinaisonsParticulieres);
    if (l.combinaisonParticuliere)
        l.elements.push_back(
            element(GenreElement::Combinaison, 0, 0, "Combinaison " + chiffres, std::string(sensCombinaison)));

    // The meaning screen's own text, so that both screens say the same.
    EtatCommun etat;
    // A fresh state carrying only the code and the X keeps this lookup apart from the session's
    // shared state; signification stays nullopt when the lookup finds nothing.
    etat.codeDanger = l.codeDanger;
    etat.presenceX = l.presenceX;
    const ResultatSignification officielle = resultatSignification(etat, {});
    if (officielle.trouve) l.signification = officielle.texte;
    return l;
}

}  // namespace veskar
