/*
 * Reads a drawn exercise sheet back as text by running the pdfinfo and pdftotext command-line
 * tools, then checks it against the series it was drawn from. lireFiche collects each page's
 * flattened text, the page count, the first page of the answer key and the letter the key gives
 * for each question number. verifierFiche then requires the sheet's number and the warning on
 * every page, "Page k / n" on each page, questions in series order with their answers on their own
 * page, and a key equal to the right answers. The QByteArray overload writes the PDF to a
 * temporary file first, since the tools read from a file.
 */
#include "fiche_pdf.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <variant>

#include "entrainement.h"
#include "ostrel.h"
#include "revision/feuille.h"

namespace veskar::test {

namespace {

// The length is passed explicitly, so the view needs no terminating null.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Waits up to 60 s; a timeout or a non-zero exit records a test failure, but whatever output there
// is is still returned.
QString sortie(const QString& programme, const QStringList& arguments) {
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) ADD_FAILURE() << programme.toStdString() << " failed";
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

// NFKC folds compatibility characters and simplified() turns each run of whitespace into one
// space, so texts compare alike however the PDF broke their lines.
QString aplatir(const QString& texte) { return texte.normalized(QString::NormalizationForm_KC).simplified(); }

FicheLue lireFiche(const QString& fichierPdf) {
    FicheLue lue;
    // The count comes from the "Pages:" line of pdfinfo, or is 0 when that line is missing.
    const auto pages = QRegularExpression("Pages:\\s+(\\d+)\\n").match(sortie("pdfinfo", {fichierPdf}));
    lue.pages = pages.hasMatch() ? pages.captured(1).toInt() : 0;
    // -raw: the text in the order the program drew it, whatever the columns.
    QStringList brutes = sortie("pdftotext", {"-raw", "-enc", "UTF-8", fichierPdf, "-"}).split('\f');
    if (!brutes.isEmpty() && brutes.back().trimmed().isEmpty()) brutes.pop_back();
    // "12. C", then the answer's text on the same line.
    const QRegularExpression entree("^(\\d+)\\. ([A-D])(\\s|$)");
    for (QString page : brutes) {
        // A line may end after a hyphen: "auto-" then "chauffante".
        page.replace(QStringLiteral("-\n"), QStringLiteral("-"));
        lue.textes << aplatir(page);
        // k is the 1-based page number; the first page showing "Page k / N Corrigé", with N the
        // number of pages pdftotext returned, is taken as the start of the key.
        const int k = static_cast<int>(lue.textes.size());
        if (lue.textes.back().contains(QStringLiteral("Page %1 / %2 Corrigé").arg(k).arg(brutes.size())) &&
            !lue.premierePageCorrige)
            lue.premierePageCorrige = k;
        // Pages before the key are not scanned for answer lines.
        if (!lue.premierePageCorrige) continue;
        for (const QString& ligne : page.split('\n')) {
            const auto m = entree.match(ligne.trimmed());
            // When a number appears twice, the later line's letter is the one kept.
            if (m.hasMatch()) lue.corrige[m.captured(1).toInt()] = m.captured(2).at(0).toLatin1();
        }
    }
    return lue;
}

FicheLue lireFiche(const QByteArray& pdf) {
    QTemporaryFile f;
    // The PDF is written and flushed before the tools read it by name; on failure an empty
    // FicheLue with 0 pages is returned, which makes verifierFiche stop at its first ASSERT.
    if (!f.open() || f.write(pdf) != pdf.size() || !f.flush()) {
        ADD_FAILURE() << "cannot write the PDF to a temporary file";
        return {};
    }
    return lireFiche(f.fileName());
}

void verifierFiche(const FicheLue& lue, const Serie& serie) {
    const int n = lue.pages;
    ASSERT_GE(n, 2) << "the questions, then the answer key on a page of its own";
    ASSERT_EQ(lue.textes.size(), n);
    const QString numero = qs(numeroSurFiche(serie));
    for (int k = 1; k <= n; ++k) {
        const QString& t = lue.textes[k - 1];
        EXPECT_TRUE(t.contains(numero)) << "page " << k << " lacks " << numero.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Page %1 / %2").arg(k).arg(n))) << "page " << k;
        EXPECT_TRUE(t.contains(aplatir(qs(application::avertissement)))) << "page " << k;
    }
    // The key must start after page 1, and page 1 must say on which page it starts.
    ASSERT_GT(lue.premierePageCorrige, 1) << "the answer key begins a page after the questions";
    EXPECT_TRUE(lue.textes[0].contains(QStringLiteral("Le corrigé commence page %1.").arg(lue.premierePageCorrige)));

    // Each question after the one before it, its answers on its page.
    int page = 0;
    qsizetype position = 0;
    for (std::size_t i = 0; i < serie.questions.size(); ++i) {
        const Question& q = serie.questions[i];
        const QString enonce = aplatir(qs(q.enonce));
        qsizetype trouve = -1;
        // Each statement is searched from just after the previous one, moving on to the next page
        // from its start, but never into the key's pages. With the key on page 3, only pages 1 and
        // 2 are searched.
        while (page < lue.premierePageCorrige - 1 && (trouve = lue.textes[page].indexOf(enonce, position)) < 0) {
            ++page;
            position = 0;
        }
        ASSERT_GE(trouve, 0) << "question " << i + 1 << " is not among the questions, after question " << i << ": "
                             << enonce.toStdString();
        // The answers are searched for after the statement, on the page where the statement was
        // found.
        position = trouve + enonce.size();
        // Only text answers and SignePlaque answers are looked for as text.
        if (!std::holds_alternative<std::monostate>(q.reponses[0].signe) &&
            !std::holds_alternative<SignePlaque>(q.reponses[0].signe))
            continue;  // placards and pictograms are pictures alone
        // Answers A to D must each appear after the one before; position moves only when an answer
        // is found, so one missing answer does not hide the others.
        for (std::size_t r = 0; r < 4; ++r) {
            const qsizetype ou = lue.textes[page].indexOf(aplatir(qs(q.reponses[r].texte)), position);
            EXPECT_GE(ou, 0) << "question " << i + 1 << ", answer " << lettreReponse(r) << " is not on its page";
            if (ou >= 0) position = ou;
        }
    }

    // The expected key maps 1-based question numbers to the letter of each right answer.
    std::map<int, char> attendu;
    for (std::size_t i = 0; i < serie.questions.size(); ++i)
        attendu[static_cast<int>(i + 1)] = lettreReponse(serie.questions[i].bonne);
    EXPECT_EQ(lue.corrige, attendu) << "the answer key gives the series' right answers";
}

}  // namespace veskar::test
