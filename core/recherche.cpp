#include "recherche.h"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <numeric>
#include <span>
#include <stdexcept>

#include "onu.h"
#include "significations.h"

namespace veskar {

namespace {

using Mot = std::u32string;
using VueMot = std::u32string_view;

// Longer than the longest name (268 characters), so that a whole pasted name is still found,
// and short enough to bound the work on any pasted text.
constexpr std::int32_t caracteresRetenus = 300;
constexpr int lettresPourUneFaute = 5;

// Latin letters that do not decompose (œ, æ, ß, ø, ł…) as a French keyboard types them.
class LatinAscii {
public:
    LatinAscii() {
        UErrorCode erreur = U_ZERO_ERROR;
        translitterateur_.reset(icu::Transliterator::createInstance("Latin-ASCII", UTRANS_FORWARD, erreur));
        if (U_FAILURE(erreur) || !translitterateur_) throw std::logic_error("ICU lacks the Latin-ASCII transliterator");
    }

    void appliquer(icu::UnicodeString& texte) const {
        // ICU does not promise that one transliterator may serve several threads at once.
        const std::lock_guard verrou(occupe_);
        translitterateur_->transliterate(texte);
    }

private:
    std::unique_ptr<icu::Transliterator> translitterateur_;
    mutable std::mutex occupe_;
};

// Built when a text first needs it: compiling its rules takes about 10 ms, and the tables need
// none of it.
const LatinAscii& latinAscii() {
    static const LatinAscii l;
    return l;
}

// The text with case, accents and compatibility forms (no-break spaces, ligatures, full-width
// letters) folded: NFKD, marks removed, case folded, then Latin-ASCII when a letter or digit
// outside ASCII is left. Transliterating every name would cost about 70 ms.
Mot plier(const icu::UnicodeString& texte) {
    UErrorCode erreur = U_ZERO_ERROR;
    const icu::Normalizer2* nfkd = icu::Normalizer2::getNFKDInstance(erreur);
    if (U_FAILURE(erreur)) throw std::logic_error("ICU lacks NFKD");
    icu::UnicodeString u = nfkd->normalize(texte, erreur);
    if (U_FAILURE(erreur)) return {};
    // A character may decompose into eighteen: twice the characters kept bounds the work, and
    // no name comes near it.
    u.truncate(2 * caracteresRetenus);
    Mot plie;
    bool horsAscii = false;
    auto lire = [&](const icu::UnicodeString& t) {
        plie.clear();
        horsAscii = false;
        for (std::int32_t i = 0; i < t.length(); i = t.moveIndex32(i, 1)) {
            const UChar32 c = t.char32At(i);
            if (u_charType(c) == U_NON_SPACING_MARK) continue;
            const UChar32 p = u_foldCase(c, U_FOLD_CASE_DEFAULT);
            horsAscii = horsAscii || (p > 0x7F && u_isalnum(p));
            plie += static_cast<char32_t>(p);
        }
    };
    lire(u);
    if (!horsAscii) return plie;
    u = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(plie.data()),
                                      static_cast<std::int32_t>(plie.size()));
    latinAscii().appliquer(u);
    lire(u);
    return plie;
}

struct Decoupage {
    std::vector<Mot> mots;    // runs of letters and digits, in order
    std::vector<Mot> soudes;  // runs joined across punctuation without a space ("m.i.b.c" gives "mibc")
};

Decoupage decouper(const Mot& texte) {
    Decoupage d;
    Mot mot, soude;
    int parties = 0;
    auto finMot = [&] {
        if (mot.empty()) return;
        d.mots.push_back(std::move(mot));
        mot.clear();
        ++parties;
    };
    auto finSoude = [&] {
        if (parties >= 2) d.soudes.push_back(soude);
        soude.clear();
        parties = 0;
    };
    for (const char32_t c : texte) {
        if (u_isalnum(static_cast<UChar32>(c))) {
            mot += c;
            soude += c;
            continue;
        }
        finMot();
        if (u_isUWhiteSpace(static_cast<UChar32>(c))) finSoude();
    }
    finMot();
    finSoude();
    return d;
}

bool chiffres(const Mot& m) {
    return std::all_of(m.begin(), m.end(), [](char32_t c) { return c >= U'0' && c <= U'9'; });
}

int lettres(const Mot& m) {
    return static_cast<int>(std::count_if(m.begin(), m.end(), [](char32_t c) { return c < U'0' || c > U'9'; }));
}

// q[a..) equals w[b..) over n characters.
bool egaux(VueMot q, std::size_t a, VueMot w, std::size_t b, std::size_t n) {
    return std::equal(q.begin() + static_cast<std::ptrdiff_t>(a), q.begin() + static_cast<std::ptrdiff_t>(a + n),
                      w.begin() + static_cast<std::ptrdiff_t>(b));
}

std::size_t premiereDifference(VueMot q, VueMot w, std::size_t n) {
    std::size_t i = 0;
    while (i < n && q[i] == w[i]) ++i;
    return i;
}

// Some start of w is one edit away from q: one letter replaced, two neighbours swapped, one
// letter too many in q, or one missing.
bool uneFauteAuDebut(VueMot q, VueMot w) {
    const std::size_t m = q.size();
    if (w.size() >= m) {
        const std::size_t i = premiereDifference(q, w, m);
        if (i == m) return true;
        if (egaux(q, i + 1, w, i + 1, m - i - 1)) return true;
        if (i + 1 < m && q[i] == w[i + 1] && q[i + 1] == w[i] && egaux(q, i + 2, w, i + 2, m - i - 2)) return true;
        if (w.size() > m && egaux(q, i, w, i + 1, m - i)) return true;
    }
    if (w.size() + 1 >= m) {
        const std::size_t i = premiereDifference(q, w, m - 1);
        if (i == m - 1 || egaux(q, i + 1, w, i, m - 1 - i)) return true;
    }
    return false;
}

struct Nom {
    std::string_view texte;
    std::string_view codeDanger;
    std::int16_t numero = 0;
    bool principale = false;
    std::uint8_t presenceX = 0;
    std::uint32_t longueur = 0;  // characters, for ties
    std::uint32_t debut = 0;     // in IndexNoms::mots_: the name's words in order, then its joined runs
    std::uint32_t nombreMots = 0;
    std::uint32_t nombreSoudes = 0;
    std::array<char, 4> quatreChiffres{};  // "0004"
};

std::uint32_t caracteres(std::string_view utf8) {
    return static_cast<std::uint32_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The names of a designation, split at "/" (the tables write " / ", once "ORM-B /Peintures"),
// blank ones and repeats dropped.
std::vector<std::string_view> noms(std::string_view designation) {
    std::vector<std::string_view> resultat;
    if (designation == designationNonDisponible) return resultat;
    while (true) {
        const auto barre = designation.find('/');
        std::string_view nom = designation.substr(0, barre);
        while (!nom.empty() && nom.front() == ' ') nom.remove_prefix(1);
        while (!nom.empty() && nom.back() == ' ') nom.remove_suffix(1);
        if (!nom.empty() && std::find(resultat.begin(), resultat.end(), nom) == resultat.end()) resultat.push_back(nom);
        if (barre == std::string_view::npos) break;
        designation.remove_prefix(barre + 1);
    }
    return resultat;
}

class IndexNoms {
public:
    IndexNoms() {
        for (const auto& l : tableOnuPrincipale())
            for (auto nom : noms(l.designation)) ajouter(nom, l.cle, true, l.codeDanger, l.presenceX);
        for (const auto& l : tableOnuComplementaire())
            for (auto nom : noms(l.designation)) ajouter(nom, l.cle, false, {}, 0);

        std::vector<Decoupage> decoupes;
        for (const Nom& n : noms_)
            decoupes.push_back(decouper(plier(icu::UnicodeString::fromUTF8(
                icu::StringPiece(n.texte.data(), static_cast<std::int32_t>(n.texte.size()))))));
        std::vector<Mot> tous;
        for (const auto& d : decoupes) {
            tous.insert(tous.end(), d.mots.begin(), d.mots.end());
            tous.insert(tous.end(), d.soudes.begin(), d.soudes.end());
        }
        std::sort(tous.begin(), tous.end());
        tous.erase(std::unique(tous.begin(), tous.end()), tous.end());
        // One block for every word, and views into it: a string per word would double the index's heap.
        std::size_t taille = 0;
        for (const Mot& m : tous) taille += m.size();
        reserve_.reserve(taille);
        for (const Mot& m : tous) reserve_ += m;
        vocabulaire_.reserve(tous.size());
        for (std::size_t debut = 0; const Mot& m : tous) {
            vocabulaire_.push_back(VueMot(reserve_).substr(debut, m.size()));
            debut += m.size();
        }

        for (std::size_t i = 0; i < noms_.size(); ++i) {
            Nom& n = noms_[i];
            n.debut = static_cast<std::uint32_t>(mots_.size());
            n.nombreMots = static_cast<std::uint32_t>(decoupes[i].mots.size());
            n.nombreSoudes = static_cast<std::uint32_t>(decoupes[i].soudes.size());
            for (const auto* liste : {&decoupes[i].mots, &decoupes[i].soudes})
                for (const Mot& m : *liste) mots_.push_back(identifiant(m));
        }
        noms_.shrink_to_fit();
        mots_.shrink_to_fit();
    }

    std::vector<MatiereTrouvee> chercher(std::string_view requete) const {
        const std::vector<Mot> requis = decouper(plier(tronquer(requete))).mots;
        if (requis.empty()) return {};

        std::vector<Mot> distincts = requis;
        std::sort(distincts.begin(), distincts.end());
        distincts.erase(std::unique(distincts.begin(), distincts.end()), distincts.end());
        // Longer words first: they leave fewer names for the next ones.
        std::stable_sort(distincts.begin(), distincts.end(),
                         [](const Mot& a, const Mot& b) { return a.size() > b.size(); });

        std::vector<std::uint32_t> candidats(noms_.size());
        std::iota(candidats.begin(), candidats.end(), 0u);
        std::vector<std::uint8_t> avecFaute(noms_.size(), 0);
        std::vector<std::int8_t> proches;  // per word of the vocabulary: -1 not yet known, else 0 or 1
        for (const Mot& q : distincts) {
            // Not a structured binding: clang 14 cannot capture those in a lambda.
            const std::pair<std::uint32_t, std::uint32_t> prefixes = plage(q);
            const std::uint32_t bas = prefixes.first, haut = prefixes.second;
            const bool numero = chiffres(q);
            const bool tolere = lettres(q) >= lettresPourUneFaute;
            if (bas == haut && !numero && !tolere) return {};
            if (tolere) proches.assign(vocabulaire_.size(), -1);
            auto proche = [&](std::uint32_t id) {
                if (proches[id] < 0) proches[id] = uneFauteAuDebut(q, vocabulaire_[id]);
                return proches[id] == 1;
            };
            std::size_t gardes = 0;
            for (const std::uint32_t c : candidats) {
                const Nom& n = noms_[c];
                const auto ids = motsDe(n, true);
                bool trouve =
                    (numero && numeroCommencePar(n, q)) ||
                    std::any_of(ids.begin(), ids.end(), [&](std::uint32_t id) { return id >= bas && id < haut; });
                if (!trouve && tolere && std::any_of(ids.begin(), ids.end(), proche)) {
                    trouve = true;
                    avecFaute[c] = 1;
                }
                if (trouve) candidats[gardes++] = c;
            }
            candidats.resize(gardes);
            if (candidats.empty()) return {};
        }

        std::vector<std::uint32_t> exacts;  // the query's words as vocabulary ids; absent: none
        for (const Mot& q : requis) {
            const auto [bas, haut] = plage(q);
            exacts.push_back(bas < haut && vocabulaire_[bas] == q ? bas : absent);
        }
        const auto [basDernier, hautDernier] = plage(requis.back());

        std::vector<std::pair<std::uint32_t, Pertinence>> trouves;
        for (const std::uint32_t c : candidats) {
            const Nom& n = noms_[c];
            Pertinence p = Pertinence::TousLesMots;
            if (avecFaute[c]) {
                p = Pertinence::UneFaute;
            } else if (requis.size() == 1 && chiffres(requis[0]) && valeur(requis[0]) == n.numero) {
                p = Pertinence::NomEgal;
            } else if (requis.size() <= n.nombreMots) {
                const auto ids = motsDe(n, false);
                const std::size_t k = requis.size() - 1;
                if (std::equal(exacts.begin(), exacts.begin() + static_cast<std::ptrdiff_t>(k), ids.begin())) {
                    if (requis.size() == n.nombreMots && ids[k] == exacts[k])
                        p = Pertinence::NomEgal;
                    else if (ids[k] >= basDernier && ids[k] < hautDernier)
                        p = Pertinence::DebutDuNom;
                }
            }
            trouves.emplace_back(c, p);
        }
        // The names are in table order, which breaks the remaining ties.
        std::sort(trouves.begin(), trouves.end(), [&](const auto& a, const auto& b) {
            const Nom &na = noms_[a.first], &nb = noms_[b.first];
            return std::tie(a.second, na.longueur, na.numero, a.first) <
                   std::tie(b.second, nb.longueur, nb.numero, b.first);
        });

        std::vector<MatiereTrouvee> resultat;
        resultat.reserve(trouves.size());
        for (const auto& [c, p] : trouves) {
            const Nom& n = noms_[c];
            resultat.push_back({n.numero, n.texte, n.principale, n.codeDanger, n.presenceX, p});
        }
        return resultat;
    }

private:
    static constexpr std::uint32_t absent = UINT32_MAX;

    void ajouter(std::string_view nom, std::int16_t numero, bool principale, std::string_view codeDanger,
                 std::uint8_t presenceX) {
        Nom n;
        n.texte = nom;
        n.codeDanger = codeDanger;
        n.numero = numero;
        n.principale = principale;
        n.presenceX = presenceX;
        n.longueur = caracteres(nom);
        const std::string chiffres = numeroOnuTexte(numero);
        std::copy_n(chiffres.begin(), std::min<std::size_t>(chiffres.size(), 4), n.quatreChiffres.begin());
        noms_.push_back(std::move(n));
    }

    static icu::UnicodeString tronquer(std::string_view texte) {
        // Four bytes at most per character: what lies beyond cannot be among the characters kept.
        const auto octets = static_cast<std::int32_t>(std::min<std::size_t>(texte.size(), 4 * caracteresRetenus));
        icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(texte.data(), octets));
        u.truncate(u.moveIndex32(0, caracteresRetenus));
        return u;
    }

    // The ids of the vocabulary's words that start with q, as [bas, haut): the vocabulary is sorted.
    std::pair<std::uint32_t, std::uint32_t> plage(VueMot q) const {
        const auto bas = std::lower_bound(vocabulaire_.begin(), vocabulaire_.end(), q);
        const auto haut = std::partition_point(bas, vocabulaire_.end(), [&](VueMot m) { return m.starts_with(q); });
        return {static_cast<std::uint32_t>(bas - vocabulaire_.begin()),
                static_cast<std::uint32_t>(haut - vocabulaire_.begin())};
    }

    std::uint32_t identifiant(VueMot m) const {
        return static_cast<std::uint32_t>(std::lower_bound(vocabulaire_.begin(), vocabulaire_.end(), m) -
                                          vocabulaire_.begin());
    }

    std::span<const std::uint32_t> motsDe(const Nom& n, bool avecSoudes) const {
        return std::span(mots_).subspan(n.debut, n.nombreMots + (avecSoudes ? n.nombreSoudes : 0));
    }

    // The value of a word of digits; -1 past what a UN number can be.
    static int valeur(const Mot& chiffres) {
        int v = 0;
        for (const char32_t c : chiffres) {
            v = v * 10 + static_cast<int>(c - U'0');
            if (v > 9999) return -1;
        }
        return v;
    }

    // Digits start the number on four digits ("0004") or without its leading zeros ("4").
    static bool numeroCommencePar(const Nom& n, const Mot& q) {
        const std::string_view quatre(n.quatreChiffres.data(), n.quatreChiffres.size());
        const std::string_view court = quatre.substr(std::min(quatre.find_first_not_of('0'), quatre.size()));
        auto commence = [&](std::string_view s) {
            return q.size() <= s.size() && std::equal(q.begin(), q.end(), s.begin());
        };
        return commence(quatre) || commence(court);
    }

    std::vector<Nom> noms_;            // in table order, the main table first
    Mot reserve_;                      // the characters of vocabulaire_
    std::vector<VueMot> vocabulaire_;  // every folded word and joined run of the names, sorted, once each
    std::vector<std::uint32_t> mots_;  // each name's words as ids into vocabulaire_
};

}  // namespace

std::vector<MatiereTrouvee> rechercherMatieres(std::string_view requete) {
    // A screen opened with an empty field need not build the index.
    if (requete.empty()) return {};
    // Built at the first search, not at start-up; the standard makes its construction thread-safe.
    static const IndexNoms index;
    return index.chercher(requete);
}

std::string numeroOnuTexte(std::int16_t numero) {
    std::string texte = std::to_string(numero);
    if (texte.size() < 4) texte.insert(0, 4 - texte.size(), '0');
    return texte;
}

std::string ligneMatiere(const MatiereTrouvee& matiere) {
    std::string ligne = numeroOnuTexte(matiere.numero) + " — " + std::string(matiere.nom);
    if (matiere.principale) ligne += " — " + codeSurPlaque(matiere.codeDanger, matiere.presenceX);
    return ligne;
}

std::string bilanRecherche(std::size_t trouvees) {
    if (trouvees == 0) return std::string(aucuneMatiereTrouvee);
    return std::to_string(trouvees) + (trouvees == 1 ? " résultat" : " résultats");
}

void choisirMatiere(EtatCommun& etat, const MatiereTrouvee& matiere) {
    const std::string n = numeroOnuTexte(matiere.numero);
    confirmerNumeroOnu(etat, n.substr(0, 1), n.substr(1, 1), n.substr(2, 1), n.substr(3, 1));
}

}  // namespace veskar
