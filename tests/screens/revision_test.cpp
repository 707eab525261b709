// Revision: choosing a series, answering it from the keyboard, its end, reviewing the errors and
// playing a series again by its number.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <set>

#include "dessins.h"
#include "fiche_pdf.h"
#include "impression.h"
#include "support.h"

namespace veskar::test {
namespace {

// Passes the size explicitly because a string_view need not end in a NUL.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The text of every row of a list, in display order.
QStringList lignes(const QListWidget& l) {
    QStringList t;
    for (int i = 0; i < l.count(); ++i) t << l.item(i)->text();
    return t;
}

// Fixture for the training screens. Its touche neither activates the window nor asks QApplication.
// It sends the key to ecran().focusWidget(), the child that last received setFocus, so keys reach
// the screen even while its window is not active.
class Revision : public Appli {
protected:
    // The key goes where the keyboard sends it: to the widget with the focus.
    void touche(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* focus = ecran().focusWidget();
        QTest::keyClick(focus ? focus : &ecran(), k, m);
        vider();
    }

    // Returns "" when nothing in the screen has the focus, so a comparison with a control name
    // fails instead of dereferencing null.
    std::string focus() const {
        const QWidget* f = ecran().focusWidget();
        return f ? f->objectName().toStdString() : "";
    }

    // Uses at(), so reading the question after the last one throws std::out_of_range rather than
    // reading past the end.
    const Question& posee() const { return etat.entrainement.serie.questions.at(etat.entrainement.question); }

    // From the menu to the first question of a series of these themes (every theme when empty).
    void commencerSerie(std::initializer_list<Theme> themes = {}) {
        ouvrir(Id::Choix);
        cliquer("Command10");
        ASSERT_EQ(nomCourant(), "serie1");
        // An empty list skips this loop, which keeps every theme ticked as the choice screen
        // opens.
        if (themes.size() != 0)
            for (std::size_t i = 0; i < tousLesThemes.size(); ++i)
                ecran()
                    .caseACocher("Check" + std::to_string(i + 1))
                    ->setChecked(std::find(themes.begin(), themes.end(), tousLesThemes[i]) != themes.end());
        // Return starts the series from the widget with the focus, which is Check1 on opening.
        touche(Qt::Key_Return);
        ASSERT_EQ(nomCourant(), "serie2");
    }
};

TEST_F(Revision, TheChoiceOpensWithEveryThemeTickedAndTenQuestionsAndNeedsATheme) {
    ouvrir(Id::Choix);
    EXPECT_EQ(ecran().bouton("Command10")->text(), "S'entraîner");
    cliquer("Command10");
    ASSERT_EQ(nomCourant(), "serie1");
    for (std::size_t i = 0; i < tousLesThemes.size(); ++i) {
        QCheckBox* c = ecran().caseACocher("Check" + std::to_string(i + 1));
        EXPECT_EQ(c->text(), qs(nomTheme(tousLesThemes[i])));
        EXPECT_TRUE(c->isChecked()) << i;
    }
    EXPECT_TRUE(ecran().option("Option1")->isChecked());
    EXPECT_EQ(ecran().option("Option1")->text(), "10");
    EXPECT_EQ(focus(), "Check1");

    // Space unticks the theme with the focus; Tab goes on to the next.
    for (std::size_t i = 0; i < tousLesThemes.size(); ++i) {
        EXPECT_EQ(focus(), "Check" + std::to_string(i + 1));
        touche(Qt::Key_Space);
        // The start button stays enabled while any later theme is still ticked. It becomes
        // disabled only once the last theme is unticked.
        EXPECT_TRUE(ecran().bouton("Command1")->isEnabled() == (i + 1 < tousLesThemes.size())) << i;
        touche(Qt::Key_Tab);
    }
    EXPECT_FALSE(ecran().bouton("Command1")->isEnabled());
    EXPECT_EQ(texte("Label3"), "Cochez au moins un thème pour commencer.");
    Ecran* avant = &ecran();
    // With no theme ticked, Return changes nothing.
    touche(Qt::Key_Return);
    EXPECT_EQ(&ecran(), avant) << "no series without a theme";

    // Check5 ticked alone gives Theme::Panneaux, as the themes check below shows.
    ecran().caseACocher("Check5")->click();
    EXPECT_TRUE(ecran().bouton("Command1")->isEnabled());
    EXPECT_EQ(texte("Label3"), "");
    cocher("Option3");
    touche(Qt::Key_Return);
    ASSERT_EQ(nomCourant(), "serie2");
    const Serie& s = etat.entrainement.serie;
    EXPECT_EQ(s.parametres.themes, bitTheme(Theme::Panneaux));
    EXPECT_EQ(s.parametres.longueur, 40);
    // The length chosen is 40, but the placards hold only 26 questions, so the series is shorter.
    // The counter then shows 26, not 40.
    EXPECT_EQ(s.questions.size(), 26u) << "placards alone hold 26 questions";
    // The series equals genererSerie of its own parameters, so the parameters alone reproduce it.
    EXPECT_EQ(s.questions, genererSerie(s.parametres).questions);
    EXPECT_EQ(texte("Label1"), "Question 1 / 26");
}

TEST_F(Revision, TheScreensAreWorkedFromTheKeyboardInTheirOrder) {
    // Activates the screen, then records the name of the focused widget before each of n Tab
    // presses. Ending on the first name shows that the order wraps around.
    const auto ordre = [this](int n) {
        ecran().activateWindow();
        QApplication::setActiveWindow(&ecran());
        QStringList o;
        for (int i = 0; i < n; ++i) {
            o << ecran().focusWidget()->objectName();
            QTest::keyClick(ecran().focusWidget(), Qt::Key_Tab);
        }
        return o;
    };
    ouvrir(Id::serie1);
    // There are 15 stops: seven themes, a single stop Option1 for all the lengths, then the
    // buttons and the field, and back to Check1.
    EXPECT_EQ(ordre(15), QStringList({"Check1", "Check2", "Check3", "Check4", "Check5", "Check6", "Check7", "Option1",
                                      "Command1", "Command5", "Text1", "Command2", "Command3", "Command4", "Check1"}));
    // The lengths are one stop; the arrows move among them.
    ecran().option("Option1")->setFocus();
    // The right arrow moves the check from Option1 to Option2 without a Tab.
    touche(Qt::Key_Right);
    EXPECT_TRUE(ecran().option("Option2")->isChecked());

    // A question: its answers, then the way out; once answered, "Question suivante" first, and the explanation.
    commencerSerie();
    EXPECT_EQ(ordre(7),
              QStringList({"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command1"}));
    // Answering with the key 1 puts "Question suivante", Command7, first in the order and the
    // explanation List1 last.
    touche(Qt::Key_1);
    EXPECT_EQ(ordre(9), QStringList({"Command7", "Command5", "Command6", "Command1", "Command2", "Command3", "Command4",
                                     "List1", "Command7"}));

    // The end: printing the series comes after "Nouvelle série".
    entree(Id::serie3).exemple(etat);
    ouvrir(Id::serie3);
    EXPECT_EQ(ordre(7), QStringList({"Command1", "Command2", "Command5", "List1", "Command3", "Command4", "Command1"}));
}

TEST_F(Revision, ASeriesAnsweredFromTheKeyboardEndsWithItsScoreAndTheQuestionsMissed) {
    commencerSerie();
    const Serie serie = etat.entrainement.serie;
    ASSERT_EQ(serie.questions.size(), 10u);
    EXPECT_EQ(texte("Label3"), "Série n° " + qs(serie.numero));
    // Wrong at questions 2, 5 and 6; digits for some answers, letters for others.
    const std::set<std::size_t> fausses{1, 4, 5};
    for (std::size_t i = 0; i < serie.questions.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(nomCourant(), "serie2");
        const Question& q = posee();
        EXPECT_EQ(texte("Label1"), QString("Question %1 / 10").arg(i + 1));
        EXPECT_EQ(texte("Label6"), qs(q.enonce));
        EXPECT_EQ(focus(), "Command1");
        EXPECT_FALSE(ecran().bouton("Command7")->isEnabled());
        EXPECT_FALSE(ecran().boiteListe("List1")->isVisible());
        // (bonne + 1) % 4 is always another of the four answers. For example, bonne 3 gives 0.
        const std::size_t choisie = fausses.count(i) ? (q.bonne + 1) % 4 : q.bonne;
        // Odd questions are answered with letters, even ones with digits. Qt::Key_A to Key_D and
        // Key_1 to Key_4 are consecutive, so i = 1 and choice 2 give Key_C.
        const int base = i % 2 ? Qt::Key_A : Qt::Key_1;
        touche(static_cast<Qt::Key>(base + static_cast<int>(choisie)));
        ASSERT_EQ(etat.entrainement.choix.size(), i + 1);
        EXPECT_EQ(etat.entrainement.choix.back(), choisie);
        // (choisie + 2) % 4 always differs from choisie, so this second key would change the
        // answer if changes were allowed.
        touche(static_cast<Qt::Key>(Qt::Key_1 + static_cast<int>((choisie + 2) % 4)));
        EXPECT_EQ(etat.entrainement.choix.back(), choisie) << "an answer cannot be changed";

        // The right answer marked, the wrong choice too, in words.
        for (std::size_t r = 0; r < 4; ++r) {
            QPushButton* b = ecran().bouton("Command" + std::to_string(r + 1));
            const QString nom = QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name);
            EXPECT_TRUE(nom.startsWith(QString(QChar('A' + static_cast<int>(r))) + ". " + qs(q.reponses[r].texte)))
                << nom.toStdString();
            EXPECT_EQ(nom.endsWith("✔ bonne réponse"), r == q.bonne) << nom.toStdString();
            EXPECT_EQ(nom.endsWith("✘ votre réponse"), r == choisie && r != q.bonne) << nom.toStdString();
        }
        EXPECT_TRUE(texte("Label7").startsWith(choisie == q.bonne ? "✔" : "✘"));
        QStringList explication;
        for (const auto& l : q.explication) explication << qs(l);
        EXPECT_TRUE(ecran().boiteListe("List1")->isVisible());
        EXPECT_EQ(lignes(*ecran().boiteListe("List1")), explication);
        // Answers so far minus the wrong ones at or before i. At i = 5, six answers minus {1, 4,
        // 5} leave 3, which reads "Score : 3 / 6".
        const std::size_t justes =
            i + 1 - std::count_if(fausses.begin(), fausses.end(), [&](auto f) { return f <= i; });
        EXPECT_EQ(texte("Label2"), QString("Score : %1 / %2").arg(justes).arg(i + 1));
        EXPECT_EQ(focus(), "Command7");
        touche(Qt::Key_Return);
    }
    ASSERT_EQ(nomCourant(), "serie3");
    // Ten questions minus three wrong give 7.
    EXPECT_EQ(texte("Label1"), "Score : 7 / 10");
    EXPECT_EQ(ecran().windowTitle(), "Série terminée : 7 / 10");
    EXPECT_EQ(texte("Label2"), "Série n° " + qs(serie.numero));
    const QStringList manquees = lignes(*ecran().boiteListe("List1"));
    ASSERT_EQ(manquees.size(), 3);
    int k = 0;
    for (const std::size_t i : fausses) {
        const Question& q = serie.questions[i];
        // One line per missed question, in series order. Each line starts with its number and
        // statement and ends with the right letter and answer text.
        EXPECT_TRUE(manquees[k].startsWith(QString("Question %1 : ").arg(i + 1) + qs(q.enonce))) << k;
        EXPECT_TRUE(manquees[k].endsWith("Bonne réponse : " + QString(QChar('A' + q.bonne)) + ". " +
                                         qs(q.reponses[q.bonne].texte)))
            << k;
        ++k;
    }
    EXPECT_TRUE(ecran().bouton("Command1")->isEnabled());
    EXPECT_EQ(focus(), "Command1");

    // "Revoir mes erreurs": those three questions alone, in their order.
    touche(Qt::Key_Return);
    ASSERT_EQ(nomCourant(), "serie2");
    const Serie& revue = etat.entrainement.serie;
    ASSERT_EQ(revue.questions.size(), 3u);
    k = 0;
    for (const std::size_t i : fausses) EXPECT_EQ(revue.questions[k++].enonce, serie.questions[i].enonce);
    EXPECT_EQ(texte("Label1"), "Question 1 / 3");
    // The review keeps its own score, starting at 0 / 0.
    EXPECT_EQ(texte("Label2"), "Score : 0 / 0");
    EXPECT_EQ(texte("Label3"), "Révision des erreurs de la série n° " + qs(serie.numero));
    for (int i = 0; i < 3; ++i) {
        // Each review question is answered correctly by the digit of its right answer.
        touche(static_cast<Qt::Key>(Qt::Key_1 + posee().bonne));
        touche(Qt::Key_Return);
    }
    ASSERT_EQ(nomCourant(), "serie3");
    EXPECT_EQ(texte("Label1"), "Score : 3 / 3");
    // A perfect review leaves nothing to review. The button is disabled, and the focus moves to
    // Command2.
    EXPECT_FALSE(ecran().bouton("Command1")->isEnabled()) << "nothing left to review";
    EXPECT_FALSE(ecran().boiteListe("List1")->isVisible());
    EXPECT_EQ(focus(), "Command2");
    touche(Qt::Key_Return);
    EXPECT_EQ(nomCourant(), "serie1") << "Nouvelle série";
}

TEST_F(Revision, ASignAsAnswerIsAPictureButtonNamedByItsAnswerAndMarkedInWords) {
    commencerSerie({Theme::Panneaux});
    // Placards show a picture, or are the answers: go to the first question whose answers are placards.
    while (!std::holds_alternative<SignePanneau>(posee().reponses[0].signe)) {
        ASSERT_TRUE(std::holds_alternative<SignePanneau>(posee().signe));
        EXPECT_EQ(ecran().label("Image1")->accessibleName(), qs(signeEnMots(posee().signe)));
        touche(Qt::Key_1);
        touche(Qt::Key_Return);
        ASSERT_EQ(nomCourant(), "serie2");
    }
    const Question q = posee();
    // (bonne + 3) % 4 is never bonne. For example, bonne 0 gives 3.
    const int fausse = (q.bonne + 3) % 4;
    for (int r = 0; r < 4; ++r) {
        QPushButton* b = ecran().bouton("Command" + std::to_string(r + 1));
        // A picture button carries no text. A screen reader gets the letter and the answer from
        // its accessible name.
        EXPECT_TRUE(b->text().isEmpty());
        EXPECT_EQ(b->accessibleName(), QString(QChar('A' + r)) + ". " + qs(q.reponses[r].texte));
    }
    cliquer(("Command" + std::to_string(fausse + 1)).c_str());
    // The marks appear in LabelMarque1 to LabelMarque4, one under each answer button.
    EXPECT_EQ(texte(("LabelMarque" + std::to_string(q.bonne + 1)).c_str()), "✔ bonne réponse");
    EXPECT_EQ(texte(("LabelMarque" + std::to_string(fausse + 1)).c_str()), "✘ votre réponse");
    EXPECT_TRUE(ecran().bouton("Command" + std::to_string(fausse + 1))->accessibleName().endsWith("✘ votre réponse"));
    EXPECT_EQ(texte("Label7"), QString("✘ Mauvaise réponse : la bonne réponse est %1.").arg(QChar('A' + q.bonne)));
    // Clicking the right answer afterwards must leave the recorded choice as it was.
    cliquer(("Command" + std::to_string(q.bonne + 1)).c_str());
    EXPECT_EQ(etat.entrainement.choix.back(), fausse) << "a click cannot change the answer";
}

TEST_F(Revision, TheNumberShownPlaysTheSameSeriesAgainAndAnUnknownOneIsSaidInTheScreen) {
    commencerSerie();
    const Serie serie = etat.entrainement.serie;
    // The number is what follows the "Série n° " prefix of Label3.
    const QString numero = texte("Label3").mid(QString("Série n° ").size());
    // One question is answered, then the series is left by Retour, so the replay below must start
    // again with no answers.
    touche(Qt::Key_2);
    cliquer("Command5");  // Retour
    ASSERT_EQ(nomCourant(), "serie1");

    // Unknown: a wrong digit, letters, nothing. The screen says so and the field keeps the focus.
    for (const QString& tape : {numero.left(8) + QChar(numero.back() == '9' ? '0' : numero.back().unicode() + 1),
                                QString("abcd efgh"), QString()}) {
        SCOPED_TRACE(tape.toStdString());
        Ecran* avant = &ecran();
        QLineEdit* champ = ecran().champ("Text1");
        champ->setFocus();
        champ->clear();
        QTest::keyClicks(champ, tape);
        touche(Qt::Key_Return);
        EXPECT_EQ(&ecran(), avant);
        EXPECT_EQ(texte("Label6"), qs(numeroSerieInconnu));
        EXPECT_EQ(focus(), "Text1");
        EXPECT_TRUE(boites.vues.empty());
    }

    QLineEdit* champ = ecran().champ("Text1");
    champ->clear();
    QTest::keyClicks(champ, numero);
    touche(Qt::Key_Return);
    ASSERT_EQ(nomCourant(), "serie2");
    EXPECT_EQ(etat.entrainement.serie.numero, serie.numero);
    // The same number gives the same questions in the same order, and no answers are carried over.
    EXPECT_EQ(etat.entrainement.serie.questions, serie.questions) << "same questions, same order, same answers";
    EXPECT_TRUE(etat.entrainement.choix.empty());
    EXPECT_EQ(texte("Label1"), "Question 1 / 10");

    // Typed without its blank, from the button.
    cliquer("Command5");
    // The blank is removed, so "0381 2764" becomes "03812764". Command2 must accept it too.
    ecran().champ("Text1")->setText(numero.simplified().remove(' '));
    cliquer("Command2");
    ASSERT_EQ(nomCourant(), "serie2");
    EXPECT_EQ(etat.entrainement.serie.questions, serie.questions);
}

TEST_F(Revision, WithNoSeriesTheQuestionAndEndScreensGiveWayToTheChoiceAndEscapeGoesBack) {
    for (Id id : {Id::serie2, Id::serie3}) {
        // Resetting etat.entrainement leaves no series, so serie2 and serie3 must give way to
        // serie1, and only one screen is shown.
        etat.entrainement = {};
        ouvrir(id);
        EXPECT_EQ(nomCourant(), "serie1") << nomEcran(id);
        EXPECT_EQ(ecransVisibles(), 1);
    }
    // Escape goes back from the choice and from the end, not from a question, where it would lose the series.
    for (Id id : {Id::serie1, Id::serie3, Id::serie2}) {
        // Each screen first gets its sample state, so it opens as itself instead of giving way.
        entree(id).exemple(etat);
        ouvrir(id);
        touche(Qt::Key_Escape);
        // On serie2, Escape stays on the question.
        EXPECT_EQ(nomCourant(), id == Id::serie2 ? "serie2" : "Choix") << nomEcran(id);
    }
}

// "Imprimer une fiche d'exercices": on the end screen the series just played, on the choice screen a
// new draw of the choices or the series of the number typed; the screen stays, and says how it went.
class FicheImprimee : public Revision {
protected:
    // Pairs a screen that has the print button with the label that reports on the printing.
    struct Bouton {
        Id ecran;
        const char* compteRendu;  // the label that says how the printing went
    };
    static constexpr Bouton boutons[] = {{Id::serie1, "Label7"}, {Id::serie3, "Label4"}};

    // serie3's sample is loaded for both screens, so serie1 also opens with a played series in
    // etat.
    void ouvrirAvecSerie(Id id) {
        entree(Id::serie3).exemple(etat);
        ouvrir(id);
    }
    // Presses the button from the keyboard, as its place in the tab order gives it.
    void imprimer() {
        // The focus is set on the button, and Return presses it as a keyboard user would.
        ecran().bouton("Command5")->setFocus();
        touche(Qt::Key_Return);
    }
    // The number the confirmation gives: "… de la série n° 0381 2764 envoyée à l'imprimante."
    QString numeroConfirme(const char* compteRendu) const {
        // section takes the text after the first "n° ", and left(9) keeps the two groups of four
        // digits with the blank between them.
        return texte(compteRendu).section(QStringLiteral("n° "), 1).left(9);
    }
};

TEST_F(FicheImprimee, TheEndPrintsTheSeriesJustPlayedOnTheChosenPrinterAndSaysSoInTheScreen) {
    // With three printers installed, the test expects "defaut", the one flagged 1, to be the one
    // chosen and printed to.
    impression.installees = {{"bureau", 0}, {"defaut", 1}, {"atelier", 0}};
    ouvrirAvecSerie(Id::serie3);
    const Entrainement avant = etat.entrainement;
    Ecran* fin = &ecran();
    EXPECT_EQ(ecran().bouton("Command5")->text(), "Imprimer une fiche d'exercices");
    imprimer();
    EXPECT_EQ(&ecran(), fin) << "the end screen stays";
    EXPECT_TRUE(boites.vues.empty());
    EXPECT_EQ(impression.choisies, std::vector<std::string>{"defaut"});
    ASSERT_EQ(impression.documents.size(), 1u);
    EXPECT_EQ(impression.documents[0].imprimante, "defaut");
    // The PDF sent must hold the series as it was played.
    verifierFiche(lireFiche(impression.documents[0].pdf), avant.serie);
    const QString confirme = "Fiche d'exercices de la série n° " + qs(avant.serie.numero) + " envoyée à l'imprimante.";
    EXPECT_EQ(texte("Label4"), confirme);
    // The confirmation is also the button's accessible description.
    EXPECT_EQ(ecran().bouton("Command5")->accessibleDescription(), confirme) << "heard with the button";
    EXPECT_EQ(focus(), "Command5");
    // Printing changes neither the questions nor the answers given.
    EXPECT_EQ(etat.entrainement.serie.questions, avant.serie.questions);
    EXPECT_EQ(etat.entrainement.choix, avant.choix);

    // After "Revoir mes erreurs", the series of the questions missed, marked as a review.
    cliquer("Command1");
    // vueQuestion gives a null question once none is left, which ends the loop. Each question is
    // answered correctly.
    while (const Question* q = vueQuestion(etat.entrainement).question) {
        touche(static_cast<Qt::Key>(Qt::Key_1 + q->bonne));
        touche(Qt::Key_Return);
    }
    ASSERT_EQ(nomCourant(), "serie3");
    const Serie revue = etat.entrainement.serie;
    // A review series is marked by revision, and its confirmation adds " (révision)".
    ASSERT_TRUE(revue.revision);
    imprimer();
    ASSERT_EQ(impression.documents.size(), 2u);
    verifierFiche(lireFiche(impression.documents[1].pdf), revue);
    EXPECT_EQ(texte("Label4"),
              "Fiche d'exercices de la série n° " + qs(revue.numero) + " (révision) envoyée à l'imprimante.");
}

TEST_F(FicheImprimee, AFailureShowsTheBoxOfThePrintedPageAndAPausedPrinterItsMessage) {
    const Message impossible{"Impossible d'imprimer", "Veskar", Icone::Aucune};
    const Message enPause{"L'imprimante est en pause : la page sera imprimée dès qu'elle reprendra.", "Veskar",
                          Icone::Information};
    // Printing failures here use the same box as the printed page of the emergency sheet.
    EXPECT_EQ(messageImpossibleDImprimer(), impossible) << "the box of the emergency sheet's printed page";
    struct Cas {
        const char* nom;
        bool liste, imprimante, pause;
    };
    // Both screens meet each of the three failures. The flags are set again each round, and
    // documents and boxes are cleared, so the counts below belong to one case.
    for (const Bouton& b : boutons)
        for (const Cas& c : {Cas{"printers not listed", true, false, false}, Cas{"printer fails", false, true, false},
                             Cas{"printer paused", false, false, true}}) {
            SCOPED_TRACE(std::string(nomEcran(b.ecran)) + ", " + c.nom);
            impression.listeEnPanne = c.liste;
            impression.imprimanteEnPanne = c.imprimante;
            impression.imprimanteEnPause = c.pause;
            impression.documents.clear();
            boites.vues.clear();
            ouvrirAvecSerie(b.ecran);
            Ecran* avant = &ecran();
            imprimer();
            EXPECT_EQ(&ecran(), avant);
            ASSERT_EQ(boites.vues.size(), 1u);
            // A paused printer shows an information box and still receives the page. The other
            // failures show "Impossible d'imprimer" and send nothing.
            EXPECT_EQ(boites.vues[0].message, c.pause ? enPause : impossible);
            // dessus names the screen the box was shown over.
            EXPECT_EQ(boites.vues[0].dessus, std::string(nomEcran(b.ecran)));
            EXPECT_EQ(impression.documents.size(), c.pause ? 1u : 0u);
            EXPECT_EQ(texte(b.compteRendu).endsWith(" en attente : l'imprimante est en pause."), c.pause);
            // Only the pause writes a report. After a failure, the label stays empty.
            EXPECT_EQ(texte(b.compteRendu).isEmpty(), !c.pause) << "nothing said to have gone";
        }
}

TEST_F(FicheImprimee, TheChoicePrintsANewDrawOfTheChoicesOrTheSeriesOfTheNumberTyped) {
    ouvrir(Id::serie1);
    for (std::size_t i = 0; i < tousLesThemes.size(); ++i)
        ecran().caseACocher("Check" + std::to_string(i + 1))->setChecked(tousLesThemes[i] == Theme::Panneaux);
    // Option2 is the length 20, as checked below.
    cocher("Option2");
    imprimer();
    EXPECT_EQ(nomCourant(), "serie1");
    ASSERT_EQ(impression.documents.size(), 1u);
    // The number confirmed decodes back to its parameters. These must match the choices made, and
    // the sheet must match genererSerie of them.
    const auto tire = lireNumeroSerie(numeroConfirme("Label7").toStdString());
    ASSERT_TRUE(tire) << texte("Label7").toStdString();
    EXPECT_EQ(tire->themes, bitTheme(Theme::Panneaux));
    EXPECT_EQ(tire->longueur, 20);
    verifierFiche(lireFiche(impression.documents[0].pdf), genererSerie(*tire));
    EXPECT_TRUE(etat.entrainement.serie.questions.empty()) << "printing starts no series";

    // The number typed, whatever the choices: the series a class will play again.
    const Serie tapee = genererSerie({themesTous, 10, 2024});
    ecran().champ("Text1")->setText(qs(tapee.numero));
    imprimer();
    ASSERT_EQ(impression.documents.size(), 2u);
    EXPECT_EQ(numeroConfirme("Label7"), qs(tapee.numero));
    verifierFiche(lireFiche(impression.documents[1].pdf), tapee);

    // A number no series has: said as "Rejouer une série" says it, and nothing printed.
    saisir("Text1", "1234 5678");
    imprimer();
    EXPECT_EQ(impression.documents.size(), 2u);
    EXPECT_EQ(texte("Label6"), qs(numeroSerieInconnu));
    EXPECT_EQ(focus(), "Text1");
    EXPECT_TRUE(boites.vues.empty());

    // Without a theme, there is something to print only once a number is typed.
    ecran().caseACocher("Check5")->setChecked(false);
    ecran().champ("Text1")->clear();
    EXPECT_FALSE(ecran().bouton("Command5")->isEnabled());
    saisir("Text1", qs(tapee.numero));
    EXPECT_TRUE(ecran().bouton("Command5")->isEnabled());
    imprimer();
    EXPECT_EQ(impression.documents.size(), 3u);
    EXPECT_EQ(texte("Label6"), "") << "the refusal goes once a number is good";
}

TEST_F(FicheImprimee, AClickWhileTheSheetPrintsPrintsNothingMore) {
    for (const Bouton& b : boutons) {
        SCOPED_TRACE(nomEcran(b.ecran));
        impression.documents.clear();
        ouvrirAvecSerie(b.ecran);
        int clics = 0;
        // Runs while the sheet prints. Its first run clicks the button again. clics stays at 1 and
        // a single document is sent, so the click during printing started nothing.
        impression.pendant = [&] {
            if (++clics == 1) QTest::mouseClick(ecran().bouton("Command5"), Qt::LeftButton);
        };
        cliquer("Command5");
        // Cleared before the second click, so printing again does not click once more.
        impression.pendant = nullptr;
        EXPECT_EQ(clics, 1);
        EXPECT_EQ(impression.documents.size(), 1u);
        cliquer("Command5");
        EXPECT_EQ(impression.documents.size(), 2u) << "once printed, the button prints again";
    }
}

// The answer buttons are as wide as the placard they show: two labels side by side for three of them.
TEST(Dessins, APlacardIsAsWideAsItsLabels) {
    // Each placard is drawn in 200 by 100 at scale 1. Pixels with any alpha in the right half, x
    // from 100, are counted, and more than 1000 counts as drawn there. That must hold exactly when
    // largeurPlacard is 2.
    for (const LigneSymbole& l : tableSymboles) {
        const QImage i = dessins::dessiner(qs(dessins::placard(l.ecran)), {200, 100}, 1).toImage();
        int droite = 0;
        for (int y = 0; y < i.height(); ++y)
            for (int x = 100; x < i.width(); ++x) droite += qAlpha(i.pixel(x, y)) > 0;
        EXPECT_EQ(droite > 1000, dessins::largeurPlacard(l.ecran) == 2) << l.ecran << ' ' << droite;
    }
}

}  // namespace
}  // namespace veskar::test
