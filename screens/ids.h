#pragma once
#include <string_view>

namespace veskar {

// The screens, by their design names.
enum class Id { f1, Choix, f2, fin, f5, f6, onu1, onu2, onu3, CAT1, printCAT };

std::string_view nomEcran(Id id);

}  // namespace veskar
