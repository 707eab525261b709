#pragma once
// Revision series: multiple-choice questions drawn from the program's tables, four answers each,
// reproducible from a series number that users read out and type back.
//
// How a screen uses it:
//   - choice screen: themes (bits of Themes) and longueur (10, 20 or 40); for a new series a random
//     tirage in [0, nombreTirages) (e.g. QRandomGenerator::global()->bounded(nombreTirages));
//     genererSerie(parametres);
//   - "Rejouer une série": lireNumeroSerie(typed text), then genererSerie of what it returns; the number
//     alone gives back the themes, the length and the draw;
//   - question screen: serie.questions[i]; the answers chosen so far go to corriger() for the score;
//   - end: corriger() gives the missed questions; "Revoir mes erreurs" is serieDeRevision(serie, missed).
// Everything is computed from the parameters alone, the same on every platform and standard library.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "pictogrammes.h"
#include "symboles.h"

namespace veskar {

enum class Theme : std::uint8_t {
    NumeroVersSignification,  // a hazard number, its meaning among four
    SignificationVersNumero,  // a meaning, its hazard number among four
    LectureDesChiffres,       // what a digit, a doubling, a 0, the X or a special combination means
    OnuVersNumero,            // a UN number and its substance, its hazard number among four
    Panneaux,                 // a placard, its meaning; or a meaning, its placard
    Pictogrammes,             // a pictogram (with its letter), its meaning; or the other way
    Phrases,                  // an R or S code, its phrase; or a phrase, its code
};
inline constexpr std::array<Theme, 7> tousLesThemes{Theme::NumeroVersSignification,
                                                    Theme::SignificationVersNumero,
                                                    Theme::LectureDesChiffres,
                                                    Theme::OnuVersNumero,
                                                    Theme::Panneaux,
                                                    Theme::Pictogrammes,
                                                    Theme::Phrases};

// A set of themes, one bit per theme: bit n is the theme of value n.
using Themes = std::uint8_t;
constexpr Themes bitTheme(Theme t) { return static_cast<Themes>(1u << static_cast<unsigned>(t)); }
inline constexpr Themes themesTous = 0x7F;

// The theme's name as the choice screen lists it ("numéros de danger → signification" …).
std::string_view nomTheme(Theme t);

// The lengths a series may have.
inline constexpr std::array<std::uint8_t, 3> longueursSerie{10, 20, 40};

// How many different series each choice of themes and length offers.
inline constexpr std::uint32_t nombreTirages = 26246;

struct ParametresSerie {
    Themes themes = themesTous;  // at least one bit of themesTous, no other
    std::uint8_t longueur = 10;  // one of longueursSerie
    std::uint32_t tirage = 0;    // below nombreTirages
    bool operator==(const ParametresSerie&) const = default;
};

bool parametresValides(const ParametresSerie& p);

// The series number: eight digits that encode the themes, the length and the draw, the last one a check
// digit that catches any single wrong digit and any swap of two neighbours. Valid parameters only.
std::uint32_t numeroSerie(const ParametresSerie& p);

// The number as shown and printed: two groups of four digits, "0381 2764".
std::string formaterNumeroSerie(std::uint32_t numero);

// Reads a typed series number: eight digits (leading zeros may be left out), blanks anywhere ignored.
// nullopt for anything else, and for a number no series has (wrong check digit); the screen then shows
// numeroSerieInconnu.
std::optional<ParametresSerie> lireNumeroSerie(std::string_view texte);
inline constexpr std::string_view numeroSerieInconnu =
    "Ce numéro ne correspond à aucune série : vérifiez ses huit chiffres.";

// Something to draw, referencing the program's own tables and drawings.
struct SignePlaque {             // an orange plate, drawn as f6 draws it
    std::string codeDanger;      // upper number, digits only; empty when the question asks for it
    std::uint8_t presenceX = 0;  // 1: X in front of codeDanger
    std::int16_t numeroOnu = 0;  // lower number; 0: the lower half is left empty
    bool operator==(const SignePlaque&) const = default;
};
struct SignePanneau {                     // a tanker placard: dessins::placard(ligne->ecran)
    const LigneSymbole* ligne = nullptr;  // a row of tableSymboles
    bool operator==(const SignePanneau&) const = default;
};
struct SignePictogramme {                           // dessins::pictogramme(pictogramme->image)
    const LignePictogramme* pictogramme = nullptr;  // a row of tablePictogrammes
    const LigneLettre* lettre = nullptr;            // a row of tableLettres printed beside it; nullptr: none
    bool operator==(const SignePictogramme&) const = default;
};
using Signe = std::variant<std::monostate, SignePlaque, SignePanneau, SignePictogramme>;

// The sign in words, for a screen reader and for a list of questions: "Plaque orange : en haut X423, en bas
// 1428"; a placard or a pictogram as the answers that show one describe it. Empty for no sign.
std::string signeEnMots(const Signe& s);

struct Reponse {
    std::string texte;  // always set; for a sign, what it shows, in words (for a screen reader and print)
    Signe signe;        // set when the answer is a sign to draw: a plate, a placard, a pictogram
    bool operator==(const Reponse&) const = default;
};

struct Question {
    Theme theme = Theme::NumeroVersSignification;
    std::string enonce;               // the question
    Signe signe;                      // drawn with the question; std::monostate when there is nothing to draw
    std::array<Reponse, 4> reponses;  // four different texts, one of them right
    std::uint8_t bonne = 0;           // index of the right answer in reponses
    // Why the right answer is right, one line each: for a hazard number its official meaning then the
    // decoder's reading; for the other themes the table's text.
    std::vector<std::string> explication;
    bool operator==(const Question&) const = default;
};

struct Serie {
    ParametresSerie parametres;
    std::string numero;               // formaterNumeroSerie(numeroSerie(parametres)): show it, print it
    bool revision = false;            // a series of missed questions: its number names the series it comes from
    std::vector<Question> questions;  // all different; fewer than parametres.longueur only when the
                                      // themes chosen hold fewer questions (placards alone: 26,
                                      // pictograms alone: 24, both: 50)
};

// The series of these parameters: same parameters, same questions in the same order, same answer order.
// Invalid parameters give a series without questions.
Serie genererSerie(const ParametresSerie& p);

// "Revoir mes erreurs": a new series holding only the questions at these indices of serie (in that
// order; indices out of range are skipped), their answers in a new order so that a position is not
// learnt by heart. Deterministic too.
Serie serieDeRevision(const Serie& serie, std::span<const std::size_t> indices);

struct Bilan {
    std::size_t repondues = 0;  // answers given
    std::size_t justes = 0;
    std::vector<std::size_t> manquees;  // indices of the questions answered wrongly, in order
};

// The score of the answers given: choix[i] is the index of the answer chosen to question i; questions
// past the end of choix are not answered yet; a choice of 4 or more counts as wrong.
Bilan corriger(const Serie& serie, std::span<const std::uint8_t> choix);

}  // namespace veskar
