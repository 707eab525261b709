// The printed exercise sheet, read back with pdftotext from the PDF the program draws in memory.
#include "revision/feuille.h"

#include <gtest/gtest.h>

#include "fiche_pdf.h"
#include "mise_en_page.h"

namespace veskar::test {
namespace {

// Builds exercise series from a fixed seed, draws each one's sheet into an in-memory PDF and reads
// it back with lireFiche, then verifierFiche checks page numbering, question order and the answer
// key. The cases cover several theme mixes, a review of missed questions, and Letter paper with
// printer margins. A second test requires the page count to grow with series length and an empty
// series to give no PDF and zero pages.
struct Cas {
    const char* nom;
    Themes themes;
    std::uint8_t longueur;
    bool revision = false;  // the missed questions of that series: every other one
    QPageSize::PageSizeId papier = QPageSize::A4;
    double margesImprimante = 0;  // mm, what the printer cannot print on
};

// Lets gtest print a case by its name rather than by its bytes.
void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

// Seed 4321 gives the same series on every run. For review, indices 0, 2, 4 and so on count as
// missed, so 20 questions give 10.
Serie serieDe(const Cas& c) {
    Serie s = genererSerie({c.themes, c.longueur, 4321});
    if (!c.revision) return s;
    std::vector<std::size_t> manquees;
    for (std::size_t i = 0; i < s.questions.size(); i += 2) manquees.push_back(i);
    return serieDeRevision(s, manquees);
}

class FicheExercices : public ::testing::TestWithParam<Cas> {};

TEST_P(FicheExercices, EveryPageIsNumberedAndTheAnswerKeyFollowsTheQuestions) {
    const Cas& c = GetParam();
    const Serie serie = serieDe(c);
    // The printer margin is applied in millimetres on all four sides.
    const QPageLayout feuilles(
        QPageSize(c.papier), QPageLayout::Portrait,
        QMarginsF(c.margesImprimante, c.margesImprimante, c.margesImprimante, c.margesImprimante),
        QPageLayout::Millimeter);
    int pages = 0;
    const QByteArray pdf = documentEnPdf(ficheExercices(serie), feuilles, &pages);
    ASSERT_FALSE(pdf.isEmpty());
    const FicheLue lue = lireFiche(pdf);
    // The page count pdfinfo reads must equal the count documentEnPdf reports through its out
    // parameter.
    EXPECT_EQ(lue.pages, pages) << "the document says how many pages it drew";
    verifierFiche(lue, serie);
}

constexpr Themes panneaux = bitTheme(Theme::Panneaux);
constexpr Themes pictogrammes = bitTheme(Theme::Pictogrammes);
constexpr Themes plaques = bitTheme(Theme::SignificationVersNumero) | bitTheme(Theme::OnuVersNumero);

INSTANTIATE_TEST_SUITE_P(
    Series, FicheExercices,
    ::testing::Values(Cas{"TousLesThemes10", themesTous, 10}, Cas{"TousLesThemes40", themesTous, 40},
                      Cas{"PanneauxEnImages", panneaux, 20}, Cas{"Pictogrammes40", pictogrammes, 40},
                      Cas{"PlaquesEnReponses", plaques, 20}, Cas{"Phrases40", bitTheme(Theme::Phrases), 40},
                      Cas{"RevisionDesErreurs", themesTous, 20, true},
                      Cas{"LettreUsAvecMarges", themesTous, 40, false, QPageSize::Letter, 20}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(FicheExercicesLongueur, ALongerSeriesTakesMorePagesAndNoSeriesNone) {
    int avant = 0;
    // Seed 77 makes each series repeatable; each length in longueursSerie must take more pages
    // than the one before it, and the first more than zero.
    for (const std::uint8_t longueur : longueursSerie) {
        int pages = 0;
        documentEnPdf(ficheExercices(genererSerie({themesTous, longueur, 77})), feuilleA4(), &pages);
        EXPECT_GT(pages, avant) << int{longueur} << " questions";
        avant = pages;
    }
    // pages starts at -1 so the test can see that documentEnPdf actually wrote 0.
    int pages = -1;
    EXPECT_TRUE(documentEnPdf(ficheExercices(Serie{}), feuilleA4(), &pages).isEmpty());
    EXPECT_EQ(pages, 0) << "a series without questions prints nothing";
}

}  // namespace
}  // namespace veskar::test
