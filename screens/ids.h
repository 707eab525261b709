/*
 * Names every screen; the enum's values run from 0 in this order, which ids.cpp's name table
 * relies on.
 */
#pragma once
#include <optional>
#include <string_view>

namespace veskar {

// The screens, by their design names.
enum class Id {
    f1, Choix, f2, fin,
    f5, f6,
    onu1, onu2, onu3,
    CAT1, printCAT,
    g1, g20, g30, g40, g50, g60, g66, g80, g90, gchaud, gex, gradio, gx, gx333,
    E1, Einfl1, Enoci1, Etoxi1, Einfl2, Enoci2, Etoxi2, Ecomb, Eexplo, Ecorro, Ebact, Epoiso,
    RS1, RS2,
};

std::string_view nomEcran(Id id);
std::optional<Id> ecranNomme(std::string_view nom);

}  // namespace veskar
