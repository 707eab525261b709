// Arbitrary bytes as the picks of every entry, as every lookup key of the core, as a name search,
// as text typed into the hazard number decoder and as the parameters of a revision series: nothing
// may crash or trip a sanitizer, what the entries store keeps the shared state's own rules, and the
// search finds only names of the UN tables, in its order.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "decodage.h"
#include "fiches.h"
#include "onu.h"
#include "phrases.h"
#include "pictogrammes.h"
#include "questions.h"
#include "recherche.h"
#include "saisie.h"
#include "significations.h"
#include "symboles.h"

using namespace veskar;

namespace {

void exiger(bool condition) {
    if (!condition) std::abort();
}

bool chiffres(const std::string& s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The UN result writes the hazard number from its table: digits only, the X kept apart.
void ouvrirOnu(EtatCommun& etat) {
    const bool trouve = ouvertureOnuPrincipale(etat).trouve;
    exiger(etat.origine == 2 && etat.presenceX <= 1);
    if (trouve)
        exiger(chiffres(etat.codeDanger) && etat.codeDanger.size() <= 3);
    else
        ouvertureOnuComplementaire(etat);
}

// Each line is a name of its number's designation, with that number's table values.
void rechercher(EtatCommun& etat, const std::string& requete) {
    const auto trouvees = rechercherMatieres(requete);
    for (std::size_t i = 0; i < trouvees.size(); ++i) {
        const MatiereTrouvee& m = trouvees[i];
        const auto* p = chercherOnuPrincipale(m.numero);
        const auto* c = chercherOnuComplementaire(m.numero);
        exiger((p != nullptr) == m.principale && (p != nullptr || c != nullptr) && !m.nom.empty());
        exiger((p ? p->designation : c->designation).find(m.nom) != std::string_view::npos);
        exiger(p ? m.codeDanger == p->codeDanger && m.presenceX == p->presenceX : m.codeDanger.empty());
        if (i > 0) exiger(trouvees[i - 1].pertinence <= m.pertinence);
    }
    if (trouvees.empty()) return;
    choisirMatiere(etat, trouvees.front());
    exiger(etat.numero == trouvees.front().numero);
    ouvrirOnu(etat);
}

// A reading is either a reason or a number of two or three digits, first 2 to 9, read one element a digit.
void decoder(const std::string& saisie) {
    const LectureCodeDanger l = decoderCodeDanger(saisie);
    if (!l.accepte()) {
        exiger(!l.refus.empty() && l.elements.empty() && l.codeDanger.empty());
        return;
    }
    exiger(chiffres(l.codeDanger) && (l.codeDanger.size() == 2 || l.codeDanger.size() == 3));
    exiger(l.codeDanger[0] >= '2' && l.presenceX <= 1);
    exiger(l.elements.size() == l.codeDanger.size() + l.presenceX + (l.combinaisonParticuliere ? 1 : 0));
    exiger(l.signification.has_value() == signification(l.codeDanger, l.presenceX).has_value());
}

// Any parameters give a series whose questions each have four different answers, one right; valid
// ones give it again from its number.
void serie(Themes themes, std::uint8_t longueur, std::uint32_t tirage) {
    const ParametresSerie p{themes, longueur, tirage};
    const Serie s = genererSerie(p);
    exiger(s.questions.size() <= longueur);
    exiger(parametresValides(p) || s.questions.empty());
    for (const Question& q : s.questions) {
        exiger(q.bonne < 4 && (themes & bitTheme(q.theme)));
        for (std::size_t i = 0; i < 4; ++i)
            for (std::size_t j = i + 1; j < 4; ++j) exiger(q.reponses[i].texte != q.reponses[j].texte);
    }
    if (parametresValides(p)) exiger(lireNumeroSerie(s.numero) == p);
    std::vector<std::size_t> manquees;
    for (std::size_t i = 0; i < s.questions.size(); i += 3) manquees.push_back(i);
    exiger(serieDeRevision(s, manquees).questions.size() == manquees.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    FuzzedDataProvider d(donnees, taille);
    EtatCommun etat;
    while (d.remaining_bytes() > 0) {
        auto pick = [&] { return d.ConsumeRandomLengthString(8); };
        switch (d.ConsumeIntegralInRange(0, 9)) {
            case 0: {
                const std::string a = pick(), b = pick(), c = pick();
                const auto x = static_cast<ReponseX>(d.ConsumeIntegralInRange(0, 2));
                const std::string avant = etat.codeDanger;
                const bool pris = confirmerCodeDanger(etat, a, b, c, x);
                exiger(pris == !a.empty());
                if (!pris) exiger(etat.codeDanger == avant);
                // Picks from the lists are digits: the number stored is then two or three digits.
                if (pris && chiffres(a) && a.size() == 1 && chiffres(b) && b.size() <= 1 && chiffres(c) &&
                    c.size() <= 1)
                    exiger(chiffres(etat.codeDanger) && (etat.codeDanger.size() == 2 || etat.codeDanger.size() == 3));
                composerCodeDanger(a, b, c);
                valeurNumerique(a + b + c);
                break;
            }
            case 1: {
                const std::string a = pick(), b = pick(), c = pick(), e = pick();
                if (confirmerNumeroOnu(etat, a, b, c, e)) exiger(etat.numero >= 0);
                ouvrirOnu(etat);
                break;
            }
            case 2: {
                const auto n = d.ConsumeIntegral<std::int16_t>();
                if (const auto* l = chercherOnuPrincipale(n)) exiger(l->cle == n);
                if (const auto* l = chercherOnuComplementaire(n)) exiger(l->cle == n);
                break;
            }
            case 3: {
                etat.codeDanger = pick();
                etat.presenceX = d.ConsumeIntegral<std::uint8_t>();
                signification(etat.codeDanger, etat.presenceX);
                resultatSignification(etat, "contact@ostrel.example");
                codeSurPlaque(etat);
                remplirFiche(etat);
                texteConduite(etat);
                break;
            }
            case 4: {
                const std::string l = pick(), dz = pick(), u = pick();
                exiger(confirmerCodePhrase(etat, l, dz, u) == !l.empty());
                resultatPhrase(etat);
                phrase(pick());
                break;
            }
            case 5: {
                const std::string nom = pick();
                symboleDeLImage(nom);
                symboleDeLEcran(nom);
                pictogrammeDeLEcran(nom);
                resultatPictogramme(nom, d.ConsumeIntegral<std::uint8_t>());
                break;
            }
            case 6:
                etat.numero = d.ConsumeIntegral<std::int16_t>();
                ouvrirOnu(etat);
                break;
            case 7:
                rechercher(etat, d.ConsumeRandomLengthString(2000));
                break;
            case 8: {
                const std::string saisie = d.ConsumeRandomLengthString(12);
                decoder(saisie);
                lireNumeroSerie(saisie);
                break;
            }
            case 9: {
                const auto themes = d.ConsumeIntegral<Themes>();
                // Mostly the lengths offered, sometimes any.
                const auto longueur = d.ConsumeBool() ? longueursSerie[d.ConsumeIntegralInRange(0, 2)]
                                                      : d.ConsumeIntegral<std::uint8_t>();
                serie(themes, longueur, d.ConsumeIntegralInRange<std::uint32_t>(0, nombreTirages));
                break;
            }
        }
    }
    return 0;
}
