#include "fiches.h"

#include <map>
#include <stdexcept>
#include <vector>

#include "significations.h"
#include "tsv.h"

namespace veskar::data {
extern const std::string_view fichesPhrases;
extern const std::string_view fichesCellules;
extern const std::string_view fichesTextes;
extern const std::string_view fichesComplements;
}  // namespace veskar::data

namespace veskar {

namespace {

constexpr std::array<std::string_view, nombreChampsFiche> nomsChamps{
    "ficheCaracteristiques", "ficheRisques", "ficheGaz",      "ficheBlessures", "ficheSecours",
    "ficheExtinction",       "ficheProtection", "ficheConduite", "ficheComplement"};

std::size_t indiceChamp(std::string_view nom) {
    for (std::size_t i = 0; i < nomsChamps.size(); ++i)
        if (nomsChamps[i] == nom) return i;
    throw std::logic_error("unknown sheet field in the embedded data");
}

// Phrases are joined with " ; " in the order the cell lists them.
std::string cellule(std::string_view numeros, const std::map<std::string_view, std::string_view>& phrases) {
    std::string texte;
    while (!numeros.empty()) {
        const auto espace = numeros.find(' ');
        const std::string_view numero = numeros.substr(0, espace);
        numeros = espace == std::string_view::npos ? std::string_view{} : numeros.substr(espace + 1);
        if (numero.empty()) continue;
        if (!texte.empty()) texte += " ; ";
        texte += phrases.at(numero);
    }
    return texte;
}

std::vector<LigneFiche> construire() {
    std::array<std::map<std::string_view, std::string_view>, nombreChampsFiche> phrases;
    for (const auto& l : tsv::lire(data::fichesPhrases)) phrases[indiceChamp(l.at(0))][l.at(1)] = l.at(2);

    std::vector<LigneFiche> table;
    std::map<std::string_view, std::size_t> rang;
    for (const auto& l : tsv::lire(data::fichesCellules)) {
        LigneFiche ligne;
        ligne.code = l.at(0);
        for (std::size_t c = 0; c + 1 < nombreChampsFiche; ++c) {
            const std::string_view numeros = l.at(c + 1);
            if (numeros == "-" || numeros == "*") continue;  // absent, or given as text below
            ligne.cellules[c] = cellule(numeros, phrases[c]);
        }
        rang[l.at(0)] = table.size();
        table.push_back(std::move(ligne));
    }
    for (const auto& l : tsv::lire(data::fichesComplements))
        table.at(rang.at(l.at(0))).cellules[static_cast<std::size_t>(ChampFiche::Complement)] = std::string(l.at(1));
    for (const auto& l : tsv::lire(data::fichesTextes))
        table.at(rang.at(l.at(0))).cellules[indiceChamp(l.at(1))] = std::string(l.at(2));
    return table;
}

}  // namespace

std::span<const LigneFiche> tableFiches() {
    static const std::vector<LigneFiche> table = construire();
    return table;
}

void remplirFiche(EtatCommun& etat) {
    etat.ficheCode = codeSurPlaque(etat);
    std::array<std::string*, nombreChampsFiche> champs{
        &etat.ficheCaracteristiques, &etat.ficheRisques,    &etat.ficheGaz,
        &etat.ficheBlessures,        &etat.ficheSecours,    &etat.ficheExtinction,
        &etat.ficheProtection,       &etat.ficheConduite,   &etat.ficheComplement};
    for (std::string* champ : champs) *champ = "Néant";
    etat.ficheComplement.clear();
    for (const LigneFiche& ligne : tableFiches()) {
        if (ligne.code != etat.codeDanger) continue;
        for (std::size_t c = 0; c < nombreChampsFiche; ++c)
            if (ligne.cellules[c]) *champs[c] = *ligne.cellules[c];
        break;
    }
    if (etat.presenceX == 1) {
        etat.ficheExtinction = "Eau interdite";
        etat.ficheComplement.clear();
    }
}

std::string texteConduite(const EtatCommun& etat) { return etat.ficheConduite + etat.ficheComplement; }

}  // namespace veskar
