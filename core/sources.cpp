/*
 * Lists where every built-in table comes from, for the data sources screen. sourcesSansCompte
 * describes the UN designation sources and sourcesDesignations counts, once, the rows of both UN
 * tables that name each of them. ligneSource turns each source into a sentence. rubriquesSources
 * puts the UN section first, then one section per other table with its current size.
 */
#include "sources.h"

#include <algorithm>
#include <stdexcept>

#include "fiches.h"
#include "onu.h"
#include "phrases.h"
#include "pictogrammes.h"
#include "significations.h"
#include "symboles.h"

namespace veskar {

namespace {

constexpr std::string_view licenceCanada = "Licence du gouvernement ouvert – Canada";
constexpr std::string_view editionCanada = "version à jour au 2026-06-14 (annexe 1 modifiée le 2023-07-05)";

// The counts start at zero for sourcesDesignations to fill. This order is the order of the lines
// on the screen.
std::vector<SourceDesignations> sourcesSansCompte() {
    return {
        {"CA-TMD-FR", NatureSource::Officielle, "Gouvernement du Canada",
         "Règlement sur le transport des marchandises dangereuses (DORS/2001-286), annexe 1, version française",
         editionCanada, licenceCanada},
        {"CA-TDG-EN", NatureSource::Officielle, "Gouvernement du Canada",
         "Transportation of Dangerous Goods Regulations (DORS/2001-286), annexe 1, version anglaise, numéros 4 à 504",
         editionCanada, licenceCanada},
        {"FR-IBC", NatureSource::Officielle, "République française",
         "Index français du Recueil IBC, arrêté du 23 novembre 1987, division 422, chapitre 19", "", "Licence Ouverte"},
        {"US-HMT-2012", NatureSource::Officielle, "Gouvernement des États-Unis",
         "Hazardous Materials Table, 49 CFR 172.101, en anglais", "janvier 2012", "domaine public"},
        {"conception", NatureSource::Programme, "Veskar", "désignations citées par la conception du programme", "", ""},
        {"règle", NatureSource::Programme, "Veskar",
         "numéros 9301 à 9400 (sauf 9398) : « Déchet type N », N étant le numéro moins 9300", "", ""},
        {"aucune", NatureSource::Aucune, "Aucune liste officielle",
         "numéros retirés ou anciens numéros nord-américains : Veskar affiche « Désignation non disponible dans les "
         "listes réglementaires en vigueur » plutôt qu'un nom deviné",
         "", ""},
    };
}

std::string ligneSource(const SourceDesignations& s) {
    std::string ligne{s.editeur};
    ligne += " — ";
    ligne += s.texte;
    // An empty edition or licence leaves out its part together with its comma or brackets.
    if (!s.edition.empty()) ligne += ", " + std::string(s.edition);
    if (!s.licence.empty()) ligne += " (" + std::string(s.licence) + ")";
    // total adds up rows of both tables: 3 principal and 1 complementary give " : 4 désignations
    // (3 du tableau principal, 1 du tableau complémentaire)."
    const int total = s.principale + s.complementaire;
    ligne += " : " + std::to_string(total);
    // For the source with no designation, the count is of numbers. The singular is used only when
    // total is exactly 1, so 0 reads as plural.
    if (s.nature == NatureSource::Aucune)
        ligne += total == 1 ? " numéro sans désignation" : " numéros sans désignation";
    else
        ligne += total == 1 ? " désignation" : " désignations";
    ligne += " (" + std::to_string(s.principale) + " du tableau principal, " + std::to_string(s.complementaire) +
             " du tableau complémentaire).";
    return ligne;
}

// A table of Veskar's own: its title with its size, then its origin.
RubriqueSources propre(std::string_view titre, std::string taille, std::string_view origine) {
    // Titles "Fiches" with size "12 codes danger" give "Fiches (12 codes danger)", followed by a
    // single line holding the origin.
    return {std::string(titre) + " (" + taille + ")", {std::string(origine)}};
}

constexpr std::string_view textesPropres = "Textes propres à Veskar, tels que sa conception les écrit.";
constexpr std::string_view textesEtDessinsPropres =
    "Textes propres à Veskar, tels que sa conception les écrit ; dessins de Veskar.";

}  // namespace

std::span<const SourceDesignations> sourcesDesignations() {
    // The counts come from the UN tables themselves, so they follow the data.
    static const std::vector<SourceDesignations> sources = [] {
        auto s = sourcesSansCompte();
        // compte is a pointer to member, so one lambda can add to either principale or
        // complementaire. A row naming a code that sourcesSansCompte lacks throws std::logic_error
        // out of the first call. The static is then left uninitialised, so the next call tries
        // again.
        auto compter = [&](std::string_view code, int SourceDesignations::*compte) {
            const auto it = std::find_if(s.begin(), s.end(), [&](const auto& x) { return x.code == code; });
            if (it == s.end()) throw std::logic_error("a UN row names a source that sources.cpp does not describe");
            ++((*it).*compte);
        };
        // Each row adds one to its source, so the counts of a table sum to its row count.
        for (const auto& l : tableOnuPrincipale()) compter(l.source, &SourceDesignations::principale);
        for (const auto& l : tableOnuComplementaire()) compter(l.source, &SourceDesignations::complementaire);
        return s;
    }();
    return sources;
}

std::vector<RubriqueSources> rubriquesSources() {
    // The title counts the rows of both UN tables; its two fixed lines come before the per-source
    // lines.
    RubriqueSources onu{
        "Numéros ONU (" + std::to_string(tableOnuPrincipale().size()) + " du tableau principal, " +
            std::to_string(tableOnuComplementaire().size()) + " du tableau complémentaire)",
        {"Numéros, codes danger et lettre X : propres à Veskar, tels que sa conception les donne.", "Désignations :"}};
    // One line per source in sourcesDesignations' order, then the French and English attributions,
    // then where the official texts are published.
    for (const auto& s : sourcesDesignations()) onu.lignes.push_back(ligneSource(s));
    onu.lignes.emplace_back(attributionLicenceCanadaFr);
    onu.lignes.emplace_back(attributionLicenceCanadaEn);
    onu.lignes.emplace_back(
        "Les versions officielles des règlements sont celles du site Web de la législation (Justice) du "
        "gouvernement du Canada.");

    // The UN section is moved in first. Each other section reads its size from its own table at
    // call time.
    return {
        std::move(onu),
        propre("Significations des codes danger", std::to_string(tableSignifications().size()) + " codes",
               textesPropres),
        propre("Fiches d'intervention", std::to_string(tableFiches().size()) + " codes danger", textesPropres),
        propre("Plaques-étiquettes des citernes", std::to_string(tableSymboles.size()) + " plaques",
               textesEtDessinsPropres),
        propre("Pictogrammes d'emballage",
               std::to_string(tablePictogrammes.size()) + " pictogrammes, " + std::to_string(tableLettres.size()) +
                   " lettres",
               textesEtDessinsPropres),
        propre("Phrases de risque et de sécurité", std::to_string(tablePhrases().size()) + " phrases R et S",
               textesPropres),
    };
}

}  // namespace veskar
