#pragma once
// Hazard identification numbers: their meanings and the result text of the meaning screen.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "EtatCommun.h"

namespace veskar {

struct LigneSignification {
    std::string_view code;       // decimal text, no leading zero
    std::string_view sens;       // meaning
    std::string_view sensAvecX;  // only 462 and 482 mean something else with X; empty elsewhere
};

// The 150 rows, in ascending order of code.
std::span<const LigneSignification> tableSignifications();

// Meaning of a hazard number as written, exact text comparison; nullopt when the table lacks it.
std::optional<std::string_view> signification(std::string_view codeDanger, std::uint8_t presenceX);

// Marker a result text holds until a lookup replaces it.
inline constexpr std::string_view marqueurRecommencez = "RECOMMENCEZ";

struct ResultatSignification {
    std::string plaque;   // the number as on the plate, X first when present
    std::string texte;    // meaning, water warning and final dot; or the not-found text
    bool trouve = false;  // false: the caller warns before showing the screen
};

// What the meaning screen shows for the number of the shared state.
ResultatSignification resultatSignification(const EtatCommun& etat, std::string_view mailContact);

// The number as written on a plate: codeDanger, preceded by X when presenceX is 1.
std::string codeSurPlaque(std::string_view codeDanger, std::uint8_t presenceX);
std::string codeSurPlaque(const EtatCommun& etat);

}  // namespace veskar
