#pragma once
// Where each built-in table comes from, as the data sources screen lists it (see DATA.md).
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veskar {

// The attribution the Open Government Licence – Canada requires, in both official languages.
inline constexpr std::string_view attributionLicenceCanadaFr =
    "Contient des informations autorisées sous la Licence du gouvernement ouvert – Canada.";
inline constexpr std::string_view attributionLicenceCanadaEn =
    "Contains information licensed under the Open Government Licence – Canada.";

enum class NatureSource {
    Officielle,  // a published regulation or list
    Programme,   // Veskar's own text
    Aucune,      // no list names the number: no designation
};

// One source of the UN designations, under the code the last column of the UN tables gives it.
struct SourceDesignations {
    std::string_view code;  // "CA-TMD-FR", "conception", … as in core/data/onu_*.tsv
    NatureSource nature = NatureSource::Officielle;
    std::string_view editeur;  // publisher
    std::string_view texte;    // the regulation or list, or what the rows hold
    std::string_view edition;  // edition date; empty when the source has none
    std::string_view licence;  // empty for Veskar's own text
    int principale = 0;        // rows of tableOnuPrincipale from it
    int complementaire = 0;    // rows of tableOnuComplementaire from it
};

// Every source the UN tables name, in DATA.md's order, the rows counted in the tables themselves.
std::span<const SourceDesignations> sourcesDesignations();

struct RubriqueSources {
    std::string titre;                // the table and its size
    std::vector<std::string> lignes;  // where it comes from, one line of text each
};

// What the data sources screen shows: the UN numbers first (each source with its count, then the
// licence's attribution in French and in English), then every other table, Veskar's own.
std::vector<RubriqueSources> rubriquesSources();

}  // namespace veskar
