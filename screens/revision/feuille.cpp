/*
 * Lays out and prints an exercise sheet for a series: a title block, one block per question, then
 * an answer key that begins on a new page. Feuille measures text with the painter and builds Blocs
 * of drawing closures (Element). A first pass assigns the blocks to pages, so the page count and
 * the key's first page are known before anything is painted; each page then gets its header and
 * footer. ficheExercices wraps this in a Document whose drawing returns the page count, or 0 for
 * an empty series. ImpressionFiche::imprimer chooses a printer, prints, and reports the outcome in
 * a message, its label and its button's description.
 */
#include "feuille.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <variant>
#include <vector>

#include "dessins.h"
#include "entrainement.h"
#include "ostrel.h"
#include "significations.h"

namespace veskar {

namespace {

// Converts with the view's explicit size, so the text need not end with a null character.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

const QColor orange(255, 128, 0);
const QColor gris(90, 90, 90);

constexpr double margeMm = 15;  // the least margin around the content, whatever the printer's own
// The same flags measure and draw wrapped text, so measured heights match what is painted.
constexpr int retour = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

QFont police(double points, bool gras = false, bool italique = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(points);
    f.setBold(gras);
    f.setItalic(italique);
    return f;
}

// Something drawn on a page, placed from the top left corner of its block.
using Element = std::function<void(QPainter&, QPointF)>;

// Captures by value, so the element can be drawn after the caller's locals are gone; r is relative
// to the block's corner o.
Element texte(const QFont& f, const QRectF& r, const QString& t, int drapeaux = retour, QColor encre = Qt::black) {
    return [=](QPainter& p, QPointF o) {
        p.setFont(f);
        p.setPen(encre);
        p.drawText(r.translated(o), drapeaux, t);
    };
}

Element trait(const QLineF& l, double epaisseur) {
    return [=](QPainter& p, QPointF o) {
        p.setPen(QPen(Qt::black, epaisseur));
        p.drawLine(l.translated(o));
    };
}

Element caseVide(const QRectF& r, double epaisseur) {
    return [=](QPainter& p, QPointF o) {
        p.setPen(QPen(Qt::black, epaisseur));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.translated(o));
    };
}

// An orange plate as the screens draw it: orange, a black border, its numbers as text. A question's
// plate has both halves; an answer's, the upper one alone.
Element plaque(const QRectF& r, const SignePlaque& s, bool deuxMoities, double epaisseur) {
    // A plate without a hazard code shows a question mark; a UN number of 0 leaves the lower half
    // blank.
    const QString haut = s.codeDanger.empty() ? QStringLiteral("?") : qs(codeSurPlaque(s.codeDanger, s.presenceX));
    const QString bas = s.numeroOnu ? QString::number(s.numeroOnu) : QString();
    return [=](QPainter& p, QPointF o) {
        const QRectF boite = r.translated(o);
        const double h = deuxMoities ? boite.height() / 2 : boite.height();
        QFont f = police(10, true);
        // The digits take 60% of one half's height, in pixels, at least 1; answer plates stop
        // after the upper half.
        f.setPixelSize(std::max(1, static_cast<int>(h * 0.6)));
        p.setFont(f);
        p.setPen(QPen(Qt::black, epaisseur));
        p.setBrush(orange);
        const QRectF dessus(boite.topLeft(), QSizeF(boite.width(), h));
        p.drawRect(dessus);
        p.drawText(dessus, Qt::AlignCenter, haut);
        if (!deuxMoities) return;
        const QRectF dessous = dessus.translated(0, h);
        p.drawRect(dessous);
        p.drawText(dessous, Qt::AlignCenter, bas);
    };
}

// A placard or a pictogram of dessins.h, drawn at the size the screens give it and scaled to the
// box: its thin lines keep their proportions, and it stays lines and shapes at any resolution.
Element dessin(const QRectF& r, const QString& ressource, const QSizeF& logique) {
    return [=](QPainter& p, QPointF o) {
        // save and restore keep the translation and scale from reaching the next element. At 300
        // dpi a 20 mm box is about 236 units for a logical 120, a scale near 1.97.
        p.save();
        p.translate(r.translated(o).topLeft());
        p.scale(r.width() / logique.width(), r.height() / logique.height());
        dessins::peindre(p, ressource, QRectF(QPointF(0, 0), logique));
        p.restore();
    };
}

// How many times as wide as high a sign's picture is.
int largeur(const Signe& s) {
    // A pictogram with its letter is two units wide, a placard as wide as dessins says, anything
    // else one.
    if (const auto* p = std::get_if<SignePanneau>(&s)) return dessins::largeurPlacard(p->ligne->ecran);
    if (const auto* p = std::get_if<SignePictogramme>(&s)) return p->lettre ? 2 : 1;
    return 1;
}

QString ressource(const Signe& s) {
    if (const auto* p = std::get_if<SignePanneau>(&s)) return qs(dessins::placard(p->ligne->ecran));
    if (const auto* p = std::get_if<SignePictogramme>(&s))
        return qs(dessins::pictogramme(p->pictogramme->image, p->lettre ? p->lettre->lettre : std::string_view{}));
    return {};
}

// A piece of a page that never splits: the title, a question, an entry of the answer key.
struct Bloc {
    double hauteur = 0;  // the space after it included
    std::vector<Element> elements;
    bool nouvellePage = false;  // begins a page
    bool avecSuivant = false;   // stays on the page of the block after it
};

class Feuille {
public:
    // Lengths in millimetres become device units through the vertical logical resolution, used for
    // both directions.
    Feuille(const Serie& serie, QPainter& p, QPagedPaintDevice& d) : serie_(serie), p_(p), d_(d) {
        parMm_ = d.logicalDpiY() / 25.4;
        const QMarginsF propres = d.pageLayout().margins(QPageLayout::Millimeter);
        // Adds only what the printer's own margin lacks: a 5 mm margin gets 10 mm more, a 20 mm
        // one nothing.
        auto reste = [](double m) { return std::max(0.0, margeMm - m); };
        page_ = QRectF(0, 0, d.width(), d.height())
                    .adjusted(mm(reste(propres.left())), mm(reste(propres.top())), -mm(reste(propres.right())),
                              -mm(reste(propres.bottom())));
        // 28 mm are kept right of the warning for the page number on the same line.
        largeurPied_ = page_.width() - mm(28);
        const double entete = hauteur(police(10, true), page_.width(), QStringLiteral("Série")) + mm(2);
        const double pied = hauteur(police(7.5, false, true), largeurPied_, qs(application::avertissement)) + mm(2);
        // corps_ leaves the header's height plus 7 mm at the top and the footer's plus 6 mm at the
        // bottom.
        corps_ = page_.adjusted(0, entete + mm(5), 0, -(pied + mm(4)));
    }

    int dessiner() {
        // Block order: the title, the questions, the key's title, the answers, so index
        // questions.size() + 1 is the key's title.
        std::vector<Bloc> blocs{titre()};
        for (std::size_t i = 0; i < serie_.questions.size(); ++i) blocs.push_back(question(i));
        blocs.push_back(titreCorrige());
        for (std::size_t i = 0; i < serie_.questions.size(); ++i) blocs.push_back(corrige(i));

        // Laid out first, so that every page knows how many there are.
        std::vector<std::vector<std::pair<double, const Bloc*>>> pages(1);
        double y = 0;
        for (std::size_t i = 0; i < blocs.size(); ++i) {
            const Bloc& b = blocs[i];
            // A block kept with its successor needs room for both, so the key's title is not left
            // alone at a page's foot; y still moves on by its own height only.
            const double h = b.hauteur + (b.avecSuivant && i + 1 < blocs.size() ? blocs[i + 1].hauteur : 0);
            // A block opens a new page only if the current one holds something, so a block taller
            // than the body is placed anyway, and a new-page block already at a page's top adds no
            // blank page.
            if (!pages.back().empty() && (b.nouvellePage || y + h > corps_.height())) {
                pages.emplace_back();
                y = 0;
            }
            // Pages count from 1, so the size at this moment is the page of the key's title; the
            // title block reads it when painted.
            if (i == serie_.questions.size() + 1) premierePageCorrige_ = static_cast<int>(pages.size());
            pages.back().emplace_back(y, &b);
            y += b.hauteur;
        }

        p_.setRenderHint(QPainter::Antialiasing);
        const int n = static_cast<int>(pages.size());
        for (int k = 0; k < n; ++k) {
            // If the device cannot start a page, drawing stops and 0 pages are reported.
            if (k > 0 && !d_.newPage()) return 0;
            entetePied(k + 1, n);
            // Each element is placed at the body's corner plus its block's offset on the page.
            for (const auto& [haut, b] : pages[static_cast<std::size_t>(k)])
                for (const Element& e : b->elements) e(p_, corps_.topLeft() + QPointF(0, haut));
        }
        return n;
    }

private:
    double mm(double v) const { return v * parMm_; }

    // The height of the text wrapped to this width, as the painter draws it.
    double hauteur(const QFont& f, double largeur, const QString& t) {
        p_.setFont(f);
        // The box is tall enough that nothing of the wrapped text is cut from the measure.
        return p_.boundingRect(QRectF(0, 0, largeur, 1e9), retour, t).height();
    }

    // Adds the text at (x, y) of the block, wrapped to the width; its height.
    double ecrire(Bloc& b, const QFont& f, double x, double y, double largeur, const QString& t,
                  QColor encre = Qt::black) {
        const double h = hauteur(f, largeur, t);
        b.elements.push_back(texte(f, QRectF(x, y, largeur, h), t, retour, encre));
        return h;
    }

    // Painted straight onto the page, outside the blocks: the sheet title left and the series
    // number right on one line over a rule, then a rule 1 mm above the warning and the page number
    // k of n.
    void entetePied(int k, int n) {
        const QFont tete = police(10, true);
        const double h = hauteur(tete, page_.width(), QStringLiteral("Série"));
        const QPointF o = page_.topLeft();
        texte(tete, QRectF(0, 0, page_.width(), h), QStringLiteral("Veskar — fiche d'exercices"))(p_, o);
        texte(tete, QRectF(0, 0, page_.width(), h), qs(numeroSurFiche(serie_)), Qt::AlignRight | Qt::AlignTop)(p_, o);
        trait(QLineF(0, h + mm(1), page_.width(), h + mm(1)), mm(0.3))(p_, o);

        const QFont avertissement = police(7.5, false, true);
        const double bas = page_.bottom();
        const double hPied = hauteur(avertissement, largeurPied_, qs(application::avertissement));
        const QPointF pied(page_.left(), bas - hPied);
        trait(QLineF(0, -mm(1), page_.width(), -mm(1)), mm(0.3))(p_, pied);
        texte(avertissement, QRectF(0, 0, largeurPied_, hPied), qs(application::avertissement))(p_, pied);
        texte(police(9), QRectF(0, 0, page_.width(), hPied), QStringLiteral("Page %1 / %2").arg(k).arg(n),
              Qt::AlignRight | Qt::AlignTop)(p_, pied);
    }

    Bloc titre() {
        Bloc b;
        const double l = corps_.width();
        double y = ecrire(b, police(16, true), 0, 0, l, QStringLiteral("Fiche d'exercices"));
        QString sujet =
            QStringLiteral("%1 question%2").arg(serie_.questions.size()).arg(serie_.questions.size() > 1 ? "s" : "");
        // A revision names no themes; otherwise each theme whose bit is set in the parameters is
        // listed.
        if (serie_.revision) {
            sujet += QStringLiteral(" — révision des erreurs de la série");
        } else {
            QStringList themes;
            for (Theme t : tousLesThemes)
                if (serie_.parametres.themes & bitTheme(t)) themes << qs(nomTheme(t));
            sujet += QStringLiteral(" — thèmes : ") + themes.join(QStringLiteral(" ; "));
        }
        y += mm(1) + ecrire(b, police(9.5), 0, y + mm(1), l, sujet);
        // Lines to write on.
        const QFont f = police(10);
        y += mm(6);
        const double h = hauteur(f, l, QStringLiteral("Nom :"));
        b.elements.push_back(texte(f, QRectF(0, y, mm(14), h), QStringLiteral("Nom :")));
        b.elements.push_back(trait(QLineF(mm(14), y + h, l * 0.6, y + h), mm(0.2)));
        b.elements.push_back(texte(f, QRectF(l * 0.65, y, mm(14), h), QStringLiteral("Date :")));
        b.elements.push_back(trait(QLineF(l * 0.65 + mm(14), y + h, l, y + h), mm(0.2)));
        y += h + mm(4);
        const QFont consigne = police(9.5, false, true);
        // Measured with a two-digit page, since the real number is known only after the layout.
        const double hConsigne =
            hauteur(consigne, l, QStringLiteral("Cochez une seule réponse par question. Le corrigé commence page 99."));
        // The closure reads premierePageCorrige_ through this pointer when painted, after dessiner
        // has set it; dessiner both lays out and paints, so the Feuille is still alive.
        const int* corrige = &premierePageCorrige_;
        b.elements.push_back([=](QPainter& p, QPointF o) {
            texte(consigne, QRectF(0, y, l, hConsigne),
                  QStringLiteral("Cochez une seule réponse par question. Le corrigé commence page %1.").arg(*corrige))(
                p, o);
        });
        b.hauteur = y + hConsigne + mm(7);
        return b;
    }

    Bloc question(std::size_t i) {
        const Question& q = serie_.questions[i];
        Bloc b;
        const double l = corps_.width(), x0 = mm(9), trace = mm(0.3);
        ecrire(b, police(11, true), 0, 0, x0, QStringLiteral("%1.").arg(i + 1));
        // The sign, to the left of the question.
        double xEnonce = x0, hSigne = 0;
        // A plate question gets a 30 by 20 mm two-half plate; a drawn sign is 20 mm high and 20 mm
        // per width unit, over a logical 120 per unit.
        if (const auto* s = std::get_if<SignePlaque>(&q.signe)) {
            b.elements.push_back(plaque(QRectF(x0, 0, mm(30), mm(20)), *s, true, mm(0.6)));
            xEnonce += mm(34);
            hSigne = mm(20);
        } else if (!std::holds_alternative<std::monostate>(q.signe)) {
            const int n = largeur(q.signe);
            b.elements.push_back(dessin(QRectF(x0, 0, mm(20) * n, mm(20)), ressource(q.signe), QSizeF(120 * n, 120)));
            xEnonce += mm(20) * n + mm(4);
            hSigne = mm(20);
        }
        // The answers start 3 mm under whichever is lower, the sign or the wrapped statement.
        double y = std::max(hSigne, ecrire(b, police(10.5, true), xEnonce, 0, l - xEnonce, qs(q.enonce))) + mm(3);

        const bool signes = !std::holds_alternative<std::monostate>(q.reponses[0].signe);
        const QFont f = police(10);
        const QFont lettre = police(10, true);
        const double cote = mm(3.5);
        if (signes) {
            // Four in a row: a tick box, the letter, the sign.
            const double cellule = (l - x0) / 4;
            const bool plaques = std::holds_alternative<SignePlaque>(q.reponses[0].signe);
            int n = 1;
            for (const Reponse& r : q.reponses) n = std::max(n, largeur(r.signe));
            const double place = cellule - mm(11);
            // Plates are at most 26 mm wide and 0.4 as high, so 26 by 10.4 mm; drawings are square
            // per width unit, at most 16 mm, divided by the widest answer so a double-width sign
            // still fits its cell.
            const QSizeF taille = plaques ? QSizeF(std::min(place, mm(26)), std::min(place, mm(26)) * 0.4)
                                          : QSizeF(std::min(mm(16), place / n), std::min(mm(16), place / n));
            double hRang = 0;
            for (std::size_t r = 0; r < 4; ++r) {
                const double x = x0 + cellule * static_cast<double>(r);
                const Signe& s = q.reponses[r].signe;
                const double h = taille.height();
                const double w = plaques ? taille.width() : taille.width() * largeur(s);
                // The box is centred on the sign's height: a 16 mm sign and a 3.5 mm box put the
                // box 6.25 mm down.
                b.elements.push_back(caseVide(QRectF(x, y + (h - cote) / 2, cote, cote), trace));
                const double hLettre = hauteur(lettre, mm(5), QStringLiteral("A"));
                b.elements.push_back(texte(lettre, QRectF(x + cote + mm(1.5), y + (h - hLettre) / 2, mm(5), hLettre),
                                           QString(QChar(lettreReponse(r)))));
                const QRectF boite(x + mm(11), y, w, h);
                if (const auto* p = std::get_if<SignePlaque>(&s))
                    b.elements.push_back(plaque(boite, *p, false, mm(0.5)));
                else
                    b.elements.push_back(dessin(boite, ressource(s), QSizeF(96 * largeur(s), 96)));
                hRang = std::max(hRang, h);
            }
            y += hRang;
        } else {
            // One under the other; two by two when every answer holds on one line of half the width.
            const double colonne = (l - x0) / 2, retrait = cote + mm(7);
            const double ligne = hauteur(f, l, QStringLiteral("A"));
            bool deuxColonnes = true;
            for (const Reponse& r : q.reponses)
                deuxColonnes = deuxColonnes && hauteur(f, colonne - retrait - mm(3), qs(r.texte)) <= ligne * 1.2;
            double yLigne = y;
            for (std::size_t r = 0; r < 4; ++r) {
                const double x = x0 + (deuxColonnes && r % 2 ? colonne : 0);
                const double largeurTexte = (deuxColonnes ? colonne - mm(3) : l - x0) - retrait;
                // In two columns, answers 0 and 1 share the first row and 2 and 3 the second, 1.5
                // mm apart; in one, each goes under the measured height of the one before.
                const double yr = deuxColonnes ? y + static_cast<double>(r / 2) * (ligne + mm(1.5)) : yLigne;
                b.elements.push_back(caseVide(QRectF(x, yr + (ligne - cote) / 2, cote, cote), trace));
                b.elements.push_back(texte(lettre, QRectF(x + cote + mm(1.5), yr, mm(6), ligne),
                                           QString(QChar(lettreReponse(r))) + '.'));
                const double h = ecrire(b, f, x + retrait, yr, largeurTexte, qs(q.reponses[r].texte));
                yLigne = yr + h + mm(1.5);
            }
            // Two columns take two lines and one gap; one column ends at the last answer, without
            // its trailing gap.
            y = deuxColonnes ? y + 2 * ligne + mm(1.5) : yLigne - mm(1.5);
        }
        b.hauteur = y + mm(6);
        return b;
    }

    Bloc titreCorrige() {
        Bloc b;
        // The key's title begins a page and stays with the first answer.
        b.hauteur = ecrire(b, police(16, true), 0, 0, corps_.width(), QStringLiteral("Corrigé")) + mm(5);
        b.nouvellePage = true;
        b.avecSuivant = true;
        return b;
    }

    // "12. C", the right answer, then the first two lines of its explanation that do more than
    // say the answer again ("Signification : <the answer>.").
    Bloc corrige(std::size_t i) {
        const Question& q = serie_.questions[i];
        Bloc b;
        const double x = mm(16), l = corps_.width() - x;
        ecrire(b, police(10, true), 0, 0, x, QStringLiteral("%1. %2").arg(i + 1).arg(QChar(lettreReponse(q.bonne))));
        const QString reponse = qs(q.reponses[q.bonne].texte);
        double y = ecrire(b, police(10, true), x, 0, l, reponse);
        // Trailing dots and spaces are stripped from both sides before comparing, so a line ending
        // in the answer and a dot is dropped; at most two lines are kept, in their order.
        auto sansPoint = [](QString t) {
            while (t.endsWith('.') || t.endsWith(' ')) t.chop(1);
            return t;
        };
        QStringList explication;
        for (const std::string& ligne : q.explication)
            if (explication.size() < 2 && !sansPoint(qs(ligne)).endsWith(sansPoint(reponse), Qt::CaseInsensitive))
                explication << qs(ligne);
        if (!explication.isEmpty())
            y += mm(0.5) + ecrire(b, police(8.5), x, y + mm(0.5), l, explication.join('\n'), gris);
        b.hauteur = y + mm(3);
        return b;
    }

    // A reference: in ficheExercices it points at the copy the document's closure holds.
    const Serie& serie_;
    QPainter& p_;
    QPagedPaintDevice& d_;
    double parMm_ = 1;
    QRectF page_;         // what the content may take of the page
    QRectF corps_;        // between the header and the footer
    double largeurPied_;  // the warning's, beside the page number
    int premierePageCorrige_ = 0;
};

}  // namespace

std::string numeroSurFiche(const Serie& serie) {
    return "Série n° " + serie.numero + (serie.revision ? " (révision)" : "");
}

Document ficheExercices(const Serie& serie) {
    return {QStringLiteral("Veskar, fiche d'exercices, série %1").arg(qs(serie.numero)),
            [serie](QPainter& p, QPagedPaintDevice& d) {
                // An empty series draws nothing and reports no page.
                if (serie.questions.empty()) return 0;
                return Feuille(serie, p, d).dessiner();
            }};
}

void ImpressionFiche::imprimer(const Serie& serie) {
    // Re-entry returns at once: the flag is still set while processEvents below delivers the
    // held-back clicks.
    if (enCours_) return;
    enCours_ = true;
    compteRendu_.setText(QStringLiteral("Impression de la fiche d'exercices…"));
    // Declining the printer choice counts as a failure, without printing.
    const ResultatImpression resultat = choisirImprimante(impression_)
                                            ? impression_.imprimerDocument(ficheExercices(serie))
                                            : ResultatImpression::Echec;
    // Clicks made while it printed were held back by the window system: they arrive now, and do nothing.
    QCoreApplication::processEvents();
    enCours_ = false;
    const QString fiche = QStringLiteral("Fiche d'exercices de la série n° %1%2")
                              .arg(qs(serie.numero), serie.revision ? QStringLiteral(" (révision)") : QString());
    QString compteRendu;
    if (resultat == ResultatImpression::Echec) {
        // On failure only the message is shown, and the empty report clears the label and the
        // button's description.
        navigation_.message(messageImpossibleDImprimer());
    } else if (resultat == ResultatImpression::EnAttente) {
        // A paused printer gets both a message and a report.
        navigation_.message(messageImprimanteEnPause());
        compteRendu = fiche + QStringLiteral(" en attente : l'imprimante est en pause.");
    } else {
        compteRendu = fiche + QStringLiteral(" envoyée à l'imprimante.");
    }
    compteRendu_.setText(compteRendu);
    bouton_.setAccessibleDescription(compteRendu);
}

}  // namespace veskar
