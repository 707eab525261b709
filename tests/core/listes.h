#pragma once
// Lists written as the design writes them: "a–b" stands for every number from a to b.
#include <string>
#include <vector>

namespace veskar::test {

inline std::vector<int> developper(const std::string& liste) {
    static const std::string tiret = "–";
    std::vector<int> nombres;
    std::size_t i = 0;
    while (i < liste.size()) {
        const std::size_t fin = liste.find(", ", i);
        const std::string element = liste.substr(i, fin == std::string::npos ? std::string::npos : fin - i);
        const std::size_t t = element.find(tiret);
        const int a = std::stoi(element.substr(0, t));
        const int b = t == std::string::npos ? a : std::stoi(element.substr(t + tiret.size()));
        for (int n = a; n <= b; ++n) nombres.push_back(n);
        if (fin == std::string::npos) break;
        i = fin + 2;
    }
    return nombres;
}

}  // namespace veskar::test
