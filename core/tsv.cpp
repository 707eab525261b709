#include "tsv.h"

namespace veskar::tsv {

std::vector<Ligne> lire(std::string_view texte) {
    std::vector<Ligne> lignes;
    while (!texte.empty()) {
        const auto fin = texte.find('\n');
        std::string_view ligne = texte.substr(0, fin);
        texte = fin == std::string_view::npos ? std::string_view{} : texte.substr(fin + 1);
        if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
        if (ligne.empty() || ligne.front() == '#') continue;
        Ligne champs;
        for (;;) {
            const auto tab = ligne.find('\t');
            champs.push_back(ligne.substr(0, tab));
            if (tab == std::string_view::npos) break;
            ligne.remove_prefix(tab + 1);
        }
        lignes.push_back(std::move(champs));
    }
    return lignes;
}

}  // namespace veskar::tsv
