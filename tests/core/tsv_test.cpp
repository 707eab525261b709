/*
 * Tests the tab-separated reader tsv::Table built from a data::Fichier. Data rows are split on
 * tabs; comment lines and blank lines are skipped, and a trailing carriage return is dropped.
 * Column names come from a comment line that separates them with the literal text <TAB>. colonne
 * turns a name into an index and throws a runtime_error, naming the file and column, when the
 * header lacks it.
 */
#include "tsv.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace veskar::tsv {
namespace {

TEST(Tsv, ReadsCellsByTheHeadersColumnNames) {
    const data::Fichier f{"essai.tsv",
                          "# A comment.\n# code<TAB>text<TAB>with X\n33\tLiquide très inflammable\n\n"
                          "# a comment between rows\nX\t \tavec X\r\n"};
    // The blank line and the comment between rows are skipped, leaving two rows.
    const Table t(f);
    ASSERT_EQ(t.lignes().size(), 2u);
    const auto code = t.colonne("code"), texte = t.colonne("text"), avecX = t.colonne("with X");
    EXPECT_EQ(t.lignes()[0].at(code), "33");
    EXPECT_EQ(t.lignes()[0].at(texte), "Liquide très inflammable");
    EXPECT_EQ(Table::cellule(t.lignes()[0], avecX), "");  // a row may leave out its last columns
    EXPECT_EQ(t.lignes()[1].at(texte), " ");              // spaces are kept
    // The "\r" of the CRLF line end is not part of the last cell.
    EXPECT_EQ(t.lignes()[1].at(avecX), "avec X");
}

TEST(Tsv, AColumnTheHeaderLacksIsReportedWithTheFileAndColumn) {
    const Table t(data::Fichier{"fiches_textes.tsv", "# number<TAB>field<TAB>text\n20\tficheGaz\tx\n"});
    try {
        (void)t.colonne("phrase");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // The message puts core/data/ before the file name and quotes the column.
        EXPECT_STREQ(e.what(), "core/data/fiches_textes.tsv: the header names no column \"phrase\"");
    }
    const Table sansEntete(data::Fichier{"vide.tsv", "# no header here\n20\tx\n"});
    // A file whose comments never give column names fails on any lookup.
    EXPECT_THROW((void)sansEntete.colonne("number"), std::runtime_error);
}

}  // namespace
}  // namespace veskar::tsv
