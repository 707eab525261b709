// Renders every screen to PNG, for people to look at: veskar_gallery <folder>.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <cstdio>
#include <variant>
#include <vector>

#include "application.h"
#include "entrainement.h"
#include "form/builder.h"
#include "impression.h"
#include "mise_en_page.h"
#include "navigateur.h"
#include "revision/feuille.h"

namespace {

class Silencieuses : public veskar::Boites {
public:
    // Does nothing, so any message a screen raises while it is rendered is dropped and the run
    // carries on.
    void montrer(const veskar::Message&, QWidget*) override {}
};

// Prints into files, so the gallery shows what goes to the printer: a page into a PNG file, a
// document into a PDF file of A4 sheets.
class ImpressionEnFichier : public veskar::Impression {
public:
    ImpressionEnFichier(QString page, QString document) : page_(std::move(page)), document_(std::move(document)) {}
    // Offers one printer named "fichier" with setting 1 and accepts any choice, so a print request
    // reaches imprimer or imprimerDocument without further steps.
    std::optional<std::vector<std::string>> imprimantes() override { return std::vector<std::string>{"fichier"}; }
    std::optional<int> reglage(const std::string&) override { return 1; }
    bool choisir(const std::string&) override { return true; }
    veskar::ResultatImpression imprimer(const QImage& page) override {
        // Every printed page is saved to the same PNG path, so only the last page printed remains;
        // a failed save reports Echec.
        return page.save(page_) ? veskar::ResultatImpression::Imprimee : veskar::ResultatImpression::Echec;
    }
    veskar::ResultatImpression imprimerDocument(const veskar::Document& document) override {
        const QByteArray pdf = veskar::documentEnPdf(document, veskar::feuilleA4());
        QFile f(document_);
        // Imprimee only if the PDF is non-empty, the file opens and every byte is written; a short
        // write counts as Echec.
        return !pdf.isEmpty() && f.open(QIODevice::WriteOnly) && f.write(pdf) == pdf.size()
                   ? veskar::ResultatImpression::Imprimee
                   : veskar::ResultatImpression::Echec;
    }

private:
    QString page_, document_;
};

// A revision series of these themes with its first question of this kind on view, the questions before
// it answered right; then the one on view answered `decalage` places off the right answer (none from 4).
void question(veskar::EtatCommun& e, veskar::Themes themes, bool (*genre)(const veskar::Question&),
              std::uint8_t decalage) {
    veskar::Entrainement& s = e.entrainement;
    // Tries draw numbers from 0 upward, starting a fresh 40-question series for each, until one
    // holds a matching question. If none does, the state is left with the last series fully
    // answered.
    for (std::uint32_t tirage = 0; tirage < veskar::nombreTirages; ++tirage) {
        veskar::commencer(s, veskar::genererSerie({themes, 40, tirage}));
        for (const veskar::Question& q : s.serie.questions) {
            if (genre(q)) {
                // Offset wraps modulo 4: with bonne 3 and decalage 1 the answer given is 0. A
                // decalage of 4 or more leaves the question unanswered.
                if (decalage < 4) veskar::repondre(s, static_cast<std::uint8_t>((q.bonne + decalage) % 4));
                return;
            }
            veskar::repondre(s, q.bonne);
            veskar::questionSuivante(s);
        }
    }
}

template <class S>
bool dessine(const veskar::Signe& s) {
    // True when the Signe variant currently holds alternative S.
    return std::holds_alternative<S>(s);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Falls back to the offscreen platform so grabs work without a display; a platform already set
    // in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    veskar::form::Atelier atelier;
    veskar::preparerApplication(app);
    // Defaults to "gallery" under the current directory; mkpath creates parents, and a failure
    // shows up later as a write error.
    const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    QDir().mkpath(dossier);

    using veskar::EtatCommun;
    using veskar::Id;
    // Every screen of the registry with its example state, under its own name; then variants
    // that show other states or what is typed into the screen's field, under a suffix.
    struct Vue {
        Id id;
        const char* suffixe;
        void (*etat)(EtatCommun&);
        const char* saisie = nullptr;  // typed into the screen's field, once it is open
    };
    std::vector<Vue> vues;
    // Registry entries carry an empty suffix, so each file is named after its screen alone.
    for (const veskar::EntreeEcran& e : veskar::registre()) vues.push_back({e.id, "", e.exemple});
    const Vue variantes[] = {
        {Id::f6, "-inconnu",
         [](EtatCommun& e) {
             e.codeDanger = "203";
             e.presenceX = 0;
         }},
        {Id::onu2, "-1760", [](EtatCommun& e) { e.numero = 1760; }},
        {Id::onu3, "-391", [](EtatCommun& e) { e.numero = 391; }},
        {Id::onu3, "-absent", [](EtatCommun& e) { e.numero = 1004; }},
        {Id::CAT1, "-33", [](EtatCommun& e) { e.codeDanger = "33"; }},
        {Id::Einfl2, "-F++", [](EtatCommun& e) { e.choixLettre = 3; }},
        {Id::Enoci2, "-Xi", [](EtatCommun& e) { e.choixLettre = 1; }},
        {Id::RS2, "-absent",
         [](EtatCommun& e) {
             e.saisie1 = "S";
             e.saisie2 = "1";
             e.saisie3 = "9";
         }},
        {Id::nom1, "-acide", [](EtatCommun&) {}, "sulf acide"},
        {Id::nom1, "-aucune", [](EtatCommun&) {}, "xyzzy"},
        {Id::decode, "-X423", [](EtatCommun&) {}, "X423"},
        {Id::decode, "-999", [](EtatCommun&) {}, "999"},
        {Id::decode, "-13", [](EtatCommun&) {}, "13"},
        {Id::serie2, "-repondue",
         [](EtatCommun& e) {
             // Starts from serie2's example state, then answers the question on view two places
             // off: with bonne 1 the answer given is 3.
             veskar::entree(Id::serie2).exemple(e);
             const auto& q = e.entrainement.serie.questions[e.entrainement.question];
             veskar::repondre(e.entrainement, static_cast<std::uint8_t>((q.bonne + 2) % 4));
         }},
        {Id::serie2, "-panneaux",
         [](EtatCommun& e) {
             question(
                 e, veskar::bitTheme(veskar::Theme::Panneaux),
                 [](const veskar::Question& q) { return dessine<veskar::SignePanneau>(q.reponses[0].signe); }, 1);
         }},
        {Id::serie2, "-pictogramme",
         [](EtatCommun& e) {
             question(
                 e, veskar::bitTheme(veskar::Theme::Pictogrammes),
                 [](const veskar::Question& q) {
                     const auto* p = std::get_if<veskar::SignePictogramme>(&q.signe);
                     // Matches only a pictogram signe with a lettre set; a null pointer means
                     // another kind of signe.
                     return p && p->lettre;
                 },
                 4);
         }},
        {Id::serie2, "-pictogrammes",
         [](EtatCommun& e) {
             question(
                 e, veskar::bitTheme(veskar::Theme::Pictogrammes),
                 [](const veskar::Question& q) {
                     const auto* p = std::get_if<veskar::SignePictogramme>(&q.reponses[0].signe);
                     return p && p->lettre;
                 },
                 0);
         }},
        {Id::serie2, "-plaques",
         [](EtatCommun& e) {
             question(
                 e, veskar::bitTheme(veskar::Theme::SignificationVersNumero),
                 [](const veskar::Question&) { return true; }, 3);
         }},
        {Id::serie2, "-onu",
         [](EtatCommun& e) {
             question(
                 e, veskar::bitTheme(veskar::Theme::OnuVersNumero),
                 [](const veskar::Question& q) { return q.enonce.size() > 800; }, 1);
         }},
        {Id::serie3, "-sans-erreur",
         [](EtatCommun& e) {
             // A 10-question series of every theme on draw 1, answered right until vueQuestion
             // yields no question, so serie3 shows a series finished without errors.
             veskar::commencer(e.entrainement, veskar::genererSerie({veskar::themesTous, 10, 1}));
             while (const veskar::Question* q = veskar::vueQuestion(e.entrainement).question) {
                 veskar::repondre(e.entrainement, q->bonne);
                 veskar::questionSuivante(e.entrainement);
             }
         }},
    };
    vues.insert(vues.end(), std::begin(variantes), std::end(variantes));
    Silencieuses boites;
    ImpressionEnFichier impression(dossier + "/printCAT-imprime.png", dossier + "/fiche-exercices.pdf");
    for (const Vue& v : vues) {
        // A fresh state and Navigateur for each view keep one rendering from leaking into the
        // next.
        EtatCommun etat;
        v.etat(etat);
        veskar::Navigateur nav(etat, boites, impression, atelier, {});
        // A screen that opens over another needs its base opened first; the picture is then taken
        // of the screen on top.
        const Id sous = veskar::entree(v.id).sur;
        nav.ouvrir(sous);
        if (sous != v.id) nav.ouvrirParDessus(v.id, {});
        // Runs queued events before typing and again before the grab, so the picture reflects the
        // finished state.
        QCoreApplication::processEvents();
        veskar::Ecran* vu = sous != v.id ? nav.parDessus() : nav.courant();
        if (vu && v.saisie) vu->champ("Text1")->setText(QString::fromUtf8(v.saisie));
        QCoreApplication::processEvents();
        const QString fichier =
            dossier + "/" + QString::fromUtf8(veskar::nomEcran(v.id).data()) + QString::fromUtf8(v.suffixe) + ".png";
        // The first missing screen or failed save stops the run with exit code 1; files already
        // written stay.
        if (!vu || !vu->grab().save(fichier)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(fichier));
            return 1;
        }
        std::printf("%s\n", qPrintable(fichier));
    }
    // The exercise sheet of a 40-question series of every theme, as "Imprimer une fiche d'exercices" prints it.
    if (impression.imprimerDocument(veskar::ficheExercices(veskar::genererSerie({veskar::themesTous, 40, 1}))) !=
        veskar::ResultatImpression::Imprimee) {
        std::fprintf(stderr, "cannot write %s/fiche-exercices.pdf\n", qPrintable(dossier));
        return 1;
    }
    std::printf("%s/fiche-exercices.pdf\n", qPrintable(dossier));
    return 0;
}
