// UN number entry and result screens, driven through their widgets.
#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "support.h"

namespace veskar::test {
namespace {

// Notes every screen that is ever shown.
class Temoin : public QObject {
public:
    Temoin() { qApp->installEventFilter(this); }
    ~Temoin() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && qobject_cast<Ecran*>(o)) montres.push_back(o->objectName().toStdString());
        return false;
    }
    std::vector<std::string> montres;
};

class Onu : public Appli {
protected:
    // Needs at least four characters in chiffres; an underscore leaves that combo box unpicked.
    // For example, "1_28" picks 1, 2 and 8 in Combo1, Combo3 and Combo4 and leaves Combo2 empty,
    // then Command1 submits the entry.
    void saisir(const char* chiffres) {
        const char* listes[] = {"Combo1", "Combo2", "Combo3", "Combo4"};
        for (int i = 0; i < 4; ++i)
            if (chiffres[i] != '_') choisir(listes[i], QString(QChar(chiffres[i])));
        cliquer("Command1");
    }
};

// Command6 on the choice screen opens onu1. After 1428 is entered, the state holds the number, its
// last digit, origin 2, hazard code 423 and presenceX 1. Command3 goes to f6, which shows X423,
// and returns to onu2; Command1 then ends on "fin" with no message box raised.
TEST_F(Onu, UN1428LeadsToX423AndBack) {
    ouvrir(Id::Choix);
    cliquer("Command6");
    ASSERT_EQ(nomCourant(), "onu1");
    saisir("1428");
    ASSERT_EQ(nomCourant(), "onu2");
    EXPECT_EQ(etat.numero, 1428);
    EXPECT_EQ(etat.saisie4, "8");
    EXPECT_EQ(etat.origine, 2);
    EXPECT_EQ(etat.codeDanger, "423");
    EXPECT_EQ(etat.presenceX, 1);
    EXPECT_EQ(texte("Label1"), "1428");
    EXPECT_EQ(texte("Label3"), "Sodium.");
    EXPECT_EQ(ecran().windowTitle(), "Résultat");
    cliquer("Command3");
    ASSERT_EQ(nomCourant(), "f6");
    EXPECT_EQ(texte("Label1"), "X423");
    EXPECT_TRUE(texte("Label3").endsWith(". ATTENTION : Matière réagissant dangereusement avec l'eau."));
    cliquer("Command3");
    ASSERT_EQ(nomCourant(), "onu2");
    EXPECT_EQ(texte("Label3"), "Sodium.");
    cliquer("Command1");
    EXPECT_EQ(nomCourant(), "fin");
    EXPECT_TRUE(boites.vues.empty());
}

// The first list holds only the six digits checked here, in this order; each of the other three
// lists holds ten digits and starts with no pick.
TEST_F(Onu, TheEntryOffersOnlyTheDigitsAUNNumberCanStartWith) {
    ouvrir(Id::onu1);
    QComboBox* premier = ecran().liste("Combo1");
    QStringList vus;
    for (int i = 0; i < premier->count(); ++i) vus << premier->itemText(i);
    EXPECT_EQ(vus, QStringList({"0", "1", "2", "3", "8", "9"}));
    for (const char* nom : {"Combo2", "Combo3", "Combo4"}) {
        EXPECT_EQ(ecran().liste(nom)->count(), 10) << nom;
        EXPECT_EQ(ecran().liste(nom)->currentIndex(), -1) << nom;
    }
    EXPECT_EQ(ecran().liste("Combo4")->toolTip(), "Troisième chiffre");
}

TEST_F(Onu, AMissingPickIsRefusedAndTheEntryComesBackEmpty) {
    // Each entry leaves out one digit, or all four, so every case must be refused the same way.
    for (const char* saisie : {"_428", "1_28", "14_8", "142_", "____"}) {
        boites.vues.clear();
        // Preset so that the last check shows a refused entry does not write numero.
        etat.numero = 33;
        ouvrir(Id::onu1);
        Ecran* avant = &ecran();
        saisir(saisie);
        ASSERT_EQ(boites.vues.size(), 1u) << saisie;
        EXPECT_EQ(boites.vues[0].message,
                  (Message{"Un numéro ONU est composé de 4 chiffres !!!", "ATTENTION !!", Icone::Exclamation}));
        // The warning is raised over onu1, not over another screen.
        EXPECT_EQ(boites.vues[0].dessus, "onu1");
        EXPECT_EQ(nomCourant(), "onu1");
        // A different Ecran object shows onu1 was rebuilt rather than kept, which is why Combo1
        // comes back with no pick.
        EXPECT_NE(&ecran(), avant);
        EXPECT_EQ(ecran().liste("Combo1")->currentIndex(), -1);
        EXPECT_EQ(etat.numero, 33);
    }
}

TEST_F(Onu, ANumberTheMainTableLacksGoesToTheFallbackWithoutShowingTheMainResult) {
    struct Cas {
        const char* saisie;
        const char* numero;
        QString texte;
    };
    // "0004" shows "4", so leading zeros are dropped from the displayed number. Unknown numbers
    // such as 0000, 1004 and 9398 get the not-in-base text.
    const Cas cas[] = {
        {"0004", "4", "AMMONIUM PICRATE dry or,wetted with less than 10% water,by mass."},
        {"0000", "0", "Ce numéro ONU n'est pas présent dans la base."},
        {"1004", "1004", "Ce numéro ONU n'est pas présent dans la base."},
        {"9398", "9398", "Ce numéro ONU n'est pas présent dans la base."},
        {"9301", "9301", "Déchet type 1."},
    };
    for (const auto& c : cas) {
        // Preset so the check below shows a fallback hit leaves the hazard code from an earlier
        // search untouched.
        etat.codeDanger = "33";
        ouvrir(Id::onu1);
        // Created after ouvrir, so only screens shown by the entry itself are recorded; onu2 must
        // never appear, even briefly.
        Temoin temoin;
        saisir(c.saisie);
        vider();
        ASSERT_EQ(nomCourant(), "onu3") << c.saisie;
        EXPECT_EQ(temoin.montres, std::vector<std::string>{"onu3"}) << c.saisie;
        EXPECT_EQ(texte("Label1"), c.numero);
        EXPECT_EQ(texte("Label3"), c.texte);
        EXPECT_EQ(etat.codeDanger, "33") << "kept from the earlier search";
        EXPECT_EQ(etat.presenceX, 0);
        EXPECT_EQ(etat.origine, 2);
        // onu3 stands alone and has no Command3, so no hazard meaning can be reached from it.
        EXPECT_EQ(ecransVisibles(), 1);
        EXPECT_EQ(ecran().findChild<QPushButton*>("Command3"), nullptr) << "no way to the hazard meaning";
    }
    EXPECT_TRUE(boites.vues.empty());
}

TEST_F(Onu, HazardNumbersWithoutAMeaningAreWarnedOnTheMeaningScreen) {
    struct Cas {
        const char* saisie;
        const char* plaque;
        bool avertit;
    };
    // Cases cover plain, two-digit and X-prefixed plate codes; only 43 and 667 make the meaning
    // screen warn.
    const Cas cas[] = {{"1001", "239", false}, {"1106", "338", false}, {"1162", "X338", false},
                       {"2053", "30", false},  {"2545", "43", true},   {"3347", "667", true}};
    for (const auto& c : cas) {
        // Cleared each round so the box count belongs to this case alone.
        boites.vues.clear();
        ouvrir(Id::onu1);
        saisir(c.saisie);
        ASSERT_EQ(nomCourant(), "onu2") << c.saisie;
        cliquer("Command3");
        ASSERT_EQ(nomCourant(), "f6");
        EXPECT_EQ(texte("Label1"), c.plaque);
        EXPECT_EQ(boites.vues.size(), c.avertit ? 1u : 0u) << c.saisie;
    }
}

TEST_F(Onu, DesignationsEndWithTheAppendedDot) {
    // The stored designation already ends in "M.I.B.C." and the screen adds its own dot, giving
    // two.
    etat.numero = 2053;
    ouvrir(Id::onu2);
    EXPECT_TRUE(texte("Label3").endsWith("M.I.B.C.."));
}

TEST_F(Onu, ALongDesignationFillsTheLabelFromTheTopWithinItsBox) {
    etat.numero = 1760;
    ouvrir(Id::onu2);
    QLabel* l = ecran().label("Label3");
    EXPECT_TRUE(l->text().startsWith("Acide dichloro-2,2 propionique / Acide hexanoïque / "));
    EXPECT_TRUE(l->wordWrap());
    EXPECT_EQ(l->alignment(), Qt::AlignLeft | Qt::AlignTop);
    // At this size the wrapped text is taller than the label, as the next check shows, so it must
    // stay clipped inside this box.
    EXPECT_EQ(l->geometry(), QRect(8, 72, 425, 201));
    EXPECT_GT(l->heightForWidth(l->width()), l->height()) << "the text is longer than the label";
    // Nothing of it spills over the button below.
    EXPECT_LE(l->geometry().bottom(), ecran().bouton("Command3")->geometry().top());
}

// A designation is what the user came for: one longer than its label scrolls under a bar, by
// the wheel and from the keyboard, down to its last line.
TEST_F(Onu, EveryLineOfALongDesignationCanBeRead) {
    // Each number is paired with the screen that opening onu2 ends on; 391 and 1950 end on onu3.
    const std::pair<int, const char*> cas[] = {{1760, "onu2"}, {391, "onu3"}, {1950, "onu3"}};
    for (const auto& [numero, ecranAttendu] : cas) {
        etat.numero = static_cast<std::int16_t>(numero);
        ouvrir(Id::onu2);
        ASSERT_EQ(nomCourant(), ecranAttendu);
        QLabel* l = ecran().label("Label3");
        auto* barre = l->findChild<QScrollBar*>();
        ASSERT_TRUE(barre) << numero;
        ASSERT_TRUE(barre->isVisible()) << numero;
        EXPECT_EQ(barre->geometry().right(), l->width() - 1);
        EXPECT_EQ(barre->height(), l->height());
        EXPECT_EQ(barre->value(), 0);
        // Width stops one pixel left of the bar and height is 1 << 20 (1048576) pixels, so
        // boundingRect measures the whole wrapped text without a height limit.
        const QRect reste(0, 0, barre->x() - 1, 1 << 20);
        const int hauteur = QFontMetrics(l->font()).boundingRect(reste, Qt::TextWordWrap, l->text()).height();
        // If the maximum plus one visible page reaches the full text height, the last line can be
        // scrolled into view.
        EXPECT_GE(barre->maximum() + l->height(), hauteur) << numero << ": the last line can be scrolled to";

        // An angle delta of (0, -120) is one wheel notch downward, sent to the label itself rather
        // than to the bar.
        QWheelEvent molette(QPointF(10, 10), l->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(l, &molette);
        EXPECT_GT(barre->value(), 0) << numero;

        // The focus starts on the first button; the text is reached by Tab and scrolled by keys.
        EXPECT_EQ(ecran().focusWidget(), ecran().findChild<QPushButton*>(numero == 1760 ? "Command3" : "Command6"));
        EXPECT_TRUE(l->focusPolicy() & Qt::TabFocus);
        QTest::keyClick(l, Qt::Key_End);
        EXPECT_EQ(barre->value(), barre->maximum());
        QTest::keyClick(l, Qt::Key_Home);
        EXPECT_EQ(barre->value(), 0);
        QTest::keyClick(l, Qt::Key_PageDown);
        // PageDown moves by one page step, capped at the maximum when less than a full page is
        // left to scroll.
        EXPECT_EQ(barre->value(), std::min(barre->pageStep(), barre->maximum()));
    }
}

TEST_F(Onu, ADesignationThatFitsIsDrawnAsAPlainLabel) {
    for (int numero : {1428, 1001, 1051}) {
        etat.numero = static_cast<std::int16_t>(numero);
        ouvrir(Id::onu2);
        QLabel* l = ecran().label("Label3");
        const auto* barre = l->findChild<QScrollBar*>();
        // A bar still exists but stays hidden, and without focus the label is skipped by Tab.
        EXPECT_TRUE(barre && !barre->isVisible()) << numero;
        EXPECT_EQ(l->focusPolicy(), Qt::NoFocus);
        // A plain label in the same place of the same screen.
        QLabel temoin(&ecran());
        temoin.setFont(l->font());
        temoin.setPalette(l->palette());
        temoin.setWordWrap(true);
        temoin.setAlignment(l->alignment());
        temoin.setText(l->text());
        temoin.setGeometry(l->geometry());
        EXPECT_EQ(l->grab().toImage(), temoin.grab().toImage()) << numero;
    }
}

TEST_F(Onu, TheOfficialNoBreakSpacesKeepANumberWithItsUnit) {
    etat.numero = 1051;
    ouvrir(Id::onu2);
    // U+00A0 sits between "3" and "%", and the apostrophe is the typographic ’, so the match is
    // exact on both characters.
    EXPECT_TRUE(texte("Label3").contains(QString::fromUtf8("3\u00A0% d’eau"))) << texte("Label3").toStdString();
}

}  // namespace
}  // namespace veskar::test
