/*
 * Builds reproducible four-answer quiz series from the embedded tables and packs their settings
 * into a checked series number. banque() builds, once, the plates, UN rows and pictograms, and for
 * each theme the families of subject indices. genererSerie seeds a Hasard from the settings, takes
 * the chosen themes in turn, draws a family and then an undrawn subject, and passes them to
 * construire, which calls the builder for that theme. Each builder fills a Choix with the right
 * answer and then distractors, nearest first, and poser puts the right answer in a random slot.
 * All draws share one stream, so their order fixes the series.
 */
#include "questions.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "decodage.h"
#include "onu.h"
#include "phrases.h"
#include "significations.h"
#include "texte.h"

namespace veskar {

namespace {

// splitmix64 and our own bounded draw and shuffle: the standard library's distributions and
// std::shuffle differ between implementations, and a series must be the same on every machine.
class Hasard {
public:
    // The same seed always gives the same stream, which is what lets a series number rebuild its
    // questions.
    explicit Hasard(std::uint64_t graine) : etat_(graine) {}

    // The state only ever advances by a fixed step. The value returned is a scrambled copy of it,
    // made by xor-shifts and multiplications.
    std::uint64_t suivant() {
        std::uint64_t z = (etat_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, n), n > 0: draws past the last whole multiple of n are thrown away.
    std::size_t borne(std::size_t n) {
        // This is the largest multiple of n not above UINT64_MAX. With n = 4, UINT64_MAX % 4 is 3,
        // so the four top values are redrawn and the values left divide evenly among the residues
        // 0 to 3.
        const std::uint64_t limite = UINT64_MAX - UINT64_MAX % n;
        std::uint64_t x = suivant();
        while (x >= limite) x = suivant();
        return static_cast<std::size_t>(x % n);
    }

    template <class T>
    void melanger(std::vector<T>& v) {
        // This is a Fisher–Yates shuffle from the end: slot i-1 swaps with a uniform index in [0,
        // i). Vectors of size 0 or 1 are left untouched.
        for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[borne(i)]);
    }

private:
    std::uint64_t etat_;
};

// --- Texts ---

std::string_view rogner(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// What makes two texts "the same" for a reader: case, blanks and a final dot aside.
std::string normaliser(std::string_view s) {
    // Runs of spaces collapse to one, and leading spaces are dropped while n is still empty. For
    // example, "  Gaz  Inflammable. " becomes "gaz inflammable" once the trailing space and dot
    // are stripped.
    std::string n;
    for (const char c : s) {
        if (c == ' ') {
            if (!n.empty() && n.back() != ' ') n += ' ';
        } else {
            // Only the ASCII letters A–Z are lowered, so an accented capital still differs from
            // its lower-case form.
            n += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    while (!n.empty() && (n.back() == ' ' || n.back() == '.')) n.pop_back();
    return n;
}

std::string phraseFinie(std::string_view s) {
    std::string p(rogner(s));
    // A dot is added only when one is missing, so "N.S.A." is kept as it is. A text made only of
    // spaces ends up empty and gets no dot.
    if (!p.empty() && p.back() != '.') p += '.';
    return p;
}

// A text quoted as it stands: a final dot may belong to it ("N.S.A.").
std::string entreGuillemets(std::string_view s) { return "«\u00A0" + std::string(rogner(s)) + "\u00A0»"; }

// A hazard number's official meaning then its reading, one line each.
std::vector<std::string> lectureNumero(std::string_view code, std::uint8_t presenceX) {
    // codeSurPlaque gives the number as the plate shows it, including the X, and the decoding
    // supplies the official meaning and one element for each digit rule.
    const LectureCodeDanger l = decoderCodeDanger(codeSurPlaque(code, presenceX));
    std::vector<std::string> lignes{l.plaque + " : " +
                                    (l.signification ? *l.signification : std::string(lectureSansValeurOfficielle))};
    for (const auto& e : l.elements) lignes.push_back(e.texte);
    return lignes;
}

// --- What questions are drawn from ---

struct Plaque {
    // Holds the digits only; the X is carried by presenceX and is added by codeSurPlaque.
    std::string_view code;
    std::uint8_t presenceX = 0;
    std::string_view sens;  // empty for the plates of the UN table only
};

// "30" gives 1 and "336" gives 3.
int chiffresNonNuls(std::string_view code) {
    return static_cast<int>(std::ranges::count_if(code, [](char c) { return c != '0'; }));
}

// Digits other than 0 that two numbers share, each counted as often as both have it.
int chiffresCommuns(std::string_view a, std::string_view b) {
    // Both texts must hold digits only, because each character indexes this array. For a = "336"
    // and b = "363": the counts are 3→2 and 6→1, each digit of a finds a count left, and the
    // result is 3.
    std::array<int, 10> nombre{};
    for (const char c : b) ++nombre[static_cast<std::size_t>(c - '0')];
    int n = 0;
    for (const char c : a)
        if (c != '0' && nombre[static_cast<std::size_t>(c - '0')]-- > 0) ++n;
    return n;
}

// How close a number is to another for a reader: 0 same main hazard and its other digits shared,
// 1 a digit shared, 2 nothing in common.
std::size_t proximite(std::string_view juste, std::string_view autre) {
    // For juste "33" and autre "336", there are 2 common digits, "33" has 2 nonzero digits and the
    // first digits match, so the level is 0. For "268" against "886", the first digits differ but
    // 6 and 8 are shared, so the level is 1. For "50" against "23", the level is 2.
    const int communs = chiffresCommuns(juste, autre);
    if (juste[0] == autre[0] && communs >= std::min(2, chiffresNonNuls(juste))) return 0;
    return communs >= 1 ? 1 : 2;
}

bool particuliere(std::string_view code) {
    // This is an exact text comparison against the listed combinations.
    return std::ranges::find(combinaisonsParticulieres, code) != std::end(combinaisonsParticulieres);
}

// Designations from an official list or quoted by the design (see DATA.md); never the "not available"
// text ("aucune") nor a name made up by rule ("règle").
bool sourceSure(std::string_view source) {
    // The comparison is exact and case-sensitive; any other source is rejected.
    for (const std::string_view sure : {"CA-TMD-FR", "CA-TDG-EN", "FR-IBC", "US-HMT-2012", "conception"})
        if (source == sure) return true;
    return false;
}

// The question families of a theme, each a list of subjects; a series draws a family, then one of
// its subjects, so that a short series spreads over classes and kinds of question.
using Familles = std::vector<std::vector<std::uint16_t>>;

// Kinds of reading question.
enum FamilleLecture : std::uint8_t {
    // Subjects 0 to 7 stand for the digits '2' to '9' through chiffreNumero.
    ChiffreSeul,
    // The subject is an index into plaques.
    Premier,
    // The subject packs the plate index times 4 plus the position of the digit.
    Suivant,
    // Uses the same packing as Suivant, with the position of the repeated digit.
    Double,
    // The subject is a plate index.
    ZeroFinal,
    // The subject is an index into plaquesX.
    LettreX,
    // The subject is an index into combinaisonsParticulieres.
    Particuliere,
    // This is the count of kinds. It sizes the reading families, so each enumerator is also the
    // index of its family.
    nbLecture
};

// Built once by banque(). The indices stored in familles point into these vectors, so their order
// must not change after building.
struct Banque {
    std::vector<Plaque> plaques;                 // every meaning: the table's rows, each X variant after its row
    std::vector<Plaque> plaquesX;                // listed numbers that plates carry with an X
    std::vector<Plaque> plaquesOnu;              // the hazard numbers of the UN table, with their X
    std::vector<const LigneOnuPrincipale*> onu;  // UN rows whose designation is official or designed
    std::vector<SignePictogramme> pictogrammes;  // the five alone, then each letter with its pictogram
    // Holds one Familles per theme, indexed by the theme's value.
    std::array<Familles, tousLesThemes.size()> familles;
};

// Every index stored in a family passes through this 16-bit cast, so it must stay below 65536,
// including the packed index i*4 + position.
std::uint16_t indice(std::size_t i) { return static_cast<std::uint16_t>(i); }

const Banque& banque() {
    // The static local is initialised on the first call only, and C++ runs that initialisation
    // once even when the first calls are concurrent.
    static const Banque b = [] {
        Banque b;
        for (const auto& l : tableSignifications()) {
            b.plaques.push_back({l.code, 0, l.sens});
            if (!l.sensAvecX.empty()) b.plaques.push_back({l.code, 1, l.sensAvecX});
        }
        for (const auto& l : tableOnuPrincipale()) {
            // UN rows repeat hazard numbers; meme keeps each (code, X) pair in plaquesOnu once, in
            // the order of first appearance.
            const Plaque p{l.codeDanger, l.presenceX, {}};
            auto meme = [&](const Plaque& q) { return q.code == p.code && q.presenceX == p.presenceX; };
            if (std::ranges::none_of(b.plaquesOnu, meme)) b.plaquesOnu.push_back(p);
            // Only these rows become OnuVersNumero subjects; the other rows still supply
            // plaquesOnu as distractors.
            if (sourceSure(l.source) && !l.designation.empty()) b.onu.push_back(&l);
        }
        for (const auto& p : b.plaques)
            if (p.presenceX == 1) b.plaquesX.push_back(p);
        // Adds the X numbers found only in the UN table, when an X meaning exists for them and the
        // code is not already in plaquesX.
        for (const auto& p : b.plaquesOnu)
            if (p.presenceX == 1 && signification(p.code, 1) &&
                std::ranges::none_of(b.plaquesX, [&](const Plaque& q) { return q.code == p.code; }))
                b.plaquesX.push_back({p.code, 1, *signification(p.code, 1)});
        // A pictogram without a letter screen enters alone. A pictogram with a letter screen
        // enters once per letter row whose result screen is its own, which gives 5 + 7 = 12
        // entries from the shown tables.
        for (const auto& p : tablePictogrammes) {
            if (p.ecranLettre.empty()) b.pictogrammes.push_back({&p, nullptr});
            for (const auto& l : tableLettres)
                if (l.ecran == p.ecran) b.pictogrammes.push_back({&p, &l});
        }

        // Creates eight buckets for the first digits '2' to '9'. A code starting with '3' lands in
        // bucket 1, so every code must start with '2' to '9'. Empty buckets are removed so that a
        // draw never picks an empty family.
        auto parClasse = [](std::vector<std::uint16_t>& tous, auto classe) {
            Familles f(8);
            for (const auto i : tous) f[static_cast<std::size_t>(classe(i) - '2')].push_back(i);
            std::erase_if(f, [](const auto& v) { return v.empty(); });
            return f;
        };
        std::vector<std::uint16_t> numeros;
        for (std::size_t i = 0; i < b.plaques.size(); ++i) numeros.push_back(indice(i));
        const auto numerosParClasse = parClasse(numeros, [&](std::uint16_t i) { return b.plaques[i].code[0]; });
        // Both directions start from the same class families. genererSerie copies them per theme,
        // so a draw in one direction does not use up the other.
        b.familles[static_cast<std::size_t>(Theme::NumeroVersSignification)] = numerosParClasse;
        b.familles[static_cast<std::size_t>(Theme::SignificationVersNumero)] = numerosParClasse;

        Familles lecture(nbLecture);
        for (std::uint16_t c = 0; c < 8; ++c) lecture[ChiffreSeul].push_back(c);
        for (std::size_t i = 0; i < b.plaques.size(); ++i) {
            const Plaque& p = b.plaques[i];
            // X variants are skipped here; they are asked about under LettreX.
            if (p.presenceX == 1) continue;
            if (particuliere(p.code)) continue;  // their digits do not add up to their meaning
            lecture[Premier].push_back(indice(i));
            for (const auto& e : decoderCodeDanger(p.code).elements) {
                // For plate 10, position 3, the packed value is 43, read back as 43 / 4 = 10 and
                // 43 % 4 = 3. Positions must therefore stay below 4.
                const auto sujet = indice(i * 4 + e.position);
                if (e.genre == GenreElement::Chiffre && e.position > 1 && !sensChiffre(e.chiffre).empty())
                    lecture[Suivant].push_back(sujet);
                // 223 or 448 begin with the pair 22 or 44, whose meaning is its own, not a stronger hazard.
                if (e.genre == GenreElement::Redoublement && !(e.position == 2 && particuliere(p.code.substr(0, 2))))
                    lecture[Double].push_back(sujet);
                // The plate index is pushed once for each Zero element the decoding yields.
                if (e.genre == GenreElement::Zero) lecture[ZeroFinal].push_back(indice(i));
            }
        }
        for (std::size_t i = 0; i < b.plaquesX.size(); ++i) lecture[LettreX].push_back(indice(i));
        for (std::size_t i = 0; i < std::size(combinaisonsParticulieres); ++i)
            lecture[Particuliere].push_back(indice(i));
        b.familles[static_cast<std::size_t>(Theme::LectureDesChiffres)] = lecture;

        std::vector<std::uint16_t> onu;
        for (std::size_t i = 0; i < b.onu.size(); ++i) onu.push_back(indice(i));
        b.familles[static_cast<std::size_t>(Theme::OnuVersNumero)] =
            parClasse(onu, [&](std::uint16_t i) { return b.onu[i]->codeDanger[0]; });

        // Both families list every subject. Family 0 shows the sign and asks for its meaning,
        // family 1 asks the reverse, so a subject can be drawn once in each direction.
        auto deuxSens = [](std::size_t n) {
            Familles f(2);
            for (std::size_t i = 0; i < n; ++i) f[0].push_back(indice(i)), f[1].push_back(indice(i));
            return f;
        };
        b.familles[static_cast<std::size_t>(Theme::Panneaux)] = deuxSens(tableSymboles.size());
        b.familles[static_cast<std::size_t>(Theme::Pictogrammes)] = deuxSens(b.pictogrammes.size());

        // R and S apart, so that both kinds come up.
        Familles phrases(4);
        const auto table = tablePhrases();
        for (std::size_t i = 0; i < table.size(); ++i) {
            // Families 0 and 1 (R, S) are asked code to text, families 2 and 3 text to code. "S02"
            // goes into families 1 and 3.
            const std::size_t s = table[i].code.starts_with("S") ? 1 : 0;
            phrases[s].push_back(indice(i));
            phrases[2 + s].push_back(indice(i));
        }
        b.familles[static_cast<std::size_t>(Theme::Phrases)] = phrases;
        return b;
    }();
    return b;
}

// --- Building one question ---

// The right answer and the wrong ones taken so far. `cle` is what makes an answer right: two answers
// whose keys read the same would both be right, two whose texts read the same could not be told apart.
class Choix {
public:
    // The right answer is taken first, so reponses_[0] holds it until poser.
    Choix(Reponse juste, std::string_view cle) { prendre(std::move(juste), cle); }

    bool complet() const { return reponses_.size() == 4; }

    // False when full, or when the answer reads as one already taken.
    bool prendre(Reponse r, std::string_view cle) {
        if (complet()) return false;
        // Both the key and the text are normalised, so "Gaz inflammable." and "gaz  inflammable"
        // count as the same.
        std::string c = normaliser(cle), t = normaliser(r.texte);
        if (std::ranges::find(cles_, c) != cles_.end() || std::ranges::find(textes_, t) != textes_.end()) return false;
        cles_.push_back(std::move(c));
        textes_.push_back(std::move(t));
        reponses_.push_back(std::move(r));
        return true;
    }

    // Candidates 0 … n-1 in a random order; `proposer(i)` offers candidate i through prendre.
    template <class Proposer>
    void parmi(std::size_t n, Hasard& h, Proposer proposer) {
        // proposer may refuse candidates, so a full pass can still end with fewer than four
        // answers.
        std::vector<std::size_t> ordre(n);
        for (std::size_t i = 0; i < n; ++i) ordre[i] = i;
        h.melanger(ordre);
        for (const std::size_t i : ordre) {
            if (complet()) return;
            proposer(i);
        }
    }

    // The right answer at a random place among the four.
    Question poser(Theme theme, std::string enonce, Signe signe, std::vector<std::string> explication, Hasard& h) {
        // This is reached when the candidates offered held fewer than three wrong answers that
        // differ from the right one and from each other.
        if (!complet()) throw std::logic_error("fewer than four different answers in the embedded tables");
        Question q{theme, std::move(enonce), std::move(signe), {}, 0, std::move(explication)};
        // Wrong answers keep their order. With bonne = 2, the slots take reponses_ 1, 2, 0 and 3
        // in turn.
        q.bonne = static_cast<std::uint8_t>(h.borne(4));
        std::size_t faux = 1;
        for (std::size_t i = 0; i < 4; ++i) q.reponses[i] = std::move(reponses_[i == q.bonne ? 0 : faux++]);
        return q;
    }

private:
    std::vector<Reponse> reponses_;
    // These are the normalised keys and texts, kept parallel to reponses_.
    std::vector<std::string> cles_, textes_;
};

// Wrong numbers nearest first: the same main hazard and digits, then a shared digit, then any.
template <class Proposer>
void numerosVoisins(Choix& choix, const std::vector<Plaque>& candidats, std::string_view juste, Hasard& h,
                    Proposer proposer) {
    // Runs three reshuffled passes over the same candidates, each accepting one proximity level
    // only. Because parmi stops when four answers are held, nearer levels fill first. The
    // comparison is on the code, so the X and non-X variants of the right number are both skipped.
    for (std::size_t niveau = 0; niveau < 3; ++niveau)
        choix.parmi(candidats.size(), h, [&](std::size_t i) {
            if (candidats[i].code != juste && proximite(juste, candidats[i].code) == niveau) proposer(candidats[i]);
        });
}

// A UN number of 0 means no bottom number, as signeEnMots shows.
SignePlaque signePlaque(const Plaque& p) { return {std::string(p.code), p.presenceX, 0}; }

Question numeroVersSignification(const Plaque& p, Hasard& h) {
    const Banque& b = banque();
    // The key is the meaning, so two plates whose meanings read the same are never both offered.
    Choix choix({std::string(rogner(p.sens)), {}}, p.sens);
    numerosVoisins(choix, b.plaques, p.code, h, [&](const Plaque& q) {
        choix.prendre({std::string(rogner(q.sens)), {}}, q.sens);
    });
    const std::string plaque = codeSurPlaque(p.code, p.presenceX);
    return choix.poser(Theme::NumeroVersSignification, "Que signifie le numéro de danger " + plaque + "\u00A0?",
                       signePlaque(p), lectureNumero(p.code, p.presenceX), h);
}

Question significationVersNumero(const Plaque& p, Hasard& h) {
    const Banque& b = banque();
    // The answers show numbers, but the key stays the meaning, so no wrong number has a meaning
    // that reads like the right one.
    auto reponse = [](const Plaque& q) { return Reponse{codeSurPlaque(q.code, q.presenceX), signePlaque(q)}; };
    Choix choix(reponse(p), p.sens);
    numerosVoisins(choix, b.plaques, p.code, h, [&](const Plaque& q) { choix.prendre(reponse(q), q.sens); });
    return choix.poser(Theme::SignificationVersNumero,
                       "Quel numéro de danger signifie " + entreGuillemets(p.sens) + "\u00A0?", {},
                       lectureNumero(p.code, p.presenceX), h);
}

// Digits that give a hazard, '2' to '9'.
char chiffreNumero(std::size_t i) { return static_cast<char>('2' + i); }

Question lectureDesChiffres(std::uint8_t famille, std::uint16_t sujet, Hasard& h) {
    const Banque& b = banque();
    const Theme t = Theme::LectureDesChiffres;
    if (famille == ChiffreSeul) {
        const char c = chiffreNumero(sujet);
        // Both the key and the text are the digit's meaning. The right digit, offered again by
        // parmi, is refused as a duplicate.
        Choix choix({std::string(sensChiffre(c)), {}}, sensChiffre(c));
        choix.parmi(8, h, [&](std::size_t i) {
            choix.prendre({std::string(sensChiffre(chiffreNumero(i))), {}}, sensChiffre(chiffreNumero(i)));
        });
        return choix.poser(t, std::string("Dans un numéro de danger, que signifie le chiffre ") + c + "\u00A0?", {},
                           {c + std::string(" en premier chiffre — ") + minusculeInitiale(sensPosition(c, true)) + ".",
                            c + std::string(" après le premier — ") + minusculeInitiale(sensPosition(c, false)) + "."},
                           h);
    }
    if (famille == Premier || famille == Suivant) {
        // For Premier the subject is the plate index; for Suivant the plate index and the 1-based
        // position are unpacked from it.
        const Plaque& p = b.plaques[famille == Premier ? sujet : sujet / 4];
        const std::size_t position = famille == Premier ? 1 : sujet % 4;
        const char c = p.code[position - 1];
        const bool premier = famille == Premier;
        const std::string juste = sensPosition(c, premier), autrePlace = sensPosition(c, !premier);
        Choix choix({juste, {}}, juste);
        // Refused when the digit means the same at both places.
        choix.prendre({autrePlace, {}}, autrePlace);  // the same digit at the other place
        choix.parmi(8, h, [&](std::size_t i) {
            // The distractors are the meanings of every digit at this same place.
            const std::string autre = sensPosition(chiffreNumero(i), premier);
            choix.prendre({autre, {}}, autre);
        });
        return choix.poser(t,
                           "Sur la plaque " + codeSurPlaque(p.code, p.presenceX) + ", que signifie le " +
                               (premier ? std::string("1er") : std::to_string(position) + "e") + " chiffre, " + c +
                               "\u00A0?",
                           signePlaque(p), lectureNumero(p.code, p.presenceX), h);
    }
    // The rules that are not a digit's meaning, each the others' wrong answers. A digit's meaning is no
    // wrong answer here: on 566, "danger subsidiaire : toxicité" is true of the first 6.
    const Plaque p = famille == Double      ? b.plaques[sujet / 4]
                     : famille == ZeroFinal ? b.plaques[sujet]
                     : famille == LettreX   ? b.plaquesX[sujet]
                                            : Plaque{combinaisonsParticulieres[sujet], 0, {}};
    // For Particuliere the plate comes straight from the combination, with no X and no meaning.
    const std::string plaque = codeSurPlaque(p.code, p.presenceX);
    // These are the Particuliere defaults; the other three families override them below.
    std::string_view juste = sensCombinaison;
    std::string enonce =
        "Le numéro " + plaque + " est une combinaison particulière. Qu'est-ce que cela veut dire\u00A0?";
    if (famille == Double) {
        juste = sensRedoublement;
        // sujet % 4 is the 1-based position of the repeated digit, so this reads that digit from
        // the code.
        enonce = "Sur la plaque " + plaque + ", que signifie le " + p.code[sujet % 4 - 1] + " écrit deux fois\u00A0?";
    } else if (famille == ZeroFinal) {
        juste = sensZero;
        enonce = "Sur la plaque " + plaque + ", que signifie le 0\u00A0?";
    } else if (famille == LettreX) {
        juste = sensX;
        enonce = "Sur la plaque " + plaque + ", que signifie le X\u00A0?";
    }
    // There are exactly four rules, so the right one and the three others fill the Choix when
    // their texts differ.
    const std::array<std::string_view, 4> regles{sensRedoublement, sensZero, sensX, sensCombinaison};
    Choix choix({std::string(juste), {}}, juste);
    choix.parmi(regles.size(), h, [&](std::size_t i) { choix.prendre({std::string(regles[i]), {}}, regles[i]); });
    return choix.poser(t, std::move(enonce), signePlaque(p), lectureNumero(p.code, p.presenceX), h);
}

// UN rows carry no meaning, so the key is the answer's text, which is the number as shown on the
// plate.
Question onuVersNumero(const LigneOnuPrincipale& l, Hasard& h) {
    const Banque& b = banque();
    const Plaque juste{l.codeDanger, l.presenceX, {}};
    auto reponse = [](const Plaque& q) { return Reponse{codeSurPlaque(q.code, q.presenceX), signePlaque(q)}; };
    const Reponse bonne = reponse(juste);
    Choix choix(bonne, bonne.texte);
    // Two of the same class at most, so that other classes are offered too.
    int memeClasse = 0;
    // The first pass accepts numbers of the same class and counts up to two of them. The second
    // pass accepts other classes. For a right answer of 33, at most two other numbers starting
    // with 3 appear.
    for (const bool meme : {true, false})
        choix.parmi(b.plaquesOnu.size(), h, [&](std::size_t i) {
            const Plaque& q = b.plaquesOnu[i];
            if ((q.code[0] == juste.code[0]) != meme || (meme && memeClasse == 2)) return;
            const Reponse r = reponse(q);
            if (choix.prendre(r, r.texte) && meme) ++memeClasse;
        });
    const std::string numero = std::to_string(l.cle);
    std::vector<std::string> explication{"ONU " + numero + " (" + std::string(rogner(l.designation)) +
                                         ") : numéro de danger " + bonne.texte + "."};
    for (auto& ligne : lectureNumero(juste.code, juste.presenceX)) explication.push_back(std::move(ligne));
    return choix.poser(Theme::OnuVersNumero,
                       "Numéro ONU " + numero + ", " + entreGuillemets(l.designation) +
                           " : quel numéro de danger porte la plaque orange\u00A0?",
                       SignePlaque{{}, 0, l.cle}, std::move(explication), h);
}

Question panneaux(std::uint8_t famille, const LigneSymbole& l, Hasard& h) {
    // Family 0 shows the sign and answers with meanings; family 1 answers with descriptions that
    // carry their sign. The key is the meaning in both.
    const bool image = famille == 0;
    auto reponse = [&](const LigneSymbole& s) {
        return image ? Reponse{std::string(rogner(s.sens)), {}} : Reponse{std::string(s.dessin), SignePanneau{&s}};
    };
    Choix choix(reponse(l), l.sens);
    choix.parmi(tableSymboles.size(), h,
                [&](std::size_t i) { choix.prendre(reponse(tableSymboles[i]), tableSymboles[i].sens); });
    return choix.poser(
        Theme::Panneaux,
        image ? "Que signifie ce panneau\u00A0?" : "Quel panneau signifie " + entreGuillemets(l.sens) + "\u00A0?",
        image ? Signe{SignePanneau{&l}} : Signe{},
        {"Panneau : " + phraseFinie(l.dessin), "Signification : " + phraseFinie(l.sens)}, h);
}

// Uses the letter's meaning when a letter is attached, and the pictogram's own meaning otherwise.
std::string_view sensPictogramme(const SignePictogramme& s) { return s.lettre ? s.lettre->sens : s.pictogramme->sens; }

// Gives, for example, "Carré orange, flamme noire, lettre F+".
std::string dessinPictogramme(const SignePictogramme& s) {
    std::string d(s.pictogramme->dessin);
    if (s.lettre) d.append(", lettre ").append(s.lettre->lettre);
    return d;
}

Question pictogrammes(std::uint8_t famille, const SignePictogramme& s, Hasard& h) {
    const Banque& b = banque();
    const bool image = famille == 0;
    auto reponse = [&](const SignePictogramme& p) {
        return image ? Reponse{std::string(rogner(sensPictogramme(p))), {}} : Reponse{dessinPictogramme(p), p};
    };
    // Other letters of the same pictogram are tried first; the key is always the meaning.
    Choix choix(reponse(s), sensPictogramme(s));
    // The other letters of the same pictogram first: the answers a reader most easily mixes up.
    for (const bool memePictogramme : {true, false})
        choix.parmi(b.pictogrammes.size(), h, [&](std::size_t i) {
            const auto& p = b.pictogrammes[i];
            if ((p.pictogramme == s.pictogramme) == memePictogramme) choix.prendre(reponse(p), sensPictogramme(p));
        });
    const std::string lettre = s.lettre ? " accompagné de la lettre " + std::string(s.lettre->lettre) : "";
    return choix.poser(
        Theme::Pictogrammes,
        image ? "Que signifie ce pictogramme" + lettre + "\u00A0?"
              : "Quel pictogramme signifie " + entreGuillemets(sensPictogramme(s)) + "\u00A0?",
        image ? Signe{s} : Signe{},
        {"Pictogramme : " + phraseFinie(dessinPictogramme(s)), "Signification : " + phraseFinie(sensPictogramme(s))},
        h);
}

// "R45" gives 4·10 + 5 = 45, so every code must be a letter followed by two digits.
int numeroPhrase(std::string_view code) { return (code[1] - '0') * 10 + (code[2] - '0'); }

Question phrases(std::uint8_t famille, std::size_t i, Hasard& h) {
    const auto table = tablePhrases();
    const LignePhrase& l = table[i];
    // Families 0 and 1 ask for the text of a code, families 2 and 3 for the code of a text.
    const bool code = famille < 2;
    auto reponse = [&](const LignePhrase& p) { return Reponse{std::string(rogner(code ? p.texte : p.code)), {}}; };
    // The key is always the phrase text, whichever way the question goes.
    Choix choix(reponse(l), l.texte);
    // Neighbours of the same letter first (R45, R49 …), then the same letter, then any.
    auto niveau = [&](const LignePhrase& p) {
        // For l = R45: R49 is level 0 (|49 − 45| = 4), R60 is level 1 and S45 is level 2.
        if (p.code[0] != l.code[0]) return 2;
        return std::abs(numeroPhrase(p.code) - numeroPhrase(l.code)) <= 5 ? 0 : 1;
    };
    for (int n = 0; n < 3; ++n)
        choix.parmi(table.size(), h, [&](std::size_t j) {
            if (niveau(table[j]) == n) choix.prendre(reponse(table[j]), table[j].texte);
        });
    return choix.poser(Theme::Phrases,
                       code ? "Que signifie la phrase " + std::string(l.code) + "\u00A0?"
                            : "Quel code porte la phrase " + entreGuillemets(l.texte) + "\u00A0?",
                       {}, {std::string(l.code) + " : " + phraseFinie(l.texte)}, h);
}

// The subject must be an index into the vector from which the theme's families were built. The
// family number is read only by the builders that need it.
Question construire(Theme t, std::uint8_t famille, std::uint16_t sujet, Hasard& h) {
    const Banque& b = banque();
    switch (t) {
        case Theme::NumeroVersSignification:
            return numeroVersSignification(b.plaques[sujet], h);
        case Theme::SignificationVersNumero:
            return significationVersNumero(b.plaques[sujet], h);
        case Theme::LectureDesChiffres:
            return lectureDesChiffres(famille, sujet, h);
        case Theme::OnuVersNumero:
            return onuVersNumero(*b.onu[sujet], h);
        case Theme::Panneaux:
            return panneaux(famille, tableSymboles[sujet], h);
        case Theme::Pictogrammes:
            return pictogrammes(famille, b.pictogrammes[sujet], h);
        case Theme::Phrases:
            return phrases(famille, sujet, h);
    }
    // Reached only for a Theme value outside the listed cases.
    throw std::logic_error("unknown theme");
}

// --- The series number ---

// Damm's check digit: catches every single wrong digit and every swap of neighbours; leading zeros
// leave it unchanged, so they may be left out when typing.
constexpr std::uint8_t damm[10][10] = {{0, 3, 1, 7, 5, 9, 8, 6, 4, 2}, {7, 0, 9, 2, 1, 5, 4, 8, 6, 3},
                                       {4, 2, 0, 6, 8, 7, 1, 3, 5, 9}, {1, 7, 5, 0, 9, 8, 3, 4, 2, 6},
                                       {6, 1, 2, 3, 0, 4, 5, 9, 7, 8}, {3, 6, 7, 4, 2, 0, 9, 5, 8, 1},
                                       {5, 8, 6, 9, 7, 2, 0, 1, 3, 4}, {8, 9, 4, 5, 3, 6, 2, 0, 1, 7},
                                       {9, 4, 3, 8, 6, 1, 7, 2, 0, 5}, {2, 5, 8, 1, 4, 3, 6, 7, 9, 0}};

// Walks the table over the decimal digits from the left, starting at 0. lireNumeroSerie accepts a
// number only when the walk over all its digits, the check digit included, ends at 0.
std::uint8_t cleDamm(std::uint32_t n) {
    std::uint8_t interim = 0;
    const std::string chiffres = std::to_string(n);
    for (const char c : chiffres) interim = damm[interim][c - '0'];
    return interim;
}

constexpr std::uint32_t nombreReglages = themesTous * longueursSerie.size();  // 127 sets of themes × 3 lengths

// This is a mixed radix: themes − 1 is the lowest digit, then the index of the length, then the
// draw. With 127 theme sets and 3 lengths, draw 2, length index 1 and themes 5 give 2·381 + 1·127
// + 4 = 893. This requires valid settings.
std::uint32_t charge(const ParametresSerie& p) {
    const auto longueur =
        static_cast<std::uint32_t>(std::ranges::find(longueursSerie, p.longueur) - longueursSerie.begin());
    return p.tirage * nombreReglages + longueur * themesTous + (p.themes - 1u);
}

// Places the draw from bit 16 up, the themes in bits 8–15 and the length in the low byte.
std::uint64_t graine(const ParametresSerie& p) {
    return (std::uint64_t{p.tirage} << 16) | (std::uint64_t{p.themes} << 8) | p.longueur;
}

}  // namespace

// Every charge stays below 10^7, so charge·10 plus the check digit fits in the 8 digits that
// formaterNumeroSerie prints and lireNumeroSerie reads.
static_assert(std::uint64_t{nombreTirages} * nombreReglages <= 10'000'000, "the draw and the settings fit in 7 digits");

std::string_view nomTheme(Theme t) {
    switch (t) {
        case Theme::NumeroVersSignification:
            return "Numéros de danger → signification";
        case Theme::SignificationVersNumero:
            return "Signification → numéro de danger";
        case Theme::LectureDesChiffres:
            return "Lecture des chiffres";
        case Theme::OnuVersNumero:
            return "Numéro ONU et matière → numéro de danger";
        case Theme::Panneaux:
            return "Panneaux des citernes";
        case Theme::Pictogrammes:
            return "Pictogrammes et lettres";
        case Theme::Phrases:
            return "Phrases R et S";
    }
    // Returns an empty name for a value outside the listed themes.
    return {};
}

// Describes in words the sign a question shows; an empty Signe gives an empty text.
std::string signeEnMots(const Signe& s) {
    if (const auto* p = std::get_if<SignePlaque>(&s)) {
        const std::string haut =
            p->codeDanger.empty() ? "le numéro à trouver" : codeSurPlaque(p->codeDanger, p->presenceX);
        std::string mots = "Plaque orange : en haut " + haut;
        if (p->numeroOnu != 0) mots += ", en bas " + std::to_string(p->numeroOnu);
        return mots;
    }
    if (const auto* p = std::get_if<SignePanneau>(&s)) return std::string(p->ligne->dessin);
    if (const auto* p = std::get_if<SignePictogramme>(&s)) return dessinPictogramme(*p);
    return {};
}

bool parametresValides(const ParametresSerie& p) {
    // The themes must be nonzero and use only the bits of themesTous, the length must be one of
    // longueursSerie, and the draw must be below nombreTirages.
    return p.themes != 0 && (p.themes & ~themesTous) == 0 &&
           std::ranges::find(longueursSerie, p.longueur) != longueursSerie.end() && p.tirage < nombreTirages;
}

std::uint32_t numeroSerie(const ParametresSerie& p) {
    const std::uint32_t c = charge(p);
    return c * 10 + cleDamm(c);
}

std::string formaterNumeroSerie(std::uint32_t numero) {
    std::string s = std::to_string(numero % 100'000'000);
    // Pads to 8 digits and splits them 4 + 4: 12345 becomes "0001 2345".
    s.insert(0, 8 - s.size(), '0');
    return s.substr(0, 4) + " " + s.substr(4);
}

std::optional<ParametresSerie> lireNumeroSerie(std::string_view texte) {
    const std::string chiffres = sansBlancs(texte);
    // A limit of at most 8 digits keeps the value below 10^8, so the conversion fits in 32 bits.
    if (chiffres.empty() || chiffres.size() > 8 ||
        !std::ranges::all_of(chiffres, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const auto numero = static_cast<std::uint32_t>(std::stoul(chiffres));
    // Leading zeros leave the check unchanged, so "0001 2345" and "12345" are read alike.
    if (cleDamm(numero) != 0) return std::nullopt;
    // Drops the check digit, then undoes charge digit by digit.
    const std::uint32_t c = numero / 10;
    ParametresSerie p;
    p.tirage = c / nombreReglages;
    // c % nombreReglages / themesTous is always below the number of lengths, so this index stays
    // in range.
    p.longueur = longueursSerie[c % nombreReglages / themesTous];
    p.themes = static_cast<Themes>(c % themesTous + 1);
    // Still rejects a draw at or above nombreTirages.
    if (!parametresValides(p)) return std::nullopt;
    return p;
}

Serie genererSerie(const ParametresSerie& p) {
    Serie serie;
    serie.parametres = p;
    // Invalid settings give a series with no number and no questions.
    if (!parametresValides(p)) return serie;
    serie.numero = formaterNumeroSerie(numeroSerie(p));
    const Banque& b = banque();
    // Seeding from the settings alone makes the same number rebuild the same series. The builders
    // draw from this same stream, so changing any draw, even inside a builder, changes every later
    // question.
    Hasard h(graine(p));
    std::vector<Theme> themes;
    for (const Theme t : tousLesThemes)
        if (p.themes & bitTheme(t)) themes.push_back(t);
    // Subjects not drawn yet; a subject is drawn once, so that the questions all differ.
    std::array<Familles, tousLesThemes.size()> restants;
    // These are per-theme copies, so removing subjects here leaves the bank untouched.
    for (const Theme t : themes) restants[static_cast<std::size_t>(t)] = b.familles[static_cast<std::size_t>(t)];
    // Themes in turn, in a new order at each turn, so that each has its share.
    while (serie.questions.size() < p.longueur) {
        // The themes are reshuffled each round so that no theme is always first when the length
        // runs out mid-round.
        h.melanger(themes);
        bool tire = false;
        for (const Theme t : themes) {
            if (serie.questions.size() == p.longueur) break;
            Familles& f = restants[static_cast<std::size_t>(t)];
            std::vector<std::uint8_t> pleines;
            for (std::size_t i = 0; i < f.size(); ++i)
                if (!f[i].empty()) pleines.push_back(static_cast<std::uint8_t>(i));
            if (pleines.empty()) continue;
            // Picks a family uniformly among the non-empty ones, then a subject uniformly within
            // it. The subject is removed by swapping in the last one, so it is never drawn twice.
            const std::uint8_t famille = pleines[h.borne(pleines.size())];
            auto& sujets = f[famille];
            const std::size_t k = h.borne(sujets.size());
            const std::uint16_t sujet = sujets[k];
            sujets[k] = sujets.back();
            sujets.pop_back();
            serie.questions.push_back(construire(t, famille, sujet, h));
            tire = true;
        }
        // The series can end shorter than the requested length.
        if (!tire) break;  // the themes chosen hold no more questions
    }
    return serie;
}

Serie serieDeRevision(const Serie& serie, std::span<const std::size_t> indices) {
    Serie revision;
    revision.parametres = serie.parametres;
    revision.numero = serie.numero;
    revision.revision = true;
    // The fixed xor gives a stream that differs from the series' own, yet is the same on every
    // run.
    Hasard h(graine(serie.parametres) ^ 0x5245564F4952ull);
    for (const std::size_t i : indices) {
        // Out-of-range indices are skipped. A repeated index gives the question twice, each time
        // shuffled anew.
        if (i >= serie.questions.size()) continue;
        Question q = serie.questions[i];
        std::vector<std::size_t> ordre{0, 1, 2, 3};
        h.melanger(ordre);
        const auto ancien = q.reponses;
        // With ordre {2, 0, 3, 1} and a right answer of 3, slot 2 takes the old answer 3, so bonne
        // becomes 2.
        for (std::size_t j = 0; j < 4; ++j) {
            q.reponses[j] = ancien[ordre[j]];
            if (ordre[j] == serie.questions[i].bonne) q.bonne = static_cast<std::uint8_t>(j);
        }
        revision.questions.push_back(std::move(q));
    }
    return revision;
}

Bilan corriger(const Serie& serie, std::span<const std::uint8_t> choix) {
    Bilan b;
    // Only pairs present on both sides are compared. manquees holds series indices, which
    // serieDeRevision accepts as they are.
    for (std::size_t i = 0; i < choix.size() && i < serie.questions.size(); ++i) {
        ++b.repondues;
        if (choix[i] == serie.questions[i].bonne)
            ++b.justes;
        else
            b.manquees.push_back(i);
    }
    return b;
}

}  // namespace veskar
