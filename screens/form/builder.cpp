/*
 * Turns a form description into Qt widgets and draws the custom ones. `construire` walks the
 * description's controls in order and hands each to a creator chosen by its genre. It then gives
 * every widget its design name, place, font, tooltip and accessible name, raises buttons and
 * drop-down lists above the drawn shapes, and chains the tab order. One `Atelier` serves every
 * build: it keeps rendered pictures, with SVG ones held for good and composed ones in a cache
 * bounded in KiB, and it hands out shared palettes so the style's cached pictures are found again.
 * The widget classes repaint themselves: flat `Bouton` and `Liste`, pictures drawn in bands of
 * `hauteurBande` rows, and `Texte`, whose optional scroll bar is measured on show, on resize and
 * when its text changes.
 */
#include "builder.h"

#include <qdrawutil.h>

#include <QCache>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QSvgRenderer>
#include <QTextEdit>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "dessins.h"

namespace veskar::form {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Does nothing when the design gives no colour, so the role keeps the palette the widget
// inherited; system colours are resolved against the widget's current palette.
void colorer(QWidget& w, QPalette::ColorRole role, std::optional<Couleur> c) {
    if (!c) return;
    QPalette p = w.palette();
    p.setColor(role, couleur(*c, p));
    w.setPalette(p);
}

// Text always hangs from the top; Gauche and any value the switch does not list both fall through
// to left alignment.
Qt::Alignment alignementQt(Alignement a) {
    switch (a) {
        case Alignement::Centre:
            return Qt::AlignHCenter | Qt::AlignTop;
        case Alignement::Droite:
            return Qt::AlignRight | Qt::AlignTop;
        case Alignement::Gauche:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// Plain text, so a caption that looks like markup is shown as written. A transparent label never
// paints its background and lets shapes beneath show through; an opaque one without its own colour
// gets faceBouton.
QWidget* creerLabel(QWidget& parent, const Controle& c) {
    auto* l = new Texte(&parent);
    if (c.defilant) l->permettreDefilement();
    l->setTextFormat(Qt::PlainText);
    l->setText(qs(c.texte));
    l->setWordWrap(true);
    l->setAlignment(alignementQt(c.alignement));
    colorer(*l, QPalette::WindowText, c.encre);
    if (!c.transparent) {
        l->setAutoFillBackground(true);
        colorer(*l, QPalette::Window, c.fond.value_or(faceBouton));
    }
    return l;
}

// Only a button with its own background colour is drawn flat; without one, colorer changes nothing
// and the style draws the button as usual.
QWidget* creerBouton(QWidget& parent, const Controle& c, Atelier& atelier) {
    auto* b = new Bouton(qs(c.texte), atelier, &parent);
    if (c.fond) b->dessinerAPlat();
    colorer(*b, QPalette::Button, c.fond);
    colorer(*b, QPalette::ButtonText, c.encre);
    return b;
}

// The picture is rendered at the control's natural size, not at its place; BoutonImage centres it
// and its edges cut what overflows.
QWidget* creerBoutonImage(QWidget& parent, const Controle& c, Atelier& atelier) {
    const QSize naturelle(c.naturelle.width, c.naturelle.height);
    return new BoutonImage(atelier.image(qs(c.image), naturelle, parent.devicePixelRatioF()), atelier, &parent);
}

// The colour goes to both the Button and Base roles, so the flat face drawn by Liste and the
// style's field areas match.
QWidget* creerListe(QWidget& parent, const Controle& c, Atelier& atelier) {
    auto* l = new Liste(atelier, &parent);
    l->setEditable(false);
    for (const auto& e : c.elements) l->addItem(qs(e));
    // Index -1 leaves no entry shown until one is picked.
    l->setCurrentIndex(-1);
    if (c.fond) l->dessinerAPlat();
    colorer(*l, QPalette::Button, c.fond);
    colorer(*l, QPalette::Base, c.fond);
    return l;
}

// Auto-exclusive radio buttons that share a parent act as one group, so all of a window's options
// exclude each other.
QWidget* creerOption(QWidget& parent, const Controle& c) {
    auto* o = new QRadioButton(qs(c.texte), &parent);
    o->setAutoExclusive(true);
    colorer(*o, QPalette::WindowText, c.encre);
    if (c.fond) {
        o->setAutoFillBackground(true);
        colorer(*o, QPalette::Window, c.fond);
        colorer(*o, QPalette::Button, c.fond);
    }
    return o;
}

// Unlike a picture box, the picture is rendered at the size of the control's place, converted from
// twips.
QWidget* creerImage(QWidget& parent, const Controle& c, Atelier& atelier) {
    auto* l = new Image(&parent);
    const QRect r = pixels(c.place);
    l->setPixmap(atelier.image(qs(c.image), r.size(), parent.devicePixelRatioF()));
    return l;
}

// A picture box shows its picture at its natural size from the top-left of its client area,
// cut at its edges; with a border, that client area is inside a sunken two-pixel frame.
QWidget* creerBoiteImage(QWidget& parent, const Controle& c, Atelier& atelier) {
    const QSize naturelle(c.naturelle.width, c.naturelle.height);
    auto* cadre = new QFrame(&parent);
    if (c.bordure) cadre->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    auto* l = new Image(cadre);
    l->setPixmap(atelier.image(qs(c.image), naturelle, parent.devicePixelRatioF()));
    // frameWidth is 0 without a border and the frame's thickness with one, so the picture starts
    // just inside the frame and is clipped by the frame's own bounds.
    const int marge = cadre->frameWidth();
    l->setGeometry(marge, marge, naturelle.width(), naturelle.height());
    // Clicks pass through the picture to the frame beneath it.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return cadre;
}

QWidget* creerCaseACocher(QWidget& parent, const Controle& c) {
    auto* k = new QCheckBox(qs(c.texte), &parent);
    colorer(*k, QPalette::WindowText, c.encre);
    if (c.fond) {
        k->setAutoFillBackground(true);
        colorer(*k, QPalette::Window, c.fond);
    }
    return k;
}

QWidget* creerChamp(QWidget& parent, const Controle& c) {
    auto* l = new Champ(&parent);
    // Zero or a negative length leaves QLineEdit's own maximum in place.
    if (c.longueurMax > 0) l->setMaxLength(c.longueurMax);
    colorer(*l, QPalette::Base, c.fond);
    colorer(*l, QPalette::Text, c.encre);
    return l;
}

// Lines of any length, wrapped at the list's width, each an item a screen reader reads out.
QWidget* creerBoiteListe(QWidget& parent, const Controle& c) {
    auto* l = new QListWidget(&parent);
    l->setWordWrap(true);
    l->setTextElideMode(Qt::ElideNone);
    l->setResizeMode(QListView::Adjust);
    // Lines wrap at the list's width, so no horizontal bar is ever needed; Adjust lays the items
    // out again when the list is resized.
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    l->setAlternatingRowColors(true);
    l->setSpacing(2);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    // Wrapping lays each line out; a thousand lines take 20 ms at once. In batches, the first lines
    // are on view at once and the rest follow between key presses.
    l->setLayoutMode(QListView::Batched);
    l->setBatchSize(50);
    for (const auto& e : c.elements) l->addItem(qs(e));
    colorer(*l, QPalette::Base, c.fond);
    colorer(*l, QPalette::Text, c.encre);
    return l;
}

QWidget* creerZoneDeTexte(QWidget& parent, const Controle& c) {
    auto* t = new QTextEdit(&parent);
    t->setReadOnly(true);
    // Read with the keyboard's arrows, left with Tab like any other control.
    t->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Without this, Tab inside a text edit would insert nothing (it is read-only) yet still stay
    // trapped in the box.
    t->setTabChangesFocus(true);
    // Its text is longer than its box: with the bar from the start, the text is laid out once,
    // not again at a narrower width when the bar appears (0.47 ms instead of 0.85 ms for the sources).
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    colorer(*t, QPalette::Base, c.fond);
    colorer(*t, QPalette::Text, c.encre);
    return t;
}

}  // namespace

// Linear search with QPalette equality; an unseen colour set is appended, so the list grows by one
// per distinct set and is never emptied. The copy returned shares its data with the stored
// palette, but takes its current colour group from p, because the state drawn belongs to the
// caller's widget.
QPalette paletteParmi(QList<QPalette>& communes, const QPalette& p) {
    auto it = std::find(communes.cbegin(), communes.cend(), p);
    if (it == communes.cend()) {
        communes.append(p);
        it = communes.cend() - 1;
    }
    QPalette commune = *it;
    commune.setCurrentColorGroup(p.currentColorGroup());
    return commune;
}

QPalette Atelier::palette(const QPalette& p) { return paletteParmi(palettes_, p); }

// Only scroll bars are redirected; the option is copied so the caller's palette is left untouched,
// and every other complex control goes to Fusion as given.
void StyleCommun::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* option, QPainter* p,
                                     const QWidget* w) const {
    if (const auto* barre = qstyleoption_cast<const QStyleOptionSlider*>(option); barre && cc == CC_ScrollBar) {
        QStyleOptionSlider commune(*barre);
        commune.palette = paletteParmi(palettes_, barre->palette);
        QProxyStyle::drawComplexControl(cc, &commune, p, w);
        return;
    }
    QProxyStyle::drawComplexControl(cc, option, p, w);
}

// Bands are measured in device rows: at ratio 2 and hauteurBande 64 a band is 128 rows, so a
// 300-row image is drawn as 128, 128 and 44 rows, each placed at its logical offset, row divided
// by ratio.
void dessinerEnBandes(QPainter& p, QPointF coin, const QPixmap& image) {
    const qreal ratio = image.devicePixelRatio();
    const int bande = static_cast<int>(hauteurBande * ratio);
    for (int haut = 0; haut < image.height(); haut += bande) {
        const int h = std::min(bande, image.height() - haut);
        p.drawPixmap(QRectF(coin.x(), coin.y() + haut / ratio, image.width() / ratio, h / ratio), image,
                     QRectF(0, haut, image.width(), h));
    }
}

// Rounds to the nearest pixel: at 15 twips a pixel, 1440 twips give 96 pixels, 22 give 1 and 23
// give 2 (1.53).
int px(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(twipsParPixel))); }

QRect pixels(const Rect& r) { return {px(r.left), px(r.top), px(r.width), px(r.height)}; }

// A colour with the top bit set names a system colour by its low byte and maps onto a role of the
// given palette, with any unlisted index taken as the button face. Any other value is read as red
// in the low byte, then green, then blue, so 0x0000FF00 is pure green.
QColor couleur(Couleur c, const QPalette& palette) {
    if (c & 0x80000000u) {
        switch (c & 0xFFu) {
            case 4:
                return palette.color(QPalette::Window);  // menu
            case 5:
                return palette.color(QPalette::Base);  // window
            case 8:
                return palette.color(QPalette::WindowText);  // window text
            case 13:
                return palette.color(QPalette::Highlight);  // highlight
            case 14:
                return palette.color(QPalette::HighlightedText);
            case 18:
                return palette.color(QPalette::ButtonText);  // button text
            default:
                return palette.color(QPalette::Button);  // button face
        }
    }
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The size is set in fractional points, so sizes such as 8.25 are kept.
QFont police(const Police& p) {
    QFont f(qs(p.famille));
    f.setPointSizeF(p.points);
    f.setBold(p.gras);
    f.setItalic(p.italique);
    return f;
}

// Each substitution list is tried in order when the named family is absent from the system.
void preparerPolices() {
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif"});
    // The design's bitmap sans is narrower than Arial; a narrow face keeps its texts on their lines.
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans Narrow", "Liberation Sans", "DejaVu Sans"});
}

// The thread only forces the font database to load. A std::thread still joinable when destroyed
// ends the program, hence the join in the destructor.
Atelier::Atelier() : polices_([] { QFontDatabase::families(); }) {}

Atelier::~Atelier() { polices_.join(); }

// Composed resources go to dessins. Anything else is read as SVG into a transparent pixmap of
// taille × ratio device pixels marked with that ratio: 32×32 at ratio 1.5 gives 48×48 device
// pixels that lay out as 32×32.
QPixmap rendreImage(const QString& ressource, QSize taille, qreal ratio) {
    if (dessins::estDessin(ressource)) return dessins::dessiner(ressource, taille, ratio);
    QPixmap pm(taille * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QSvgRenderer svg(ressource);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(taille)));
    return pm;
}

QPixmap Atelier::image(const QString& ressource, QSize taille, qreal ratio) {
    // The key holds size and ratio, so one picture at another size or on a screen of another
    // density is a separate entry.
    const QString cle =
        QStringLiteral("%1|%2x%3|%4").arg(ressource).arg(taille.width()).arg(taille.height()).arg(ratio);
    const bool compose = dessins::estDessin(ressource);
    if (compose) {
        if (const QPixmap* pm = composes_.object(cle)) return *pm;
    } else if (const auto it = svg_.constFind(cle); it != svg_.constEnd()) {
        return *it;
    }
    // Only reached on a miss in the store that fits the resource.
    const QPixmap pm = rendreImage(ressource, taille, ratio);
    if (compose)
        composes_.insert(cle, new QPixmap(pm), std::max(1, pm.width() * pm.height() * pm.depth() / 8 / 1024));
    else
        svg_.insert(cle, pm);
    return pm;
}

// The window's size is fixed to the description's client area, so a layout never resizes it.
void construire(QWidget& fenetre, const Form& d, Atelier& atelier) {
    fenetre.setAutoFillBackground(true);
    colorer(fenetre, QPalette::Window, d.fond);
    fenetre.setFixedSize(px(d.client.width), px(d.client.height));
    for (const Controle& c : d.controles) {
        QWidget* w = nullptr;
        switch (c.genre) {
            case Genre::Label:
                w = creerLabel(fenetre, c);
                break;
            case Genre::Bouton:
                w = creerBouton(fenetre, c, atelier);
                break;
            case Genre::BoutonImage:
                w = creerBoutonImage(fenetre, c, atelier);
                break;
            case Genre::Liste:
                w = creerListe(fenetre, c, atelier);
                break;
            case Genre::Option:
                w = creerOption(fenetre, c);
                break;
            case Genre::Rectangle:
                w = new Rectangle(&fenetre, c);
                break;
            case Genre::Trait:
                w = new Trait(&fenetre, c);
                break;
            case Genre::Image:
                w = creerImage(fenetre, c, atelier);
                break;
            case Genre::BoiteImage:
                w = creerBoiteImage(fenetre, c, atelier);
                break;
            case Genre::CaseACocher:
                w = creerCaseACocher(fenetre, c);
                break;
            case Genre::Champ:
                w = creerChamp(fenetre, c);
                break;
            case Genre::BoiteListe:
                w = creerBoiteListe(fenetre, c);
                break;
            case Genre::ZoneDeTexte:
                w = creerZoneDeTexte(fenetre, c);
                break;
        }
        w->setObjectName(qs(c.nom));
        // A Trait sets its own geometry from its two end points in its constructor, so the
        // control's place is not applied to it.
        if (c.genre != Genre::Trait) w->setGeometry(pixels(c.place));
        // A control without a font of its own gets a default-constructed Police.
        w->setFont(police(c.police.value_or(Police{})));
        if (!c.bulle.empty()) w->setToolTip(qs(c.bulle));
        // A screen reader reads a captioned control by its caption, as Qt does when no name is
        // set, and a picture or a list by its meaning; the tooltip is read as a description.
        const bool legende = c.genre == Genre::Label || c.genre == Genre::Bouton || c.genre == Genre::Option;
        // The description is preferred over the tooltip as the name read out; captioned controls
        // keep the name Qt derives from their caption.
        const std::string& nomLu = !c.description.empty() ? c.description : c.bulle;
        if (!legende && !nomLu.empty()) w->setAccessibleName(qs(nomLu));
        if (!c.bulle.empty()) w->setAccessibleDescription(qs(c.bulle));
    }
    // Windowed controls always stand in front of the drawn ones, as in the design.
    for (QWidget* w : fenetre.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)) w->raise();
    // Each setTabOrder call puts w right after the one before, chaining the names in order; a name
    // with no control stops the program inside controle, and a single name changes nothing.
    if (!d.ordreTab.empty()) {
        QWidget* precedent = nullptr;
        for (const auto& nom : d.ordreTab) {
            QWidget* w = controle(fenetre, nom);
            if (precedent) QWidget::setTabOrder(precedent, w);
            precedent = w;
        }
    }
}

namespace {

// The focus of a control drawn flat: a dotted frame in its text colour, as on the design's
// graphical buttons, shown as the style shows focus, once the keyboard has moved it.
void dessinerFocusAPlat(QPainter& p, const QStyleOption& option, const QRect& r) {
    // Both flags are needed: focus given by a mouse click draws no frame, only focus moved by the
    // keyboard does.
    if (!(option.state & QStyle::State_HasFocus) || !(option.state & QStyle::State_KeyboardFocusChange)) return;
    p.save();
    p.setPen(QPen(option.palette.color(QPalette::ButtonText), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen covers one pixel past the right and bottom edges, so the rectangle is shrunk
    // by one to stay inside r.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

// A solid arrow pointing down, centred in the box.
void dessinerFleche(QPainter& p, const QRect& boite, const QColor& couleur) {
    // Half-width example: a 16-pixel box gives demi 5, a triangle 10 pixels wide and 5 high whose
    // top edge sits 2 pixels above the centre; very narrow boxes keep demi at 2.
    const int demi = std::max(2, (boite.width() - 6) / 2);
    const QPoint haut(boite.center().x() - demi, boite.center().y() - demi / 2);
    const QPoint points[] = {haut, haut + QPoint(2 * demi, 0), haut + QPoint(demi, demi)};
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(couleur);
    p.drawPolygon(points, 3);
    p.restore();
}

}  // namespace

// The name is read as UTF-8, and only direct children are searched, so a control nested in a frame
// is not found; qFatal stops the program in every build.
QWidget* controle(const QWidget& fenetre, std::string_view nom) {
    const QString q = QString::fromUtf8(nom.data(), static_cast<qsizetype>(nom.size()));
    auto* w = fenetre.findChild<QWidget*>(q, Qt::FindDirectChildrenOnly);
    if (!w) qFatal("%s has no control named \"%s\"", qPrintable(fenetre.objectName()), qPrintable(q));
    return w;
}

Bouton::Bouton(const QString& texte, Atelier& atelier, QWidget* parent)
    : QPushButton(texte, parent), atelier_(atelier) {}

// The style draws the frame and face with the text removed; the caption is then drawn here with
// word wrap, which the style's own button text lacks.
void Bouton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = atelier_.palette(option.palette);
    const QString texte = option.text;
    option.text.clear();
    const bool enfonce = isDown() || isChecked();
    // Flat: the face in exactly the button's colour inside a raised edge, sunken while pressed.
    if (aPlat_)
        qDrawWinButton(&p, rect(), option.palette, enfonce, &option.palette.button());
    else
        p.drawControl(QStyle::CE_PushButton, option);
    QRect zone = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // A flat button shifts its caption one pixel while sunken, pressed or checked, to match
    // qDrawWinButton; a styled one shifts only while pressed, by the style's own offsets.
    if (aPlat_ && enfonce)
        zone.translate(1, 1);
    else if (isDown())
        zone.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    p.drawItemText(zone, Qt::AlignCenter | Qt::TextWordWrap, option.palette, isEnabled(), texte, QPalette::ButtonText);
    // The focus frame sits 4 pixels inside the edge, clear of the raised border.
    if (aPlat_) dessinerFocusAPlat(p, option, rect().adjusted(4, 4, -4, -4));
}

BoutonImage::BoutonImage(QPixmap image, Atelier& atelier, QWidget* parent)
    : QPushButton(parent), image_(std::move(image)), atelier_(atelier) {}

// The bevel is drawn once per band of hauteurBande rows through a clip rectangle, then the picture
// is centred; a picture larger than the button gets negative offsets and is cut by its edges.
void BoutonImage::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = atelier_.palette(option.palette);
    for (int haut = 0; haut < height(); haut += hauteurBande) {
        p.setClipRect(QRect(0, haut, width(), hauteurBande));
        p.drawControl(QStyle::CE_PushButtonBevel, option);
    }
    p.setClipping(false);
    const QSizeF taille = image_.deviceIndependentSize();
    dessinerEnBandes(p, QPointF((width() - taille.width()) / 2, (height() - taille.height()) / 2), image_);
    // Unlike the flat controls, this button shows its focus frame however the focus arrived.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// The pixmap is drawn unscaled from the top-left of the contents, ignoring the label's alignment
// and scaling settings.
void Image::paintEvent(QPaintEvent*) {
    QPainter p(this);
    dessinerEnBandes(p, contentsRect().topLeft(), pixmap());
}

// The line edit handles the key first, so returnPressed is still emitted; accepting it afterwards
// keeps the event from reaching the window's default button.
void Champ::keyPressEvent(QKeyEvent* e) {
    QLineEdit::keyPressEvent(e);
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) e->accept();
}

Liste::Liste(Atelier& atelier, QWidget* parent) : QComboBox(parent), atelier_(atelier) {}

void Liste::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    p.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.palette = atelier_.palette(option.palette);
    // State_On is the style's flag for an open popup, and it sinks the arrow button by one pixel.
    if (aPlat_) {
        // Flat: a sunken field in exactly the list's colour and, at its right, a button of the
        // same colour whose arrow sinks while the list is open.
        const QBrush& fond = option.palette.button();
        qDrawWinPanel(&p, rect(), option.palette, true, &fond);
        const QRect dedans = rect().adjusted(2, 2, -2, -2);
        // The arrow button is as wide as a scroll bar plus 2 but never over half the inside: with
        // 100 pixels inside and a 16-pixel bar it is 18 wide.
        const int largeur =
            std::min(dedans.width() / 2, style()->pixelMetric(QStyle::PM_ScrollBarExtent, &option, this) + 2);
        const QRect bouton(dedans.right() + 1 - largeur, dedans.top(), largeur, dedans.height());
        const bool ouverte = option.state & QStyle::State_On;
        qDrawWinButton(&p, bouton, option.palette, ouverte, &fond);
        const int decalage = ouverte ? 1 : 0;
        dessinerFleche(p, bouton.translated(decalage, decalage), option.palette.color(QPalette::ButtonText));
        const QRect champ(dedans.topLeft(), QPoint(bouton.left() - 1, dedans.bottom()));
        dessinerFocusAPlat(p, option, champ.adjusted(1, 1, -1, -1));
    } else {
        p.drawComplexControl(QStyle::CC_ComboBox, option);
    }
    // The current entry's text is drawn the same way in both modes, over the field.
    p.drawControl(QStyle::CE_ComboBoxLabel, option);
}

Texte::Texte(QWidget* parent) : QLabel(parent) {}

// Calling it twice adds no second bar. The bar stays hidden until mesurer finds the text too long,
// never takes focus itself, and repaints the label on each move.
void Texte::permettreDefilement() {
    if (barre_) return;
    barre_ = new QScrollBar(Qt::Vertical, this);
    barre_->hide();
    barre_->setFocusPolicy(Qt::NoFocus);
    connect(barre_, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

// The contains check skips the regular expression for ordinary texts. Each run of 20 or more
// spaces becomes one line break, so "A", 68 spaces and "B" show as two lines, while a run of 7
// stays as it is; text() itself is not changed.
QString Texte::texteAffiche() const {
    QString t = text();
    if (!t.contains(QString(espacesALaLigne, u' '))) return t;
    static const QRegularExpression suite(QStringLiteral(" {%1,}").arg(espacesALaLigne));
    return t.replace(suite, QStringLiteral("\n"));
}

// visualAlignment swaps left and right in a right-to-left layout, matching how QLabel places its
// own text.
int Texte::drapeaux() const {
    return static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())) |
           (wordWrap() ? Qt::TextWordWrap : 0);
}

QRect Texte::zoneTexte() const {
    QRect zone = contentsRect();
    // The text keeps a few pixels from the bar.
    if (barre_ && !barre_->isHidden()) zone.setRight(barre_->geometry().left() - 4);
    return zone;
}

// mesure_ records the text measured, so paintEvent can tell when it changes. A text that fits its
// box at full width hides the bar, goes back to the top and gives up focus, since there is nothing
// to scroll.
void Texte::mesurer() {
    if (!barre_) return;
    mesure_ = text();
    const QString t = texteAffiche();
    const QRect zone = contentsRect();
    const auto hauteur = [&](int largeur) {
        return fontMetrics().boundingRect(QRect(0, 0, largeur, QWIDGETSIZE_MAX), drapeaux(), t).height();
    };
    if (hauteur(zone.width()) <= zone.height()) {
        barre_->hide();
        barre_->setValue(0);
        setFocusPolicy(Qt::NoFocus);
        return;
    }
    const int largeurBarre = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, barre_);
    barre_->setGeometry(zone.right() + 1 - largeurBarre, zone.top(), largeurBarre, zone.height());
    barre_->show();
    const int ligne = fontMetrics().lineSpacing();
    // The range is measured at the narrower width left beside the bar, where wrapping may add
    // lines. A 500-pixel text in a 200-pixel box with 16-pixel lines scrolls over 0 to 300, with
    // pages of 184.
    barre_->setRange(0, std::max(0, hauteur(zoneTexte().width()) - zone.height()));
    barre_->setSingleStep(ligne);
    // A page keeps its last line in view.
    barre_->setPageStep(std::max(ligne, zone.height() - ligne));
    // Strong focus lets Tab and clicks reach the label, so the keys in keyPressEvent can move the
    // bar.
    setFocusPolicy(Qt::StrongFocus);
}

void Texte::paintEvent(QPaintEvent* e) {
    // The scroll bar follows a text written while the label is on view.
    if (barre_ && text() != mesure_)
        QMetaObject::invokeMethod(
            this,
            [this] {
                mesurer();
                update();
            },
            Qt::QueuedConnection);
    const bool defile = barre_ && !barre_->isHidden();
    const QString t = texteAffiche();
    // With no bar and no run of spaces to break, QLabel draws the text itself.
    if (!defile && t == text()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    const QRect zone = zoneTexte();
    QRect texte = zone;
    if (defile) {
        p.setClipRect(zone);
        // The text's rectangle starts above the visible zone by the bar's value and is tall enough
        // for the whole text; the clip keeps it inside the zone, so at value 120 the first 120
        // pixels of text are hidden.
        texte.setTop(zone.top() - barre_->value());
        texte.setHeight(zone.height() + barre_->maximum());
    }
    style()->drawItemText(&p, texte, drapeaux(), palette(), isEnabled(), t, foregroundRole());
    if (defile && hasFocus()) {
        p.setClipping(false);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = zone;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

// A label's size and text may have changed while hidden, so the bar is measured again each time it
// is shown, as on each resize.
void Texte::showEvent(QShowEvent* e) {
    QLabel::showEvent(e);
    mesurer();
}

void Texte::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    mesurer();
}

// The bar takes the wheel even when the pointer is over the text; without a bar the label passes
// it on.
void Texte::wheelEvent(QWheelEvent* e) {
    if (barre_ && !barre_->isHidden())
        QCoreApplication::sendEvent(barre_, e);
    else
        QLabel::wheelEvent(e);
}

// Only the six keys without modifiers move the bar; any other key, or any key while the bar is
// hidden, goes to QLabel.
void Texte::keyPressEvent(QKeyEvent* e) {
    if (barre_ && !barre_->isHidden()) {
        using Glisser = QAbstractSlider;
        const std::pair<int, Glisser::SliderAction> touches[] = {
            {Qt::Key_Up, Glisser::SliderSingleStepSub},   {Qt::Key_Down, Glisser::SliderSingleStepAdd},
            {Qt::Key_PageUp, Glisser::SliderPageStepSub}, {Qt::Key_PageDown, Glisser::SliderPageStepAdd},
            {Qt::Key_Home, Glisser::SliderToMinimum},     {Qt::Key_End, Glisser::SliderToMaximum},
        };
        for (const auto& [touche, action] : touches)
            if (e->key() == touche && e->modifiers() == Qt::NoModifier) {
                barre_->triggerAction(action);
                return;
            }
    }
    QLabel::keyPressEvent(e);
}

// Colours are resolved once against the parent's palette at construction; a later palette change
// does not reach them.
Rectangle::Rectangle(QWidget* parent, const Controle& c)
    : QWidget(parent),
      bordure_(couleur(c.couleurBordure, parent->palette())),
      epaisseur_(c.epaisseur),
      inverse_(c.modeInverse) {
    if (c.remplissage) remplissage_ = couleur(*c.remplissage, parent->palette());
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Rectangle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Merge-pen-not: the pen combined with the inverse of what lies beneath.
    if (inverse_) p.setCompositionMode(QPainter::RasterOp_SourceOrNotDestination);
    const QRect r = rect();
    // The border lies inside the box; the fill inside the border.
    const int e = std::max(1, epaisseur_);
    if (remplissage_) p.fillRect(r.adjusted(e, e, -e, -e), *remplissage_);
    p.fillRect(QRect(r.left(), r.top(), r.width(), e), bordure_);
    p.fillRect(QRect(r.left(), r.bottom() - e + 1, r.width(), e), bordure_);
    p.fillRect(QRect(r.left(), r.top(), e, r.height()), bordure_);
    p.fillRect(QRect(r.right() - e + 1, r.top(), e, r.height()), bordure_);
}

// Thickness below 1 is raised to 1. Both end points are converted to pixels and boxed, and the box
// is widened by the thickness, so a horizontal line, whose box is one row high, gets room for all
// its rows; the line is then stored relative to the box.
Trait::Trait(QWidget* parent, const Controle& c)
    : QWidget(parent), couleur_(couleur(c.couleurBordure, parent->palette())), epaisseur_(std::max(1, c.epaisseur)) {
    const QPoint a(px(c.x1), px(c.y1)), b(px(c.x2), px(c.y2));
    const QRect boite = QRect(a, b).normalized().adjusted(0, 0, epaisseur_, epaisseur_);
    setGeometry(boite);
    ligne_ = QLineF(a - boite.topLeft(), b - boite.topLeft());
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Trait::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A line of width n covers n pixel rows (or columns) from its own coordinate on.
    const QPointF decalage(epaisseur_ / 2.0, epaisseur_ / 2.0);
    p.setPen(QPen(couleur_, epaisseur_, Qt::SolidLine, Qt::FlatCap));
    // At thickness 3 the offset is 1.5, so the pen, centred on the shifted line, covers rows 0 to
    // 2 of the stored coordinate.
    p.drawLine(QLineF(ligne_.p1() + decalage, ligne_.p2() + decalage));
}

}  // namespace veskar::form
