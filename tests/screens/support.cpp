/*
 * Implements the screen-test fixture and its recorders. Appli drives a real Navigateur: it opens
 * screens and clicks widgets through QTest, and after each step vider flushes the events.
 * BoitesEnregistrees records each message box with the screen it stood over, and
 * ImpressionEnregistree plays a printing system whose printers, failures and pauses the test sets
 * and whose output it keeps. Free helpers type text key by key and double-click list lines.
 */
#include "support.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "mise_en_page.h"

namespace veskar::test {

// Deferred deletions are sent first, because processEvents does not handle DeferredDelete events;
// screens closed with deleteLater would otherwise outlive the step.
void vider() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void taper(QWidget* cible, const QString& texte) {
    for (qsizetype i = 0; i < texte.size();) {
        // Steps by whole characters: a high surrogate followed by another unit takes two units, so
        // a character outside the basic plane is sent as one key.
        const qsizetype n = texte.at(i).isHighSurrogate() && i + 1 < texte.size() ? 2 : 1;
        const QString caractere = texte.mid(i, n);
        i += n;
        const QChar c = caractere.at(0).toUpper();
        // The key comes from the upper-cased character while the event text keeps the original.
        // For example, 'a' goes out as Key_A with text a, '7' as Key_7, ' ' as Key_Space, and 'é'
        // as Key_unknown with text é.
        const auto touche = c >= u'0' && c <= u'9'   ? static_cast<Qt::Key>(Qt::Key_0 + (c.unicode() - u'0'))
                            : c >= u'A' && c <= u'Z' ? static_cast<Qt::Key>(Qt::Key_A + (c.unicode() - u'A'))
                            : c == u' '              ? Qt::Key_Space
                                                     : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, cible, touche, caractere, Qt::NoModifier);
    }
}

void BoitesEnregistrees::montrer(const Message& m, QWidget* dessus) {
    std::string sous;
    // The last visible screen among the top-level widgets is taken as the one under the box. A
    // parent widget must be passed exactly when such a screen exists.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Ecran*>(w) && w->isVisible()) sous = w->objectName().toStdString();
    EXPECT_EQ(dessus != nullptr, !sous.empty());
    vues.push_back({m, sous});
}

std::optional<std::vector<std::string>> ImpressionEnregistree::imprimantes() {
    // Plays a system whose printer list cannot be read; otherwise names come in installees order.
    if (listeEnPanne) return std::nullopt;
    std::vector<std::string> noms;
    for (const auto& [nom, reglage] : installees) noms.push_back(nom);
    return noms;
}

std::optional<int> ImpressionEnregistree::reglage(const std::string& imprimante) {
    for (const auto& [nom, reglage] : installees)
        if (nom == imprimante) return reglage;
    return std::nullopt;
}

bool ImpressionEnregistree::choisir(const std::string& imprimante) {
    // Every choice is recorded and succeeds; the printer chosen last names the pages printed after
    // it.
    choisies.push_back(imprimante);
    courante = imprimante;
    return true;
}

ResultatImpression ImpressionEnregistree::imprimer(const QImage& page) {
    // A failing printer returns before anything is recorded, so pages stays unchanged, while a
    // paused one records the page and returns EnAttente.
    if (imprimanteEnPanne) return ResultatImpression::Echec;
    pages.emplace_back(courante, page);
    return imprimanteEnPause ? ResultatImpression::EnAttente : ResultatImpression::Imprimee;
}

ResultatImpression ImpressionEnregistree::imprimerDocument(const Document& document) {
    // pendant runs before any failure check, so it runs even for a print that fails; an empty PDF
    // also counts as a failure.
    if (pendant) pendant();
    if (imprimanteEnPanne) return ResultatImpression::Echec;
    DocumentImprime d{courante, document.nom, 0, {}};
    d.pdf = documentEnPdf(document, feuilleA4(), &d.pages);
    if (d.pdf.isEmpty()) return ResultatImpression::Echec;
    documents.push_back(std::move(d));
    return imprimanteEnPause ? ResultatImpression::EnAttente : ResultatImpression::Imprimee;
}

std::vector<Id> tousLesEcrans() {
    std::vector<Id> ids;
    for (const EntreeEcran& e : registre()) ids.push_back(e.id);
    return ids;
}

void doubleCliquerLigne(QListWidget* liste, int ligne) {
    // A list laid out in batches finds its lines under the mouse once the last batch is done.
    auto point = [&] {
        liste->scrollToItem(liste->item(ligne));
        return liste->visualItemRect(liste->item(ligne)).center();
    };
    // Runs events, up to 1000 rounds, until the point found for the line hits that line, then
    // clicks once and double-clicks at that point.
    for (int i = 0; i < 1000 && liste->indexAt(point()).row() != ligne; ++i) QCoreApplication::processEvents();
    const QPoint p = point();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, p);
}

void taperTexte(QWidget* cible, const QString& texte) {
    // QTest::keyClicks knows the keys of ASCII characters only.
    for (QChar c : texte) QTest::sendKeyEvent(QTest::Click, cible, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

Appli::Appli() = default;

// Runs pending deletions while the fixture's navigator and recorders still exist, since members
// are destroyed only after this body.
Appli::~Appli() { vider(); }

void Appli::ouvrir(Id id) {
    nav.ouvrir(id);
    vider();
}

Ecran& Appli::ecran() const {
    if (!nav.courant()) throw std::runtime_error("no screen is open");
    return *nav.courant();
}

std::string Appli::nomCourant() const {
    // Returns (ended) once the navigator reports the program ended, and (none) when nothing is
    // open yet.
    if (!nav.courant()) return nav.termine() ? "(ended)" : "(none)";
    return std::string(nomEcran(nav.courant()->id()));
}

void Appli::cliquer(const char* bouton) {
    QPushButton* b = ecran().bouton(bouton);
    EXPECT_TRUE(b->isVisible()) << bouton;
    QTest::mouseClick(b, Qt::LeftButton);
    vider();
}

void Appli::choisir(const char* liste, const QString& texte) {
    QComboBox* l = ecran().liste(liste);
    // Exact text match only. When no item matches, the ASSERT returns from this helper alone and
    // the list stays unchanged.
    const int i = l->findText(texte, Qt::MatchExactly);
    ASSERT_GE(i, 0) << liste << " has no item " << texte.toStdString();
    l->setCurrentIndex(i);
}

void Appli::cocher(const char* option) { QTest::mouseClick(ecran().option(option), Qt::LeftButton); }

void Appli::saisir(const char* champ, const QString& texte) {
    QLineEdit* c = ecran().champ(champ);
    c->clear();
    taper(c, texte);
}

QString Appli::texte(const char* label) const { return ecran().label(label)->text(); }

int Appli::ecransVisibles() const {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Ecran*>(w) && w->isVisible()) ++n;
    return n;
}

}  // namespace veskar::test
