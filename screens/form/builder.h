#pragma once
// Turns a screen's description into Qt widgets: 15 twips a pixel, design colours and fonts,
// objectName = the control's design name.
#include <QCache>
#include <QColor>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <thread>

#include "form.h"

class QPainter;
class QScrollBar;

namespace veskar::form {

int px(int twips);
QRect pixels(const Rect& r);
QColor couleur(Couleur c, const QPalette& palette);
QFont police(const Police& p);

// Maps the design's font names onto the fonts the system has (metric-compatible ones first).
void preparerPolices();

// A picture of pictures/ drawn at exactly this size in logical pixels, crisp on any screen.
QPixmap rendreImage(const QString& ressource, QSize taille, qreal ratio);

// What building screens keeps from one screen to the next: the pictures drawn, the shared
// palettes, and the reading of the system's list of fonts. One per application, made once the
// QApplication exists and destroyed before it: its destructor waits for the reading.
class Atelier {
public:
    Atelier();
    ~Atelier();
    Atelier(const Atelier&) = delete;
    Atelier& operator=(const Atelier&) = delete;

    // rendreImage, kept. Screens are rebuilt at every opening. Our few SVG pictures take up to
    // 3 ms to draw (the start screen's scene) and 0.5 MiB together: they are all kept. The
    // placards and pictograms composed from symbols take 0.1 to 0.2 ms each but 3 MiB together:
    // the last ones drawn are kept, within 1 MiB (the thirteen placards of the chooser take 0.8 MiB).
    QPixmap image(const QString& ressource, QSize taille, qreal ratio);

    // The style draws a button or a list once per size, state and palette, and caches the
    // picture under the palette's cache key. Setting a widget's palette always makes a new key,
    // so every rebuilt screen would add pictures to the cache at each opening. Widgets drawn
    // through one shared palette per colour set find their pictures again.
    QPalette palette(const QPalette& p);

private:
    // Reading the system's list of fonts takes about 5 ms; it is read on another thread while
    // the first screen's pictures are drawn. The font database is thread-safe: the first font
    // used waits for the list.
    std::thread polices_;
    QHash<QString, QPixmap> svg_;
    QCache<QString, QPixmap> composes_{1024};  // KiB
    QList<QPalette> palettes_;                 // few colour sets exist: those of the descriptions, over the system's
};

// The palette of `communes` equal to `p`, added when there is none yet: widgets drawn through it
// share its cache key. Few colour sets exist, those of the descriptions over the system's palette.
QPalette paletteParmi(QList<QPalette>& communes, const QPalette& p);

// The application's style: Fusion, drawing scroll bars through one shared palette per colour set.
// Every screen opened has palettes of its own, and the style keeps its pictures of a scroll bar
// under the palette's key: each opening of a screen with a scroll bar added 2.4 KiB to the pixmap
// cache, up to its limit.
class StyleCommun : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* option, QPainter* p,
                            const QWidget* w = nullptr) const override;

private:
    mutable QList<QPalette> palettes_;
};

// Sets the window's background and creates every control as a child, in order.
void construire(QWidget& fenetre, const Form& description, Atelier& atelier);

// The window's own control of this name. A name that matches none is a fault of the program:
// it stops there with both names, in every build, rather than go on with no control.
QWidget* controle(const QWidget& fenetre, std::string_view nom);

// Qt hands the drawing of a picture of 96 lines or more to its thread pool. For pictures this
// small, handing over and waiting cost more than the drawing: the screen of eight pictogram
// buttons took 1.8 ms to open (1 ms of it on this thread), and takes 0.4 ms with its pictures
// drawn in bands short enough to be drawn at once.
inline constexpr int hauteurBande = 64;
void dessinerEnBandes(QPainter& p, QPointF coin, const QPixmap& image);

// A push button whose caption wraps onto further lines when it is wider than the button,
// as the design's buttons do. One with a colour of its own is drawn flat in exactly that colour,
// as the design's graphical buttons are: the style's gradient would make it paler.
class Bouton : public QPushButton {
public:
    Bouton(const QString& texte, Atelier& atelier, QWidget* parent);
    void dessinerAPlat() { aPlat_ = true; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Atelier& atelier_;
    bool aPlat_ = false;
};

// A push button that shows a picture centred on its face, cut by its edges.
class BoutonImage : public QPushButton {
public:
    BoutonImage(QPixmap image, Atelier& atelier, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap image_;
    Atelier& atelier_;
};

// A picture, drawn from the top-left corner of the label in bands.
class Image : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override;
};

// A drop-down list, drawn through the shared palettes; one with a colour of its own is drawn
// flat in exactly that colour, so that the plate's lists are the plate's orange.
class Liste : public QComboBox {
public:
    Liste(Atelier& atelier, QWidget* parent);
    void dessinerAPlat() { aPlat_ = true; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Atelier& atelier_;
    bool aPlat_ = false;
};

// A one-line text field. Enter belongs to it (its returnPressed) and does not also press the
// screen's default button.
class Champ : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// The design started a text on a new line by joining it to the one before with a run of spaces
// wide enough to fill that line (68 and 82 spaces on the about screen). The fonts here have
// narrower spaces, so a run this long is drawn as a line break. No other text has a run a third
// as long (the sheets have one of 7).
inline constexpr int espacesALaLigne = 20;

// A label of the design. Its text is drawn as a label draws it, but for a run of spaces that
// starts a new line; a label allowed to scroll shows a text longer than its box under a scroll
// bar at its right edge, moved by the wheel and, once it has the focus, by the arrow, page,
// Home and End keys.
class Texte : public QLabel {
public:
    explicit Texte(QWidget* parent);
    void permettreDefilement();

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    QString texteAffiche() const;
    int drapeaux() const;
    QRect zoneTexte() const;
    void mesurer();

    QScrollBar* barre_ = nullptr;  // shown only while the text is longer than the label
    QString mesure_;               // the text the scroll bar was last set for
};

// A rectangle of the design: border of a given width inside its box, optional solid fill.
class Rectangle : public QWidget {
public:
    Rectangle(QWidget* parent, const Controle& c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor bordure_;
    std::optional<QColor> remplissage_;
    int epaisseur_;
    bool inverse_;
};

// A straight line between two points of the window.
class Trait : public QWidget {
public:
    Trait(QWidget* parent, const Controle& c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLineF ligne_;
    QColor couleur_;
    int epaisseur_;
};

}  // namespace veskar::form
