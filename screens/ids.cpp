#include "ids.h"

#include "ostrel.h"

namespace veskar {

std::string_view nomEcran(Id id) {
    switch (id) {
    case Id::f1: return "f1";
    case Id::Choix: return "Choix";
    case Id::f2: return "f2";
    case Id::fin: return "fin";
    case Id::f5: return "f5";
    case Id::f6: return "f6";
    case Id::onu1: return "onu1";
    case Id::onu2: return "onu2";
    case Id::onu3: return "onu3";
    case Id::CAT1: return "CAT1";
    case Id::printCAT: return "printCAT";
    }
    return {};
}

std::string enCapitales(std::string_view texte) {
    std::string s(texte);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

}  // namespace veskar
