/*
 * Looks up UN numbers in two embedded tables, each parsed once into a vector searched by binary
 * search. confirmerNumeroOnu stores the four typed entries and the number they form.
 * ouvertureOnuPrincipale then reads the main table and writes the hazard number and the X into the
 * shared state. ouvertureOnuComplementaire only reads the second table. Both report absence
 * through a ResultatOnu whose trouve is false.
 */
#include "onu.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <vector>

#include "saisie.h"
#include "significations.h"
#include "tsv.h"

namespace veskar::data {
extern const Fichier onuPrincipale;
extern const Fichier onuComplementaire;
}  // namespace veskar::data

namespace veskar {

namespace {

std::int16_t cle(std::string_view texte) {
    // The whole text must parse as a decimal int within the int16 range: "1203" gives 1203, while
    // "12a" or "40000" throws logic_error.
    int valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    if (erreur != std::errc{} || fin != texte.data() + texte.size() || valeur < -32768 || valeur > 32767)
        throw std::logic_error("bad UN number in the embedded data");
    return static_cast<std::int16_t>(valeur);
}

template <class Ligne>
const Ligne* chercher(std::span<const Ligne> table, std::int16_t numero) {
    // lower_bound requires the rows to be ascending by cle; out-of-order rows would make lookups
    // miss.
    const auto it =
        std::lower_bound(table.begin(), table.end(), numero, [](const Ligne& l, std::int16_t n) { return l.cle < n; });
    // Null when there is no row at or above numero, or when the first such row has another number.
    return it != table.end() && it->cle == numero ? &*it : nullptr;
}

}  // namespace

std::span<const LigneOnuPrincipale> tableOnuPrincipale() {
    static const std::vector<LigneOnuPrincipale> table = [] {
        const tsv::Table t(data::onuPrincipale);
        const auto numero = t.colonne("UN number"), code = t.colonne("hazard number"), x = t.colonne("X"),
                   designation = t.colonne("designation"), source = t.colonne("source");
        std::vector<LigneOnuPrincipale> lignes;
        // Fields follow the row's member order; presenceX is 1 only when the X column holds
        // exactly "1".
        for (const auto& l : t.lignes())
            lignes.push_back({cle(l.at(numero)), l.at(code), static_cast<std::uint8_t>(l.at(x) == "1"),
                              l.at(designation), l.at(source)});
        return lignes;
    }();
    return table;
}

std::span<const LigneOnuComplementaire> tableOnuComplementaire() {
    static const std::vector<LigneOnuComplementaire> table = [] {
        const tsv::Table t(data::onuComplementaire);
        const auto numero = t.colonne("UN number"), designation = t.colonne("designation"),
                   source = t.colonne("source");
        std::vector<LigneOnuComplementaire> lignes;
        for (const auto& l : t.lignes()) lignes.push_back({cle(l.at(numero)), l.at(designation), l.at(source)});
        return lignes;
    }();
    return table;
}

const LigneOnuPrincipale* chercherOnuPrincipale(std::int16_t numero) { return chercher(tableOnuPrincipale(), numero); }

const LigneOnuComplementaire* chercherOnuComplementaire(std::int16_t numero) {
    return chercher(tableOnuComplementaire(), numero);
}

bool confirmerNumeroOnu(EtatCommun& etat, std::string_view choix1, std::string_view choix2, std::string_view choix3,
                        std::string_view choix4) {
    // The four entries are stored even when one is empty, so the fields keep what was typed.
    etat.saisie1 = choix1;
    etat.saisie2 = choix2;
    etat.saisie3 = choix3;
    etat.saisie4 = choix4;
    if (choix1.empty() || choix2.empty() || choix3.empty() || choix4.empty()) return false;
    const long valeur = valeurNumerique(etat.saisie1 + etat.saisie2 + etat.saisie3 + etat.saisie4);
    // Clamped to 32767 before the cast so a large value does not wrap into a negative int16;
    // "9","9","9","9" gives 9999.
    etat.numero = static_cast<std::int16_t>(std::min(valeur, 32767L));
    return true;
}

ResultatOnu ouvertureOnuPrincipale(EtatCommun& etat) {
    etat.origine = 2;
    // Reset so that an X from an earlier number does not carry over; codeDanger changes only when
    // the number is found.
    etat.presenceX = 0;
    ResultatOnu r;
    r.numero = std::to_string(etat.numero);
    std::string designation{marqueurRecommencez};
    if (const auto* ligne = chercherOnuPrincipale(etat.numero)) {
        etat.codeDanger = ligne->codeDanger;
        if (ligne->presenceX == 1) etat.presenceX = 1;
        designation = ligne->designation;
    }
    // The marker stands for no row, so a found row is one whose designation differs from it; texte
    // stays empty when nothing is found.
    r.trouve = designation != marqueurRecommencez;
    if (r.trouve) r.texte = designation + ".";
    return r;
}

ResultatOnu ouvertureOnuComplementaire(const EtatCommun& etat) {
    ResultatOnu r;
    r.numero = std::to_string(etat.numero);
    std::string designation{marqueurRecommencez};
    if (const auto* ligne = chercherOnuComplementaire(etat.numero)) designation = ligne->designation;
    r.trouve = designation != marqueurRecommencez;
    // Unlike the main lookup, an absent number gets a fixed message in texte.
    r.texte = r.trouve ? designation + "." : "Ce numéro ONU n'est pas présent dans la base.";
    return r;
}

}  // namespace veskar
