#pragma once
// Reading any hazard identification number digit by digit, listed or not, as the rules of the
// orange plate build it: first digit the main hazard, following digits additional hazards, a
// doubled digit a stronger hazard, a 0 when one digit is enough, an X for a reaction with water.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veskar {

// Why a text is not a hazard number.
enum class MotifRefus : std::uint8_t {
    Aucun,           // accepted
    Vide,            // nothing but blanks
    XSeul,           // an X and no digit
    Caractere,       // a character other than a digit, a blank or a leading X
    XMalPlace,       // an X elsewhere than in front, or twice
    TropCourt,       // one digit
    TropLong,        // more than three digits
    PremierChiffre,  // first digit 0 or 1
};

enum class GenreElement : std::uint8_t {
    X,             // the X in front
    Chiffre,       // a digit giving a hazard: the main one in first position, an additional one after
    Redoublement,  // a digit equal to the one just before it: that hazard is stronger
    Zero,          // the 0 of a two-digit number (30, 80): one digit is enough to describe the hazard
    Combinaison,   // one of the combinations whose meaning is not the sum of their digits; always last
};

// One line of the reading.
struct ElementLecture {
    GenreElement genre = GenreElement::Chiffre;
    std::uint8_t position = 0;  // 1 to 3 for a digit, a doubling or a 0; 0 for the X and the combination
    char chiffre = 0;           // '0' to '9' for a digit, a doubling or a 0; 'X'; 0 for the combination
    std::string libelle;        // where it stands: "X", "1er chiffre, 3", "2e chiffre, 3 redoublé", "Combinaison 423"
    std::string sens;           // what it means, a sentence without final dot, capital first: "Danger principal : …"
    std::string texte;          // the line to show: libelle, " — ", sens, "."
};

struct LectureCodeDanger {
    MotifRefus motif = MotifRefus::Aucun;
    std::string refus;  // the reason, to show in place of a result; empty when accepted

    // When accepted:
    std::string codeDanger;                // the digits alone, as EtatCommun::codeDanger holds them
    std::uint8_t presenceX = 0;            // 1 with the X, as EtatCommun::presenceX
    std::string plaque;                    // as written on the plate ("X423")
    std::vector<ElementLecture> elements;  // X, then one per digit in order, then the combination if any
    bool combinaisonParticuliere = false;  // the combination has a meaning of its own (see combinaisonsParticulieres)
    // The official meaning exactly as the meaning screen f6 shows it, water warning included, when the
    // number is in tableSignifications (462 and 482 read with their X variant); nullopt otherwise, and the
    // screen then shows lectureSansValeurOfficielle.
    std::optional<std::string> signification;

    bool accepte() const { return motif == MotifRefus::Aucun; }
};

// Reads the number as typed in one field: blanks anywhere (no-break spaces included) are ignored, an X or
// x may stand in front, then two or three digits, the first from 2 to 9. Any other text is refused with
// a reason and no reading. Never throws on any input.
LectureCodeDanger decoderCodeDanger(std::string_view saisie);

// The combinations whose meaning is their own, not the sum of their digits, in ascending order.
inline constexpr std::string_view combinaisonsParticulieres[] = {
    "22",  "44",  "90",  "99",  "323", "333", "362", "382", "423",
    "446", "462", "482", "539", "606", "623", "642", "823", "842",
};

// What a digit means in a hazard number, a phrase with a capital and no final dot; empty for '0', '1'
// and anything that is not a digit.
std::string_view sensChiffre(char chiffre);

// What a digit means at the first place ("Danger principal : …") or after it ("Danger subsidiaire : …"),
// as the reading says it; for 0 (elsewhere than in a two-digit number) and 1, a sentence saying that
// it gives no hazard there.
std::string sensPosition(char chiffre, bool premier);

// The meanings of the elements that are not digits, the same in every number.
inline constexpr std::string_view sensX =
    "La matière réagit dangereusement avec l'eau ; l'eau ne peut être employée qu'avec l'accord d'experts";
inline constexpr std::string_view sensRedoublement = "Le danger indiqué par ce chiffre est plus fort";
inline constexpr std::string_view sensZero = "Un seul chiffre suffit à décrire le danger ; le 0 complète le numéro";
inline constexpr std::string_view sensCombinaison =
    "Cette combinaison a un sens propre, qui n'est pas la somme de ses chiffres";

// What the reading screen says of a number that tableSignifications does not list.
inline constexpr std::string_view lectureSansValeurOfficielle =
    "Ce numéro ne figure pas dans la liste des numéros de danger : cette lecture chiffre par chiffre n'a "
    "aucune valeur officielle.";

}  // namespace veskar
