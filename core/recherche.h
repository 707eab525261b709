#pragma once
// Finding a UN number from the name of its substance, over both UN tables.
//
// For a screen: call rechercherMatieres with the text of the field on each change, show one line
// per MatiereTrouvee in the order given (ligneMatiere), aucuneMatiereTrouvee when the list is
// empty and the query is not blank; on Enter or a double-click, choisirMatiere then
// open onu2, which hands over to onu3 for a number outside the main table.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "EtatCommun.h"

namespace veskar {

// How a name answers the query, best first; the results are sorted by it.
enum class Pertinence : std::uint8_t {
    NomEgal,      // the name's words are the query's, in order; or the query is this UN number
    DebutDuNom,   // the name starts with the query's words, the last one possibly cut short
    TousLesMots,  // every query word starts a word of the name, in any order
    UneFaute,     // the same, with one typo in at least one query word of five letters or more
};

struct MatiereTrouvee {
    std::int16_t numero = 0;
    std::string_view nom;         // one name of the designation, as the table writes it (valid for the whole run)
    bool principale = false;      // the number is in tableOnuPrincipale
    std::string_view codeDanger;  // its most unfavourable hazard number, without X; empty outside it
    std::uint8_t presenceX = 0;   // 1 when the plate carries X
    Pertinence pertinence = Pertinence::NomEgal;
};

// Every name of both UN tables that the query finds, one entry per name: a designation holding
// several names separated by "/" gives one entry per name found (a name repeated in the same
// designation, once). Matching folds case, accents and punctuation (through ICU): each query word,
// a run of letters and digits, must start a word of the name, in any order (the runs a name joins
// by punctuation without a space count as one word too: "mibc" finds "M.I.B.C."); a word of digits
// also matches the start of the UN number, written on four digits or without its leading zeros. A query
// word of five letters or more also matches with one typo (a letter inserted, left out, replaced,
// or two neighbours swapped). Sorted by Pertinence, then shorter name, then UN number.
// Numbers without a designation (the "not available" text, or an empty one) are never found.
// A blank query, or one without any letter or digit, finds nothing. Any bytes are accepted
// (invalid UTF-8 is read as replacement characters); only the first 300 characters count.
// The first call builds the index of the names (see the bench for its cost); calls may come from
// any thread.
std::vector<MatiereTrouvee> rechercherMatieres(std::string_view requete);

// The UN number as the result lines show it: four digits, leading zeros kept ("0004").
std::string numeroOnuTexte(std::int16_t numero);

// What the list says when a query that is not blank finds nothing.
inline constexpr std::string_view aucuneMatiereTrouvee = "Aucune matière trouvée";

// A result as one line of the list: "1428 — Sodium — X423"; the UN number and the name alone
// outside the main table.
std::string ligneMatiere(const MatiereTrouvee& matiere);

// How many lines a search found, as the screen says it: "1 résultat", "12 résultats", or
// aucuneMatiereTrouvee.
std::string bilanRecherche(std::size_t trouvees);

// Choosing a result does what entering its number on the UN number entry does: the four digits
// as saisie1-4, and numero.
void choisirMatiere(EtatCommun& etat, const MatiereTrouvee& matiere);

}  // namespace veskar
