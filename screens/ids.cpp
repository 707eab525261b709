/*
 * Maps each Id to its design name and back through one array indexed by the enum's underlying
 * value.
 */
#include "ids.h"

#include <array>

namespace veskar {

namespace {

// In the order of Id.
constexpr std::array<std::string_view, 39> noms{
    "f1",  "Choix", "f2",  "fin", "f5",  "f6",  "onu1",   "onu2",   "onu3", "CAT1", "printCAT", "g1",   "g20",
    "g30", "g40",   "g50", "g60", "g66", "g80", "g90",    "gchaud", "gex",  "gradio", "gx",     "gx333",
    "E1",  "Einfl1", "Enoci1", "Etoxi1", "Einfl2", "Enoci2", "Etoxi2", "Ecomb", "Eexplo", "Ecorro", "Ebact",
    "Epoiso", "RS1", "RS2"};
// Catches a count mismatch between the array and the enum, but not names listed out of order.
static_assert(noms.size() == static_cast<std::size_t>(Id::RS2) + 1);

}  // namespace

// at throws std::out_of_range for a value outside the enum.
std::string_view nomEcran(Id id) { return noms.at(static_cast<std::size_t>(id)); }

// A linear, case-sensitive search; an unknown name yields nullopt.
std::optional<Id> ecranNomme(std::string_view nom) {
    for (std::size_t i = 0; i < noms.size(); ++i)
        if (noms[i] == nom) return static_cast<Id>(i);
    return std::nullopt;
}

}  // namespace veskar
