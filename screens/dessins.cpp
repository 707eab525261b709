/*
 * Draws the tanker placards and the packaging pictograms with a QPainter, from SVG symbols
 * recoloured at draw time, so the same code serves screens and printing. A name such as
 * "dessin:placard/<key>" or "dessin:pictogramme/<key>[/<letter>]" is looked up by peindre in one
 * of two tables of drawing functions, each built once. dessiner wraps peindre around a transparent
 * pixmap. Placards are diamonds built by etiquette from a background function plus a symbol.
 * Pictograms are orange squares from carreOrange with a centred symbol. placard and pictogramme
 * build the names that peindre parses.
 */
#include "dessins.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <functional>
#include <map>

namespace veskar::dessins {

namespace {

const QColor vert(64, 176, 80);
const QColor rouge(255, 0, 0);
const QColor bleu(48, 112, 255);
const QColor jaune(255, 255, 0);
const QColor jaunePale(255, 255, 80);
const QColor orange(255, 128, 0);
const QColor noir(Qt::black);
const QColor blanc(Qt::white);

// A symbol drawing, recoloured: every symbol is drawn in one colour, #000000.
void symbole(QPainter& p, const char* nom, const QRectF& boite, const QColor& couleur) {
    // The symbol file is read from the Qt resources on every call. A file that won't open draws
    // nothing and reports no error, so a misspelt symbol name only shows as an empty label.
    QFile f(QStringLiteral(":/pictures/symbols/%1.svg").arg(QLatin1String(nom)));
    if (!f.open(QIODevice::ReadOnly)) return;
    QByteArray svg = f.readAll();
    // Every "#000000" in the file's text becomes the colour's "#rrggbb" name, so drawing in black
    // leaves the SVG unchanged; any other colour in the file stays as it is.
    svg.replace("#000000", couleur.name().toLatin1());
    QSvgRenderer r(svg);
    r.render(&p, boite);
}

// The area of a symbol in the upper half of a label.
QRectF hautDuLosange(const QRectF& r, qreal taille = 0.36, qreal haut = 0.14) {
    // The box is square and sized from the label's width only. For a 100-pixel label with the
    // defaults it is 36 pixels wide, centred horizontally, with its top 14% of the height below
    // the label's top.
    const qreal s = r.width() * taille;
    return {r.center().x() - s / 2, r.top() + r.height() * haut, s, s};
}

QPainterPath losange(const QRectF& r, qreal retrait = 0) {
    // The inset is a fraction of the width, applied to all four points: width 100 and retrait 0.05
    // put the tip 5 pixels below the top and the side corners 5 pixels in.
    const qreal d = r.width() * retrait;
    QPainterPath chemin;
    chemin.moveTo(r.center().x(), r.top() + d);
    chemin.lineTo(r.right() - d, r.center().y());
    chemin.lineTo(r.center().x(), r.bottom() - d);
    chemin.lineTo(r.left() + d, r.center().y());
    chemin.closeSubpath();
    return chemin;
}

QRectF moitieHaute(const QRectF& r) { return {r.left(), r.top(), r.width(), r.height() / 2}; }
QRectF moitieBasse(const QRectF& r) { return {r.left(), r.center().y(), r.width(), r.height() / 2}; }

// Seven vertical stripes across a box, equal to the gaps between them.
void bandes(QPainter& p, const QRectF& zone, const QRectF& r, const QColor& couleur) {
    // Seven stripes and six equal gaps take 13 steps, with 0.75 of a step left at each side: 0.75
    // + 13 + 0.75 = 14.5. Stripe i starts at 0.75 + 2i steps, so the last (i = 6) ends at 13.75.
    // The stripes' horizontal place comes from r and their height from zone, which lets g90 stripe
    // only the top half.
    const qreal pas = r.width() / 14.5;
    for (int i = 0; i < 7; ++i)
        p.fillRect(QRectF(r.left() + pas * (0.75 + 2 * i), zone.top(), pas, zone.height()), couleur);
}

using Fond = std::function<void(QPainter&, const QRectF&)>;

// A Fond paints its whole box; etiquette clips it to the diamond, so a fill need not follow the
// label's shape.
Fond uni(const QColor& c) {
    return [c](QPainter& p, const QRectF& r) { p.fillRect(r, c); };
}

Fond moities(const QColor& haut, const QColor& bas) {
    return [haut, bas](QPainter& p, const QRectF& r) {
        p.fillRect(moitieHaute(r), haut);
        p.fillRect(moitieBasse(r), bas);
    };
}

// A hazard label: a square on its corner, filled, with a thin black line inside its edge.
void etiquette(QPainter& p, const QRectF& r, const Fond& fond, const QColor& ligneBasse = noir) {
    p.save();
    // The clip keeps the square fill inside the diamond; save and restore confine this clip and
    // the pen changes to this one label.
    p.setClipPath(losange(r));
    fond(p, r);
    // The pen grows with the label but never falls under one pixel: a 50-pixel label gives 0.6,
    // raised to 1.
    const qreal trait = std::max(1.0, r.width() * 0.012);
    p.setPen(QPen(noir, trait));
    p.setBrush(Qt::NoBrush);
    p.drawPath(losange(r, 0.05));
    // Only a lower-half colour other than black is redrawn. The clip is narrowed to the lower half
    // and the same inner line is painted over in that colour, as g80 does in white on its black
    // lower half.
    if (ligneBasse != noir) {
        p.setClipRect(moitieBasse(r), Qt::IntersectClip);
        p.setPen(QPen(ligneBasse, trait));
        p.drawPath(losange(r, 0.05));
    }
    p.restore();
    // After restore the grey outline is no longer clipped; its half-pixel inset keeps a one-pixel
    // line within the box.
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.drawPath(losange(r.adjusted(0.5, 0.5, -0.5, -0.5)));
}

void avecSymbole(QPainter& p, const QRectF& r, const Fond& fond, const char* nom, const QColor& couleur,
                 qreal taille = 0.36, qreal haut = 0.14) {
    etiquette(p, r, fond);
    symbole(p, nom, hautDuLosange(r, taille, haut), couleur);
}

// The mark for goods carried hot: an upright white triangle, thick red border, red thermometer.
void chaud(QPainter& p, const QRectF& r) {
    // The border and the corner insets scale with the width: a 100-pixel box gives a 9-pixel pen,
    // an apex 6.3 pixels below the top, and base corners 5.4 pixels in from the sides and the
    // bottom.
    const qreal bord = r.width() * 0.09;
    QPolygonF triangle{{r.center().x(), r.top() + bord * 0.7},
                       {r.right() - bord * 0.6, r.bottom() - bord * 0.6},
                       {r.left() + bord * 0.6, r.bottom() - bord * 0.6}};
    p.setPen(QPen(rouge, bord, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(blanc);
    p.drawPolygon(triangle);
    const qreal s = r.width() * 0.46;
    symbole(p, "thermometer", QRectF(r.center().x() - s / 2, r.top() + r.height() * 0.36, s, s), rouge);
}

void radioactif(QPainter& p, const QRectF& r) {
    // The trefoil is as wide as it is high: lower and smaller, so it stays inside the label's tip.
    avecSymbole(p, r, moities(jaunePale, blanc), "trefoil", noir, 0.30, 0.16);
    // The text size follows the width, with a floor of 5 pixels: 100 wide gives 8, 40 wide gives
    // 3, raised to 5. The text band starts at 55% of the height and is 14% high.
    QFont f("Liberation Sans");
    f.setBold(true);
    f.setPixelSize(std::max(5, static_cast<int>(r.width() * 0.085)));
    p.setFont(f);
    p.setPen(noir);
    p.drawText(QRectF(r.left(), r.top() + r.height() * 0.55, r.width(), r.height() * 0.14), Qt::AlignCenter,
               QStringLiteral("RADIOACTIVE"));
}

using Dessin = std::function<void(QPainter&, const QRectF&)>;

// Two labels side by side, each as high as the picture, at its left and right edges.
Dessin paire(Dessin gauche, Dessin droite) {
    // Each half is an h-by-h square at one edge. They touch only when the box is twice as wide as
    // high, which is what largeurPlacard's 2 asks of callers.
    return [gauche, droite](QPainter& p, const QRectF& r) {
        const qreal h = r.height();
        gauche(p, QRectF(r.left(), r.top(), h, h));
        droite(p, QRectF(r.right() - h, r.top(), h, h));
    };
}

// Each label drawn square in the top-left of its picture (the odd pixel sizes stay margin).
Dessin carre(Dessin d) {
    return [d](QPainter& p, const QRectF& r) {
        // The side is the smaller dimension: a 60×50 box draws a 50-pixel label in its top-left
        // and leaves 10 pixels empty at the right.
        const qreal s = std::min(r.width(), r.height());
        d(p, QRectF(r.left(), r.top(), s, s));
    };
}

const std::map<std::string, Dessin>& placards() {
    // Built by a static initialiser on the first call; every later call returns the same table.
    static const std::map<std::string, Dessin> table = [] {
        // simple wraps a one-label placard in carre; label leaves the sizing to paire.
        auto simple = [](Fond fond, const char* nom, QColor couleur, qreal taille = 0.36) {
            return carre([=](QPainter& p, const QRectF& r) { avecSymbole(p, r, fond, nom, couleur, taille); });
        };
        auto label = [](Fond fond, const char* nom, QColor couleur) -> Dessin {
            return [=](QPainter& p, const QRectF& r) { avecSymbole(p, r, fond, nom, couleur); };
        };
        std::map<std::string, Dessin> t;
        // The two-label entries are exactly g20, g30 and gx, the keys for which largeurPlacard
        // answers 2. In each pair the two halves differ only in the symbol's colour.
        t["g20"] = paire(label(uni(vert), "gas-cylinder", blanc), label(uni(vert), "gas-cylinder", noir));
        t["g30"] = paire(label(uni(rouge), "flame", noir), label(uni(rouge), "flame", blanc));
        t["gx"] = paire(label(uni(bleu), "flame", blanc), label(uni(bleu), "flame", noir));
        t["g40"] = simple(
            [](QPainter& p, const QRectF& r) {
                p.fillRect(r, blanc);
                bandes(p, r, r, rouge);
            },
            "flame", noir);
        t["g50"] = simple(uni(jaune), "flame-over-circle", noir);
        t["g60"] = simple(uni(blanc), "biohazard", noir);
        t["g66"] = simple(uni(blanc), "skull-crossbones", noir);
        // The last argument of etiquette repaints the lower half of the inner line in white, over
        // the black lower half.
        t["g80"] = carre([](QPainter& p, const QRectF& r) {
            etiquette(p, r, moities(blanc, noir), blanc);
            symbole(p, "corrosion", hautDuLosange(r, 0.40, 0.10), noir);
        });
        t["g90"] = carre([](QPainter& p, const QRectF& r) {
            // The stripes are spaced across the full width but painted only in the top half.
            etiquette(p, r, [](QPainter& p2, const QRectF& r2) {
                p2.fillRect(r2, blanc);
                bandes(p2, moitieHaute(r2), r2, noir);
            });
        });
        t["gx333"] = simple(moities(blanc, rouge), "flame", noir);
        t["gex"] = simple(uni(orange), "exploding-bomb", noir, 0.40);
        t["gradio"] = carre(radioactif);
        t["gchaud"] = carre(chaud);
        return t;
    }();
    return table;
}

// An orange square of chemical labelling, in a one-pixel black frame and a one-pixel white margin.
QRectF carreOrange(QPainter& p, const QRectF& r) {
    // Each fill is one pixel smaller per side than the one before. A 32-pixel box leaves a
    // 28-pixel orange square, and that square is returned for placing the symbol.
    p.fillRect(r, blanc);
    p.fillRect(r.adjusted(1, 1, -1, -1), noir);
    const QRectF carre = r.adjusted(2, 2, -2, -2);
    p.fillRect(carre, QColor(255, 128, 64));
    return carre;
}

Dessin pictogramme(const char* nom, qreal taille = 0.80) {
    return [=](QPainter& p, const QRectF& r) {
        const QRectF carre = carreOrange(p, r);
        // The symbol is taille times the square's smaller side, centred: a 28-pixel square at 0.80
        // gives 22.4 pixels.
        const qreal s = std::min(carre.width(), carre.height()) * taille;
        symbole(p, nom, QRectF(carre.center().x() - s / 2, carre.center().y() - s / 2, s, s), noir);
    };
}

// The biological hazard: a yellow warning triangle, black border, black biohazard symbol.
void biologique(QPainter& p, const QRectF& r) {
    const QRectF c = carreOrange(p, r);
    // The border, the triangle's corners and the symbol scale with the orange square: a 28-pixel
    // square gives a 1.26-pixel pen and an 11.76-pixel symbol whose top sits at 40% of the
    // square's height.
    const qreal bord = c.width() * 0.045;
    QPolygonF triangle{{c.center().x(), c.top() + c.height() * 0.10},
                       {c.right() - c.width() * 0.08, c.bottom() - c.height() * 0.10},
                       {c.left() + c.width() * 0.08, c.bottom() - c.height() * 0.10}};
    p.setPen(QPen(noir, bord, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(jaune);
    p.drawPolygon(triangle);
    const qreal s = c.height() * 0.42;
    symbole(p, "biohazard", QRectF(c.center().x() - s / 2, c.top() + c.height() * 0.40, s, s), noir);
}

const std::map<std::string, Dessin>& pictogrammes() {
    // Built once, on the first call. croix draws its symbol smaller (0.74), and biologique draws
    // its own triangle instead of a single symbol.
    static const std::map<std::string, Dessin> table{
        {"flamme", pictogramme("flame")},
        {"comburant", pictogramme("flame-over-circle")},
        {"explosif", pictogramme("exploding-bomb")},
        {"croix", pictogramme("st-andrews-cross", 0.74)},
        {"corrosif", pictogramme("corrosion")},
        {"biologique", biologique},
        {"tete-de-mort", pictogramme("skull-crossbones")},
        {"environnement", pictogramme("dead-tree-fish")},
    };
    return table;
}

}  // namespace

// Only the prefix is checked; peindre still answers false for a name missing from its tables.
bool estDessin(const QString& ressource) { return ressource.startsWith(QLatin1String("dessin:")); }

std::string placard(std::string_view ecran) { return "dessin:placard/" + std::string(ecran); }

// This must agree with the paire entries in placards(); any other key draws a single square label.
int largeurPlacard(std::string_view ecran) { return ecran == "g20" || ecran == "g30" || ecran == "gx" ? 2 : 1; }

std::string pictogramme(std::string_view image, std::string_view lettre) {
    std::string nom = "dessin:pictogramme/" + std::string(image);
    if (!lettre.empty()) nom += "/" + std::string(lettre);
    return nom;
}

bool peindre(QPainter& p, const QString& ressource, const QRectF& boite) {
    // Any name that does not start with "dessin:placard/" is looked up among the pictograms,
    // whatever its prefix. The key is the text between the first and second slashes:
    // "dessin:placard/g20" gives "g20".
    const auto& table = ressource.startsWith(QLatin1String("dessin:placard/")) ? placards() : pictogrammes();
    const auto it = table.find(ressource.section('/', 1, 1).toStdString());
    // Returns before save, so an unknown name leaves the painter's state untouched.
    if (it == table.end()) return false;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Everything after the second slash is the letter: "dessin:pictogramme/croix/F+" gives "F+".
    // With no letter the text is empty and the drawing fills the whole box.
    const QString lettre = ressource.section('/', 2);
    if (lettre.isEmpty()) {
        it->second(p, boite);
        p.restore();
        return true;
    }
    // The pictogram takes an h-by-h square at the left and the letter is centred in the rest. A
    // box 40 high gives a font of max(6, 16) = 16 pixels.
    const qreal h = boite.height();
    it->second(p, QRectF(boite.topLeft(), QSizeF(h, h)));
    QFont f("Liberation Sans");
    f.setBold(true);
    f.setPixelSize(std::max(6, static_cast<int>(h * 0.42)));
    p.setFont(f);
    p.setPen(noir);
    p.drawText(QRectF(boite.left() + h, boite.top(), boite.width() - h, h), Qt::AlignCenter, lettre);
    p.restore();
    return true;
}

QPixmap dessiner(const QString& ressource, QSize taille, qreal ratio) {
    // The pixmap holds taille × ratio device pixels, and its device pixel ratio lets the painting
    // use the logical coordinates of taille. The transparent fill leaves the corners outside a
    // diamond see-through.
    QPixmap pm(taille * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // An unknown name gives a null pixmap rather than a blank one.
    if (!peindre(p, ressource, QRectF(QPointF(0, 0), QSizeF(taille)))) return {};
    return pm;
}

}  // namespace veskar::dessins
