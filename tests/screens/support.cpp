#include "support.h"

#include <QApplication>
#include <QTest>

namespace veskar::test {

void vider() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void BoitesEnregistrees::montrer(const Message& m, QWidget* dessus) {
    std::string sous;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Ecran*>(w) && w->isVisible()) sous = w->objectName().toStdString();
    EXPECT_EQ(dessus != nullptr, !sous.empty());
    vues.push_back({m, sous});
}

std::optional<std::vector<std::string>> ImpressionEnregistree::imprimantes() {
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
    choisies.push_back(imprimante);
    courante = imprimante;
    return true;
}

bool ImpressionEnregistree::imprimer(const QImage& page) {
    if (imprimanteEnPanne) return false;
    pages.emplace_back(courante, page);
    return true;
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
    const int i = l->findText(texte, Qt::MatchExactly);
    ASSERT_GE(i, 0) << liste << " has no item " << texte.toStdString();
    l->setCurrentIndex(i);
}

void Appli::cocher(const char* option) { QTest::mouseClick(ecran().option(option), Qt::LeftButton); }

QString Appli::texte(const char* label) const { return ecran().label(label)->text(); }

int Appli::ecransVisibles() const {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Ecran*>(w) && w->isVisible()) ++n;
    return n;
}

}  // namespace veskar::test
