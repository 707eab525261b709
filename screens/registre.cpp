/*
 * Builds the table of every screen from the VESKAR_ECRANS list and answers lookups into it by Id
 * or by name. Each row expands through VESKAR_LIGNE into an EntreeEcran, and a compile-time check
 * requires row i to hold Id i, which lets entree index the array directly. ecranNomme scans the
 * rows and gives nothing for an unknown name, while ecranDeTable stops the program on one.
 */
#include "registre.h"

#include <QtGlobal>
#include <array>

#include "EtatCommun.h"

namespace veskar {

namespace {

// The states screens are shown with out of context.
namespace exemples {
void aucun(EtatCommun&) {}
void plaqueX423(EtatCommun& e) {
    e.codeDanger = "423";
    e.presenceX = 1;
    e.origine = 1;
}
void onu1428(EtatCommun& e) { e.numero = 1428; }
void onu4(EtatCommun& e) { e.numero = 4; }
void lettre1(EtatCommun& e) { e.choixLettre = 1; }
void lettre2(EtatCommun& e) { e.choixLettre = 2; }
void phraseR45(EtatCommun& e) {
    e.saisie1 = "R";
    e.saisie2 = "4";
    e.saisie3 = "5";
}
// A series of every theme: its third question on view, the first two answered, one of them wrongly.
void serieEnCours(EtatCommun& e) {
    Entrainement& s = e.entrainement;
    commencer(s, genererSerie({themesTous, 10, 2024}));
    for (const std::uint8_t decalage : {0, 1}) {
        // Adding decalage 0, then 1, modulo 4 makes the first answer right and the second wrong:
        // with the right answer at 3, the second pick is 0.
        repondre(s, static_cast<std::uint8_t>((s.serie.questions[s.question].bonne + decalage) % 4));
        questionSuivante(s);
    }
}
// The same series answered to its end, every third answer wrong.
void serieFinie(EtatCommun& e) {
    Entrainement& s = e.entrainement;
    commencer(s, genererSerie({themesTous, 10, 2024}));
    while (s.question < s.serie.questions.size()) {
        // Adds 1 when the zero-based question index leaves 1 modulo 3, so questions 1, 4, 7 and so
        // on are answered wrongly.
        repondre(s, static_cast<std::uint8_t>((s.serie.questions[s.question].bonne + (s.question % 3 == 1)) % 4));
        questionSuivante(s);
    }
}
}  // namespace exemples

constexpr bool oui = true;

#define VESKAR_LIGNE(nom, dossier, creation, sur, enFond, exemple) \
    EntreeEcran{Id::nom, #nom, #dossier, creation, Id::sur, enFond, exemples::exemple},
constexpr std::array lignes{VESKAR_ECRANS(VESKAR_LIGNE)};
#undef VESKAR_LIGNE

constexpr bool dansLOrdre() {
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (static_cast<std::size_t>(lignes[i].id) != i) return false;
    return true;
}
static_assert(dansLOrdre());

}  // namespace

std::span<const EntreeEcran> registre() { return lignes; }

const EntreeEcran& entree(Id id) { return lignes.at(static_cast<std::size_t>(id)); }

std::string_view nomEcran(Id id) { return entree(id).nom; }

std::optional<Id> ecranNomme(std::string_view nom) {
    for (const EntreeEcran& e : lignes)
        if (e.nom == nom) return e.id;
    return std::nullopt;
}

Id ecranDeTable(std::string_view nom) {
    const auto id = ecranNomme(nom);
    if (!id) qFatal("no screen is named \"%.*s\"", static_cast<int>(nom.size()), nom.data());
    return *id;
}

}  // namespace veskar
