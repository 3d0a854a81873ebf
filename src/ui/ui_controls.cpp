// Controls: building, values, attributes, and the events the widgets raise.
#include "ui/ui_internal.h"
#include "ui/ui_qt.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabWidget>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

namespace ui_detail {

namespace {

// The text a number field shows for a value, as a spin box writes it: in the
// field's language, without group separators.
QString numberText(const QLocale& locale, double v, int decimals) {
    // QLocale groups thousands by default, and a spin box leaves that grouping out. With two
    // decimals a German locale writes 1234.5 as "1.234,50"; removing the separator leaves
    // "1234,50".
    QString t = locale.toString(v, 'f', decimals);
    t.remove(locale.groupSeparator());
    return t;
}

}  // namespace

}  // namespace ui_detail

UiNumberView::UiNumberView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    // Paints every pixel of its rectangle: a new value repaints the field
    // alone (drawn by its panel's layer of live fields, or by itself), not
    // the page behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    joinArea(this);
}

// Text given this way has no known number behind it, so the remembered one is dropped. An equal
// text ends here without a repaint; a new one only invalidates the glyph layout, which drawFace
// makes again when it next paints.
void UiNumberView::setText(const QString& text) {
    gezeigt_.reset();
    if (text == text_) return;
    text_ = text;
    textBereit_ = false;
    faceChanged(this);
}

// Compares the exact value, not the written text: 1.001 and 1.004 differ here even at two
// decimals. setText then finds the same "1.00" and still saves the repaint.
bool UiNumberView::zeigt(double value, int decimals) const {
    return gezeigt_ && gezeigt_->wert == value && gezeigt_->stellen == decimals;
}

void UiNumberView::setNumber(const QString& text, double value, int decimals) {
    setText(text);
    // Has to follow setText, which clears the remembered number; set before it, the number would
    // be lost and zeigt would answer false at each refresh.
    gezeigt_ = Gezeigt{value, decimals};
}

// Alignment only moves the start of the line in drawFace. Glyphs, text width and the cached
// picture stay valid, so nothing but a repaint is asked for.
void UiNumberView::setAlignment(Qt::Alignment a) {
    if (a == alignment_) return;
    alignment_ = a;
    faceChanged(this);
}

// Wide enough for the longest 32-bit integer with its sign. The 4 pixels are the two on each side
// that textRect takes off again; frame and margins are added by the style.
QSize UiNumberView::sizeHint() const {
    QStyleOptionSpinBox opt;
    options(opt);
    const QFontMetrics fm(font());
    const QSize inhalt(fm.horizontalAdvance(QStringLiteral("-2147483648")) + 4, fm.height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &opt, inhalt, this);
}

QRect UiNumberView::textRect() const {
    QStyleOptionSpinBox opt;
    options(opt);
    const QRect feld = style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxEditField, this);
    // Where a spin box's line edit puts its line: two pixels in from each
    // side, the font's height centred.
    const int h = fontMetrics().height();
    return QRect(feld.x() + 2, feld.y() + (feld.height() - h + 1) / 2, feld.width() - 4, h);
}

// sizeHint, textRect and drawFace share this one description of the field, so that the size asked
// for, the place of the text and the drawn frame agree. Without buttons the style gives the whole
// width to the text.
void UiNumberView::options(QStyleOptionSpinBox& opt) const {
    opt.initFrom(this);
    opt.frame = true;
    opt.buttonSymbols = QAbstractSpinBox::NoButtons;
    opt.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
    opt.stepEnabled = QAbstractSpinBox::StepNone;
}

void UiNumberView::changeEvent(QEvent* e) {
    // The face shows the state, the colours and the style of the field.
    flaeche_ = QPixmap();
    // The glyph layout depends on the font, so it is made again at the next painting. The glyph
    // table itself is let go only on a font change below, and the remembered number only on a
    // change of language, which makes showNumeric write the text anew.
    textBereit_ = false;
    if (e->type() == QEvent::FontChange) {
        zeichensatz_.reset();
    }
    // Another language writes the same number another way.
    if (e->type() == QEvent::LocaleChange) gezeigt_.reset();
    QWidget::changeEvent(e);
    faceChanged(this);
}

// The cached picture has the widget's size. An empty one makes drawFace draw it again and with it
// work out feld_ and grundlinie_, which are set nowhere else.
void UiNumberView::resizeEvent(QResizeEvent* e) {
    flaeche_ = QPixmap();
    QWidget::resizeEvent(e);
}

// A widget that paints itself takes the same way as one drawn from outside: drawFace gets the
// painter and the part to cover, in the field's own coordinates.
void UiNumberView::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    drawFace(p, e->rect());
}

void UiNumberView::drawFace(QPainter& p, const QRect& teil) {
    // The field without its text is the same picture from one value to the
    // next: drawn once, then laid down as it is.
    const qreal dpr = devicePixelRatioF();
    // Drawn anew after a resize or a change event, which empty the picture, and when the pixel
    // ratio differs, as when the window moves to a screen with another scaling.
    if (flaeche_.isNull() || flaeche_.devicePixelRatio() != dpr) {
        // The pixmap is measured in device pixels: a field of 80 x 22 at a ratio of 1.5 needs 120
        // x 33. Setting the ratio on it lets the painter below go on in widget units.
        flaeche_ = QPixmap(size() * dpr);
        flaeche_.setDevicePixelRatio(dpr);
        QPainter f(&flaeche_);
        // The rounded corners of the frame show the page behind.
        const QWidget* hinten = parentWidget() ? parentWidget() : this;
        f.fillRect(rect(), hinten->palette().brush(hinten->backgroundRole()));
        QStyleOptionSpinBox opt;
        options(opt);
        style()->drawComplexControl(QStyle::CC_SpinBox, &opt, &f, this);
        // Text box and baseline are kept together with the picture, since the same things move
        // them: size, style and font. Later paintings with a new number use them without asking
        // the style again.
        feld_ = textRect();
        grundlinie_ = feld_.top() + fontMetrics().ascent();
    }
    if (teil.contains(rect())) {
        p.drawPixmap(0, 0, flaeche_);
    } else {
        // Only the asked part is copied. The target is given in widget units but the source in the
        // pixmap's device pixels, hence the factor: at a ratio of 2, x 10 and width 20 are read
        // from x 20 and width 40.
        const QRect stueck = teil & rect();
        p.drawPixmap(QRectF(stueck), flaeche_,
                     QRectF(stueck.x() * dpr, stueck.y() * dpr, stueck.width() * dpr, stueck.height() * dpr));
    }
    if (text_.isEmpty() || !teil.intersects(feld_)) return;
    // The layout waits until the text is really drawn, so a text that changes several times
    // between two paintings is laid out once.
    if (!textBereit_) zeichenSetzen();
    int x = feld_.left();
    // In a right-to-left layout visualAlignment swaps left and right, so the comparisons below
    // work with the side as it is seen.
    const Qt::Alignment h = QStyle::visualAlignment(layoutDirection(), alignment_) & Qt::AlignHorizontal_Mask;
    // QRect::right() is the last pixel inside, one less than left plus width. A field from 2, 60
    // wide, has right() 61; a text 40 wide starts at 62 - 40 = 22 and ends flush with the field.
    if (h & Qt::AlignRight) x = feld_.right() + 1 - textWidth_;
    else if (h & Qt::AlignHCenter) x = feld_.left() + (feld_.width() - textWidth_) / 2;
    // Both drawText with a point and drawGlyphRun take the baseline as their y, not the top of the
    // line.
    const QPoint grundlinie(x, grundlinie_);
    // The text stays within its field. A number whose glyphs lie inside it
    // is drawn without a clip: glyphs drawn at the edge of a clip are clipped
    // line by line against a table of the clip as high as the window, built
    // anew for each painting.
    if (zeichen_.isEmpty() || !feld_.contains(tinte_.translated(grundlinie)))
        p.setClipRect(feld_);
    // The dimmed colour is chosen by hand because the text is painted here and not by the style,
    // which would pick the group from the option's state.
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // An empty glyph run with a text that is not empty is the sign of zeichenSetzen that the font
    // could not serve the glyphs directly; the text then takes the ordinary, shaped way.
    if (zeichen_.isEmpty()) p.drawText(grundlinie, text_);
    else p.drawGlyphRun(grundlinie, zeichen_);
}

namespace ui_detail {

// What the characters of numbers look like in one font: each character's
// glyph and the pixels it covers, and how far it moves the next one on
// (kerned against the character that follows). Looked up once per font and
// pair of characters, shared by every field of that font; a live value
// that changes every half second asks the font for none of it again.
class Zeichensatz {
public:
    explicit Zeichensatz(const QRawFont& schrift) : schrift_(schrift) {}

    struct Zeichen {
        quint32 glyphe = 0;   // 0: the font lacks it
        QRectF tinte;         // the pixels it covers, from its origin
    };
    // Characters of the plain ASCII range only; others give nullopt.
    std::optional<Zeichen> zeichen(QChar c) {
        const char16_t u = c.unicode();
        // The accepted range 0x20 to 0x7F fits the 0x60 entries of the table: '0' (0x30) lies at
        // index 0x10, the last character at 0x5F.
        if (u < 0x20 || u >= 0x80) return std::nullopt;
        Eintrag& e = eintraege_[u - 0x20];
        // An entry is marked as known before the result is looked at, so a character the font
        // lacks is remembered too (as glyph 0) and the font is not asked for it again.
        if (!e.bekannt) {
            e.bekannt = true;
            const QList<quint32> g = schrift_.glyphIndexesForString(QString(c));
            // Index 0 is the font's "missing glyph" by convention. It is left as 0 and no bounds
            // are taken for it.
            if (g.size() == 1 && g[0] != 0) {
                e.zeichen.glyphe = g[0];
                e.zeichen.tinte = schrift_.boundingRect(g[0]);
            }
        }
        // A missing glyph still comes back as a value, with glyphe 0. nullopt means "outside the
        // table" instead, and the caller treats the two differently.
        return e.zeichen;
    }
    // How far a glyph moves the next one on when `danach` follows it (0: none follows).
    qreal schritt(quint32 glyphe, quint32 danach) {
        // The ordered pair in one number: the glyph in the upper 32 bits, its follower in the
        // lower. Order counts, since kerning between A and V need not equal that between V and A.
        const auto schluessel = (static_cast<quint64>(glyphe) << 32) | danach;
        auto it = schritte_.find(schluessel);
        if (it != schritte_.end()) return it->second;
        // With a follower, both go to the font, which can then kern the first against the second;
        // only the first advance is used. Without one the list holds a single glyph. 0 can stand
        // for "none" because zeichenSetzen gives up on a text containing glyph 0 before it asks
        // for advances.
        QList<quint32> paar{glyphe};
        if (danach != 0) paar.append(danach);
        const QList<QPointF> s = schrift_.advancesForGlyphIndexes(paar, QRawFont::KernedAdvances);
        const qreal x = s.isEmpty() ? 0 : s[0].x();
        schritte_.emplace(schluessel, x);
        return x;
    }
    const QRawFont& schrift() const { return schrift_; }

private:
    struct Eintrag {
        bool bekannt = false;
        Zeichen zeichen;
    };
    QRawFont schrift_;
    std::array<Eintrag, 0x60> eintraege_{};
    std::map<quint64, qreal> schritte_;
};

// The table holds weak pointers: the fields own the set, it goes when the last field of that font
// lets go of it, and a later field builds it again under the same key. No lock guards the map, so
// calls have to come from one thread.
std::shared_ptr<Zeichensatz> zeichensatzVon(const QFont& font) {
    static std::map<QString, std::weak_ptr<Zeichensatz>> saetze;
    const QString schluessel = font.key();
    auto& eintrag = saetze[schluessel];
    if (auto z = eintrag.lock()) return z;
    const QRawFont schrift = QRawFont::fromFont(font);
    // Nothing is stored for a font without a raw form; a later call tries again. The caller gets a
    // null pointer and has to draw its text the ordinary way.
    if (!schrift.isValid()) return nullptr;
    auto z = std::make_shared<Zeichensatz>(schrift);
    eintrag = z;
    return z;
}

}  // namespace ui_detail

void UiNumberView::zeichenSetzen() {
    // Set on entry and so valid for each way out, the fallbacks included: a text the font cannot
    // serve is not tried again at every painting, only after a new text or a change event.
    textBereit_ = true;
    // A number's characters stand side by side as the font places them:
    // their glyphs are taken from the font at once, without the shaping a
    // text of any script needs, which a live value that changes every half
    // second would pay for twice (measured, then drawn). The characters of
    // plain numbers are looked up in the font once for all fields.
    if (!zeichensatz_) zeichensatz_ = ui_detail::zeichensatzVon(font());
    // Without a raw font the glyph run is emptied, which sends drawFace to drawText. The width is
    // still needed there for right and centred alignment.
    if (!zeichensatz_) {
        zeichen_.clear();
        textWidth_ = fontMetrics().horizontalAdvance(text_);
        return;
    }
    QList<quint32> glyphen;
    QList<QPointF> orte;
    glyphen.reserve(text_.size());
    orte.reserve(text_.size());
    QRectF tinte;
    qreal x = 0;
    bool bekannt = true;
    // Stops at the first character outside the table, for example the minus sign U+2212 some
    // languages write. The glyphs gathered so far are then thrown away, and the whole text is
    // looked up in the font in one go.
    for (qsizetype i = 0; bekannt && i < text_.size(); ++i) {
        const auto z = zeichensatz_->zeichen(text_[i]);
        if (!z) bekannt = false;
        else glyphen.append(z->glyphe);
    }
    const QRawFont& schrift = zeichensatz_->schrift();
    if (!bekannt) glyphen = schrift.glyphIndexesForString(text_);
    // The rest works with one glyph per character, glyph i belonging to text_[i]. A surrogate pair
    // gives fewer glyphs than UTF-16 units and a missing character gives glyph 0; in either case
    // the positions could not be trusted to match.
    if (glyphen.isEmpty() || glyphen.size() != text_.size() || glyphen.contains(0u)) {
        // A character the font lacks: the text as any text is drawn.
        zeichen_.clear();
        textWidth_ = fontMetrics().horizontalAdvance(text_);
        return;
    }
    // Advances for the whole text are fetched only on the uncached way. On the other way they come
    // pair by pair from the shared table, and this list stays empty.
    const QList<QPointF> schritte =
        bekannt ? QList<QPointF>() : schrift.advancesForGlyphIndexes(glyphen, QRawFont::KernedAdvances);
    // Places the glyphs on one baseline by summing advances: three digits that each advance 7
    // pixels stand at 0, 7 and 14 and give a width of 21. The covered area grows by each glyph's
    // own bounds moved to its place.
    for (qsizetype i = 0; i < glyphen.size(); ++i) {
        orte.append(QPointF(x, 0));
        const QRectF t = bekannt ? zeichensatz_->zeichen(text_[i])->tinte : schrift.boundingRect(glyphen[i]);
        tinte |= t.translated(x, 0);
        x += bekannt ? zeichensatz_->schritt(glyphen[i], i + 1 < glyphen.size() ? glyphen[i + 1] : 0)
                     : schritte[i].x();
    }
    // The pixels the glyphs cover; a glyph placed between two pixels takes
    // one more on its right.
    tinte_ = tinte.toAlignedRect().adjusted(0, 0, 1, 0);
    // The positions and tinte_ are relative to the start of the baseline. drawFace moves both by
    // the same point, so a change of alignment needs no new layout.
    zeichen_.setRawFont(schrift);
    zeichen_.setGlyphIndexes(glyphen);
    zeichen_.setPositions(orte);
    textWidth_ = qRound(x);
}

namespace ui_detail {

namespace {

// A round lamp.
class LedWidget : public QWidget, public LiveFace {
public:
    // Paints its whole square, the panel's colour around the lamp: a lamp
    // that goes on or off is repainted alone (by its panel's layer of live
    // fields, or by itself), not the page behind it.
    explicit LedWidget(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        joinArea(this);
    }

    bool isOn() const { return on_; }
    // Live values set the same state over and over; returning early keeps a lamp that stays as it
    // is from being repainted.
    void setOn(bool on) {
        if (on == on_) return;
        on_ = on;
        faceChanged(this);
    }
    // Pictures are indexed by state, 1 for lit and 0 for dark, the same rule by which drawFace
    // chooses.
    void setOnColor(const QColor& c) { setColor(1, c); }
    void setOffColor(const QColor& c) { setColor(0, c); }

    // The part to be drawn is left unused: the whole small picture is laid down each time, which
    // also covers the full square that the opaque attribute promises.
    void drawFace(QPainter& p, const QRect&) override {
        // A lamp shows one of two pictures, drawn once each and then laid
        // down as they are: a round lamp drawn smooth costs many times the
        // laying down of its picture, and live values switch lamps on every
        // refresh.
        const QWidget* hinten = parentWidget() ? parentWidget() : this;
        // The background is part of what makes a cached picture valid. When the panel takes
        // another colour, the comparison below notices it at the next painting, without the lamp
        // having to be told.
        const QBrush grund = hinten->palette().brush(hinten->backgroundRole());
        Bild& b = bilder_[on_ ? 1 : 0];
        const qreal dpr = devicePixelRatioF();
        if (b.pixmap.isNull() || b.pixmap.devicePixelRatio() != dpr || b.grund != grund) {
            b.grund = grund;
            b.pixmap = QPixmap(size() * dpr);
            b.pixmap.setDevicePixelRatio(dpr);
            QPainter f(&b.pixmap);
            f.fillRect(rect(), grund);
            f.setRenderHint(QPainter::Antialiasing);
            f.setPen(QPen(Qt::black, 1));
            f.setBrush(b.farbe);
            // The diameter leaves one pixel on each side for the outline: a lamp of 16 x 16 gets a
            // circle of 14 at (1, 1). In an oblong widget the shorter side decides and the circle
            // is centred.
            int d = std::min(width(), height()) - 2;
            f.drawEllipse((width() - d) / 2, (height() - d) / 2, d, d);
        }
        p.drawPixmap(0, 0, b.pixmap);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        drawFace(p, e->rect());
    }
    // The pictures are kept here, since drawFace checks background and pixel ratio itself; only a
    // new painting is asked for.
    void changeEvent(QEvent* e) override {
        QWidget::changeEvent(e);
        faceChanged(this);
    }
    void resizeEvent(QResizeEvent* e) override {
        // Both pictures have the size of the widget, so the one not showing has to go as well, or
        // it would appear in the old size at the next switch.
        for (Bild& b : bilder_) b.pixmap = QPixmap();
        QWidget::resizeEvent(e);
    }

private:
    struct Bild {
        QColor farbe;
        QPixmap pixmap;  // the lamp in that colour on its background
        QBrush grund;    // the background it was drawn on
    };
    // Changes one of the two colours and drops its picture. A repaint follows only if that state
    // is the one on show: a new dark colour for a lit lamp waits until the lamp goes out.
    void setColor(int welches, const QColor& c) {
        Bild& b = bilder_[welches];
        if (b.farbe == c) return;
        b.farbe = c;
        b.pixmap = QPixmap();
        if ((welches == 1) == on_) faceChanged(this);
    }

    bool on_ = false;
    Bild bilder_[2] = {{QColor(128, 0, 0), {}, {}}, {QColor(255, 0, 0), {}, {}}};  // off, on
};

// A box or a line of a panel, drawn as a sunken frame. A line (a box two
// pixels wide or high and longer than that) is covered whole by its frame,
// every pixel of it, and says so: a control it crosses (a lamp a line leads
// into) is then painted alone when it changes, instead of with the page and
// every box behind it. A smaller box leaves a pixel of it to what lies
// behind.
class Decoration : public QFrame {
public:
    explicit Decoration(QWidget* parent) : QFrame(parent) { setFrameShown(true); }
    // Called by the constructor too, so the opaque attribute fits the frame from the beginning.
    // Whether the widget covers its area depends on the frame, therefore each change of it ends in
    // deckendPruefen.
    void setFrameShown(bool shown) {
        setFrameStyle(shown ? QFrame::Box | QFrame::Sunken : QFrame::NoFrame);
        deckendPruefen();
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QFrame::resizeEvent(e);
        deckendPruefen();
    }
    void changeEvent(QEvent* e) override {
        QFrame::changeEvent(e);
        // Style sheets arrive as a style change as well, and a sheet can make the frame leave
        // pixels open; the attribute has to be judged again.
        if (e->type() == QEvent::StyleChange) deckendPruefen();
    }

private:
    // True only for a plain sunken box of line width 1, whose two opposite edges fill a width or
    // height of 2: 2 x 40 or 40 x 2. At 3 x 40 a column stays open between the edges. If the
    // attribute were set there, Qt would not paint what lies behind and stale pixels could remain.
    void deckendPruefen() {
        const bool linie = frameStyle() == (QFrame::Box | QFrame::Sunken) && lineWidth() == 1 &&
                           midLineWidth() == 0 && styleSheet().isEmpty() &&
                           ((width() == 2 && height() > 2) || (height() == 2 && width() > 2));
        if (testAttribute(Qt::WA_OpaquePaintEvent) != linie) setAttribute(Qt::WA_OpaquePaintEvent, linie);
    }
};

// A progress bar that takes every value at once but shows it at most every
// 100 ms, and never paints on the spot. A bare QProgressBar repaints itself
// at once whenever its value moves by a visible step, and a repaint (of the
// bar and what lies under it) costs as much as a few telegrams on a fast
// line: a transfer that moves its bar after every value would spend a good
// part of its time painting. Here a new value only marks the bar for
// painting, so the bars and texts of a window changed between two looks at
// the event queue are painted together at the next one (the progress
// windows look every few tens of milliseconds). A value that must wait is
// shown by a timer, so the picture never lags the value by more than one
// interval; ten pictures a second are as smooth as the eye asks of a bar.
class PacedBar : public QProgressBar {
public:
    static constexpr std::chrono::milliseconds kInterval{100};

    explicit PacedBar(QWidget* parent) : QProgressBar(parent) {
        setRange(0, 100);
        setValue(0);
        timer_.setSingleShot(true);
        // The timer runs only while a value waits. When it fires, showWanted takes the last value
        // given, not the one that started the timer.
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { showWanted(); });
    }

    // The value last asked for, which can be ahead of the one on screen by up to an interval.
    // uiGetInt reports this one, so a program reads back what it set.
    int wanted() const { return wanted_; }

    // Decides between nothing to show, show now, and show later. After a picture at 0 ms, a value
    // at 30 ms starts a timer of 70 ms; another at 60 ms only replaces wanted_, and at 100 ms the
    // latest one appears.
    void want(int v) {
        wanted_ = v;
        // A bar is painted again only when the percentage it shows moves.
        if (prozent(v) == prozent(value())) {
            // If the value has returned to the percentage already on show, a picture still waiting
            // has become needless.
            timer_.stop();
            return;
        }
        const auto since = std::chrono::steady_clock::now() - lastShown_;
        if (since >= kInterval) {
            showWanted();
        } else if (!timer_.isActive()) {
            // Rounded up to whole milliseconds so that the pause does not come out shorter than
            // the interval: 69.2 ms left become 70.
            timer_.start(std::chrono::ceil<std::chrono::milliseconds>(kInterval - since));
        }
    }

    // A new range applies to the value last given, with QProgressBar's own
    // rule for a value outside it.
    void changeRange(int lo, int hi) {
        // Puts a waiting value into the bar first, even if the percentage would stay the same,
        // because setRange judges the value the bar holds. Otherwise an older value would be
        // measured against the new range.
        showWanted(true);
        setRange(lo, hi);
        // setRange resets the bar when its value falls outside the new range; reading the value
        // back keeps wanted_ in step with that.
        wanted_ = value();
    }

private:
    // The percentage the bar shows for a value, as QProgressBar reckons it.
    int prozent(int v) const {
        // Reckoned in 64 bits, since a range over all ints and the product with 100 exceed 32. In
        // a range of 0 to 200 the values 74 and 75 both give 37 and count as the same picture, 76
        // gives 38.
        const long long schritte = static_cast<long long>(maximum()) - minimum();
        // A range without extent has no steps to divide by: it counts as full from its maximum on
        // and as empty below.
        if (schritte <= 0) return v >= maximum() ? 100 : 0;
        return static_cast<int>((static_cast<long long>(std::clamp(v, minimum(), maximum())) - minimum()) * 100 / schritte);
    }

    // `immer`: the value is taken even where the picture would not change.
    void showWanted(bool immer = false) {
        // Whatever follows settles the waiting value, so the timer is stopped on each way through,
        // also when called from changeRange while it still runs.
        timer_.stop();
        if (wanted_ == value()) return;
        if (!immer && prozent(wanted_) == prozent(value())) return;
        lastShown_ = std::chrono::steady_clock::now();
        // QProgressBar::setValue repaints at once: with updates held back
        // for the moment it only takes the value, and the bar is marked for
        // the next painting instead.
        if (!updatesEnabled()) {
            setValue(wanted_);
            return;
        }
        setUpdatesEnabled(false);
        setValue(wanted_);
        setUpdatesEnabled(true);  // marks the bar for painting
    }

    QTimer timer_;
    int wanted_ = 0;
    std::chrono::steady_clock::time_point lastShown_{};
};

// Forwards mouse, key and focus events of a control's widgets to its callback.
class ControlFilter : public QObject {
public:
    // The parent is the control's main widget (see installFilter). It owns the filter and also
    // serves to recognise the control's own focus events.
    ControlFilter(QObject* parent, int panel, int control) : QObject(parent), panel_(panel), control_(control) {}

    // Maps through the panel's content widget, so that a click on a child such as a viewport is
    // told in the same coordinates as one on the control itself. A widget that is not inside the
    // content keeps its own coordinates, only converted by the zoom.
    QPoint panelPoint(QObject* obj, QPoint p) const {
        auto* w = qobject_cast<QWidget*>(obj);
        PanelRec* pr = panel(panel_);
        QWidget* content = pr && pr->w ? pr->w->content() : nullptr;
        if (!w || !content || !content->isAncestorOf(w)) return design(p);
        return design(w->mapTo(content, p));
    }
    // Widget pixels to the panel's own pixels.
    QPoint design(QPoint p) const {
        // The zoom is read at each event, not stored, so a panel that changes its zoom later still
        // gets right coordinates.
        const double z = zoomOf(panel_);
        return QPoint(zOut(z, p.x()), zOut(z, p.y()));
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        // Returning false here skips only the report; the widget itself still receives the event
        // and acts on it.
        if (weitergereicht(obj, e)) return false;
        // Noted before anything is sent, because Qt may hand the same event on to the parent once
        // this widget has ignored it; that copy must then be recognised.
        merke(e);
        switch (e->type()) {
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(e);
            // Moves and double clicks are told in the coordinates of the widget that got them,
            // while presses and releases are told in those of the panel. In each of them y comes
            // first and x second.
            const QPoint at = design(me->position().toPoint());
            send(UI_EVENT_MOUSE_MOVE, at.y(), at.x());
            break;
        }
        case QEvent::MouseButtonPress: {
            // A click tells where it hit in the panel's coordinates, whichever
            // part of the control (a table's header, a cell) took it.
            auto* me = static_cast<QMouseEvent*>(e);
            // Any button other than the right one is reported as a left click. Releases and double
            // clicks are reported for the left button alone.
            int kind = me->button() == Qt::RightButton ? UI_EVENT_RIGHT_CLICK : UI_EVENT_LEFT_CLICK;
            const QPoint at = panelPoint(obj, me->position().toPoint());
            send(kind, at.y(), at.x());
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(e);
            if (me->button() == Qt::LeftButton) {
                const QPoint at = panelPoint(obj, me->position().toPoint());
                send(UI_EVENT_LEFT_RELEASE, at.y(), at.x());
            }
            break;
        }
        case QEvent::MouseButtonDblClick: {
            auto* me = static_cast<QMouseEvent*>(e);
            if (me->button() == Qt::LeftButton) {
                const QPoint at = design(me->position().toPoint());
                send(UI_EVENT_LEFT_DOUBLE_CLICK, at.y(), at.x());
            }
            break;
        }
        case QEvent::KeyPress: {
            auto* ke = static_cast<QKeyEvent*>(e);
            // The callback's result counts only here: a nonzero one swallows the key, and the
            // widget never sees it. The results of the other events are ignored.
            if (send(UI_EVENT_KEY, keyCode(ke), static_cast<int>(ke->modifiers()))) return true;
            break;
        }
        case QEvent::FocusIn:
            // Only the main widget speaks for the control. A child that gains or loses the focus
            // raises no event of its own.
            if (obj == parent()) send(UI_EVENT_GOT_FOCUS, 0, 0);
            break;
        case QEvent::FocusOut:
            if (obj == parent()) send(UI_EVENT_LOST_FOCUS, 0, 0);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A mouse event a widget leaves alone goes on to its parent as a copy.
    // A click reaches the one control under the pointer, once: a control does
    // not report again what one of its own widgets (a tab control's tab bar)
    // or a control of a page it holds (and the page itself) was told.
    struct Gemeldet {
        QEvent::Type type = QEvent::None;
        Qt::MouseButton button = Qt::NoButton;
        quint64 timestamp = 0;
        QPointF global;
    };
    // One record shared by all filters on purpose: the copy of an event turns up at another
    // widget, often with the filter of another control, which has to know what was reported
    // before.
    static Gemeldet& zuletzt() {
        static Gemeldet g;
        return g;
    }
    static bool istMaus(QEvent* e) {
        switch (e->type()) {
        case QEvent::MouseMove: case QEvent::MouseButtonPress: case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: return true;
        default: return false;
        }
    }
    // Sorts out events that another control answers for. The same type, button, time stamp and
    // global position mean a copy already reported. Otherwise a panel window lying under the
    // pointer inside this widget, such as a tab page, has the claim, and the tab control stays
    // silent.
    static bool weitergereicht(QObject* obj, QEvent* e) {
        if (!istMaus(e)) return false;
        auto* me = static_cast<QMouseEvent*>(e);
        const Gemeldet& z = zuletzt();
        if (z.type == e->type() && z.button == me->button() && z.timestamp == me->timestamp() &&
            z.global == me->globalPosition())
            return true;
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || !w->rect().contains(me->position().toPoint())) return false;
        // Walks from the innermost child under the pointer up to this widget. The search stops at
        // the widget itself, so the panel the control stands in does not count.
        for (QWidget* x = w->childAt(me->position().toPoint()); x && x != w; x = x->parentWidget())
            if (dynamic_cast<PanelWindow*>(x)) return true;
        return false;
    }
    static void merke(QEvent* e) {
        if (!istMaus(e)) return;
        auto* me = static_cast<QMouseEvent*>(e);
        zuletzt() = Gemeldet{e->type(), me->button(), me->timestamp(), me->globalPosition()};
    }
    int send(int kind, int d1, int d2) { return dispatch(UiEvent{panel_, control_, kind, d1, d2}); }
    int panel_, control_;
};

QString colorCss(int rgb) { return rgbColor(rgb).name(); }

// Vertical centring is part of each result, since setting only a horizontal flag would let the
// text slip from the middle. Unknown values fall back to left.
Qt::Alignment alignmentOf(int justify) {
    switch (justify) {
    case UI_JUSTIFY_RIGHT: return Qt::AlignRight | Qt::AlignVCenter;
    case UI_JUSTIFY_CENTRE: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Kinds whose caption stands in a separate QLabel next to the widget. Buttons, check boxes and
// plain texts draw the caption themselves, and the other kinds get no label when they are created.
bool hasOwnLabel(UiKind k) {
    switch (k) {
    case UI_NUMERIC: case UI_STRING: case UI_TEXT_BOX: case UI_RING: case UI_RING_SLIDE:
    case UI_SLIDE: case UI_PROGRESS_BAR: case UI_LED: case UI_TABLE: case UI_CHECK_LIST:
    case UI_GRAPH: case UI_STRIP_CHART: case UI_PICTURE:
        return true;
    default:
        return false;
    }
}

void send(int panel, int control, int kind, int d1 = 0, int d2 = 0) {
    dispatch(UiEvent{panel, control, kind, d1, d2});
}

// The number of positions above the lowest: a range of 0 to 10 in steps of 0.5 gives 20. An empty
// range or a step that is not positive gives 0, and a million is the limit, which keeps the
// conversion to int in bounds.
int sliderSteps(const ControlRec& c) {
    if (c.inc <= 0 || c.max <= c.min) return 0;
    double steps = std::round((c.max - c.min) / c.inc);
    return static_cast<int>(std::clamp(steps, 0.0, 1000000.0));
}

// Turns the value into a slider position: with minimum -5 and step 0.5 the value 2.5 lands on 15.
// Signals stay blocked, because both a new range and a new position would otherwise reach
// wireControl's handler as if the user had moved the slider.
void showSlide(ControlRec& c) {
    auto* s = static_cast<QSlider*>(c.w.data());
    QSignalBlocker b(s);
    int steps = sliderSteps(c);
    s->setRange(0, steps);
    // The test for steps also guards the division: sliderSteps returns 0 whenever inc is not
    // positive.
    int pos = steps ? static_cast<int>(std::lround((c.value - c.min) / c.inc)) : 0;
    s->setValue(std::clamp(pos, 0, steps));
}

// Brings the record's value to whichever widget shows it. A display-only field gets finished text,
// an editable one gets the number and its limits. Fields of whole numbers show no decimals,
// whatever precision is stored.
void showNumeric(ControlRec& c) {
    const int decimals = c.isDouble ? c.precision : 0;
    if (auto* v = qobject_cast<UiNumberView*>(c.w.data())) {
        // The field repaints only when its text changes; the same number
        // with the same decimals is not written out again.
        const double wert = std::clamp(c.value, c.min, std::max(c.min, c.max));
        if (!v->zeigt(wert, decimals)) v->setNumber(numberText(v->locale(), wert, decimals), wert, decimals);
        return;
    }
    auto* sb = static_cast<QDoubleSpinBox*>(c.w.data());
    QSignalBlocker b(sb);
    // Each setter re-formats and re-lays out the field: a live value that only
    // changes its number costs one of them.
    if (sb->decimals() != decimals) sb->setDecimals(decimals);
    // Range and value follow the decimals, since QDoubleSpinBox rounds both to the decimals set at
    // that moment: with 0 still in force, 1.25 would be stored as 1. The value comes last so that
    // it is checked against the new range.
    if (sb->minimum() != c.min || sb->maximum() != c.max) sb->setRange(c.min, c.max);
    if (sb->singleStep() != c.inc) sb->setSingleStep(c.inc);
    if (sb->value() != c.value) sb->setValue(c.value);
}

// Adjusts the face to the checked state the button already has. The text changes only if at least
// one of the two state texts is given; the style is applied each time because the "on" colour
// depends on the state.
void updateToggle(ControlRec& c) {
    auto* b = static_cast<QPushButton*>(c.w.data());
    bool on = b->isChecked();
    if (!c.onText.empty() || !c.offText.empty())
        b->setText(qs(uiAcceleratorCaption(on ? c.onText : c.offText)));
    applyStyle(c);
}

}  // namespace

// The filter becomes a child of the main widget, which both ties its life to it and makes the
// focus test in eventFilter work. findChildren covers the children existing now, at any depth;
// ones added later are not watched.
void installFilter(QWidget* w, int panel, int control) {
    auto* f = new ControlFilter(w, panel, control);
    w->installEventFilter(f);
    // Without tracking, Qt sends mouse moves only while a button is held down.
    w->setMouseTracking(true);
    for (QWidget* child : w->findChildren<QWidget*>()) {
        child->installEventFilter(f);
        child->setMouseTracking(true);
    }
}

// Rebuilds the whole look from the record each time, so setting one colour does not lose the
// others. A negative colour means "none of its own".
void applyStyle(ControlRec& c) {
    // A timer control has no widget to style.
    if (!c.w) return;
    if (c.kind == UI_RING) {
        // A ring takes its colours through its palette: a style sheet would
        // turn its open list into a menu that draws the chosen entry blank.
        QPalette pal = QApplication::palette(c.w);
        if (c.backColor >= 0) {
            pal.setColor(QPalette::Button, rgbColor(c.backColor));
            pal.setColor(QPalette::Base, rgbColor(c.backColor));
        }
        // The disabled group is left as it is, which lets a dimmed ring show the usual dimmed
        // text.
        if (c.textColor >= 0)
            for (auto gruppe : {QPalette::Active, QPalette::Inactive}) {
                pal.setColor(gruppe, QPalette::ButtonText, rgbColor(c.textColor));
                pal.setColor(gruppe, QPalette::Text, rgbColor(c.textColor));
            }
        c.w->setPalette(pal);
        return;
    }
    QString css;
    int back = c.backColor;
    if (c.kind == UI_TOGGLE) {
        auto* b = static_cast<QPushButton*>(c.w.data());
        // The "on" colour replaces the background only while the toggle is down; updateToggle
        // therefore calls this function after each switch.
        if (b->isChecked() && c.onColor >= 0) back = c.onColor;
    }
    if (back >= 0) css += "background-color:" + colorCss(back) + ";";
    if (c.kind == UI_TEXT_MSG && c.frame) css += "border:1px solid gray;";
    // The rule is tied to the class the meta-object names, as in
    // QPushButton{background-color:#ff0000;}. It reaches widgets of that class and of classes
    // derived from it, not children of other classes.
    const QString sel = c.w->metaObject()->className();
    QString sheet = css.isEmpty() ? QString() : sel + "{" + css + "}";
    // A text colour of its own only while the control is not dimmed: a dimmed
    // control shows in the dimmed colour like every other.
    if (c.textColor >= 0) sheet += sel + ":enabled{color:" + colorCss(c.textColor) + ";}";
    // A sheet set again polishes the control again all the same.
    if (sheet != c.w->styleSheet()) c.w->setStyleSheet(sheet);
}

// Turns widget signals into UI events. The handlers hold the numbers of panel and control and look
// the record up at each signal, because a callback may discard the control and a pointer to its
// record would then be dead. The widget is the receiver, so the connections end with it.
void wireControl(int panel, ControlRec& c) {
    const int id = c.id;
    QWidget* w = c.w;
    switch (c.kind) {
    case UI_NUMERIC: {
        auto* sb = qobject_cast<QDoubleSpinBox*>(w);
        if (!sb) break;  // a shown number takes no input
        // The record is written before the events go out, so a callback that asks for the value
        // already gets the new one. Setters of the program block this signal and raise neither
        // event.
        QObject::connect(sb, &QDoubleSpinBox::valueChanged, sb, [panel, id](double v) {
            if (ControlRec* r = control(panel, id)) r->value = v;
            send(panel, id, UI_EVENT_VALUE_CHANGED);
            send(panel, id, UI_EVENT_COMMIT);
        });
        break;
    }
    case UI_STRING: {
        auto* le = static_cast<QLineEdit*>(w);
        // textEdited comes from typing only, not from setText, so a text set by the program does
        // not pass here.
        QObject::connect(le, &QLineEdit::textEdited, le, [panel, id](const QString&) {
            send(panel, id, UI_EVENT_VALUE_CHANGED);
        });
        // Qt raises editingFinished on Return and again when the focus leaves. Comparing with the
        // last committed text lets a text through once, and a visit without a change raises no
        // commit at all.
        QObject::connect(le, &QLineEdit::editingFinished, le, [panel, id, le]() {
            ControlRec* r = control(panel, id);
            if (!r) return;
            std::string t = ss(le->text());
            if (t == r->lastCommittedText) return;
            r->lastCommittedText = t;
            send(panel, id, UI_EVENT_COMMIT);
        });
        break;
    }
    case UI_TEXT_BOX: {
        auto* te = static_cast<QPlainTextEdit*>(w);
        // Unlike textEdited, textChanged also fires for text set by the program; uiSetText blocks
        // the signals for that reason. A text box raises no commit of its own here.
        QObject::connect(te, &QPlainTextEdit::textChanged, te, [panel, id]() {
            send(panel, id, UI_EVENT_VALUE_CHANGED);
        });
        break;
    }
    case UI_COMMAND_BUTTON:
    case UI_PICTURE_BUTTON: {
        auto* b = static_cast<QPushButton*>(w);
        QObject::connect(b, &QPushButton::clicked, b, [panel, id]() { send(panel, id, UI_EVENT_COMMIT); });
        break;
    }
    case UI_TOGGLE: {
        auto* b = static_cast<QPushButton*>(w);
        // clicked is not raised by setChecked. The button has already switched when this runs, so
        // text and colour are brought in line before the callback hears of it.
        QObject::connect(b, &QPushButton::clicked, b, [panel, id]() {
            if (ControlRec* r = control(panel, id)) updateToggle(*r);
            send(panel, id, UI_EVENT_VALUE_CHANGED);
            send(panel, id, UI_EVENT_COMMIT);
        });
        break;
    }
    case UI_CHECK_BOX:
    case UI_RADIO_BUTTON: {
        auto* b = static_cast<QAbstractButton*>(w);
        QObject::connect(b, &QAbstractButton::clicked, b, [panel, id]() {
            send(panel, id, UI_EVENT_VALUE_CHANGED);
            send(panel, id, UI_EVENT_COMMIT);
        });
        break;
    }
    case UI_RING: {
        auto* cb = static_cast<QComboBox*>(w);
        // activated tells of a choice by the user, even of the entry already chosen, and stays
        // quiet when the program sets the index.
        QObject::connect(cb, &QComboBox::activated, cb, [panel, id](int) {
            send(panel, id, UI_EVENT_VALUE_CHANGED);
            send(panel, id, UI_EVENT_COMMIT);
        });
        break;
    }
    case UI_RING_SLIDE:
    case UI_SLIDE: {
        auto* s = static_cast<QSlider*>(w);
        QObject::connect(s, &QSlider::valueChanged, s, [panel, id, s](int pos) {
            ControlRec* r = control(panel, id);
            if (!r) return;
            // The reverse of showSlide: minimum 10, step 0.5 and position 4 give 12. A ring slide
            // keeps no value in its record; its position is the index of the item.
            if (r->kind == UI_SLIDE) r->value = r->min + pos * r->inc;
            send(panel, id, UI_EVENT_VALUE_CHANGED);
            // While the handle is dragged only changes are told; the commit comes with
            // sliderReleased. A step by key or wheel has no release and is committed at once.
            if (!s->isSliderDown()) send(panel, id, UI_EVENT_COMMIT);
        });
        QObject::connect(s, &QSlider::sliderReleased, s, [panel, id]() { send(panel, id, UI_EVENT_COMMIT); });
        break;
    }
    case UI_CHECK_LIST: {
        auto* lw = static_cast<QListWidget*>(w);
        // itemChanged reports any change of an item's data, not just the tick. The functions that
        // alter items therefore block the list's signals.
        QObject::connect(lw, &QListWidget::itemChanged, lw, [panel, id, lw](QListWidgetItem* it) {
            send(panel, id, UI_EVENT_COMMIT, lw->row(it), 0);
        });
        break;
    }
    case UI_TAB: {
        auto* tw = static_cast<QTabWidget*>(w);
        QObject::connect(tw, &QTabWidget::currentChanged, tw, [panel, id](int now) {
            ControlRec* r = control(panel, id);
            if (!r) return;
            // The signal names only the new page. The old one comes from lastTab, which is updated
            // before the event so that a callback switching pages finds it right.
            int old = r->lastTab;
            r->lastTab = now;
            send(panel, id, UI_EVENT_TAB_CHANGED, old, now);
        });
        break;
    }
    case UI_TABLE: wireTable(panel, c); break;
    case UI_GRAPH: wireGraph(panel, c); break;
    case UI_STRIP_CHART: wireStripChart(panel, c); break;
    default:
        break;
    }
    // Timers have no widget and so no filter. Numbers that are only shown get one as well,
    // although they raise no value events.
    if (w) installFilter(w, panel, id);
}

namespace {

// Creates the bare widget for a kind. Size, font, label and signals are added by createControl or,
// for a replaced number field, by intoSpinBox.
QWidget* buildWidget(UiKind kind, QWidget* parent, const std::string& caption, int mode = UI_MODE_NORMAL) {
    switch (kind) {
    case UI_NUMERIC: {
        // A number that is only shown (a live value, refreshed every few
        // tenths of a second) takes a light field that paints its own text.
        if (mode == UI_MODE_INDICATOR) return new UiNumberView(parent);
        auto* sb = new QDoubleSpinBox(parent);
        // Typing 123 then raises one change when the entry is finished, not one each for 1, 12 and
        // 123.
        sb->setKeyboardTracking(false);
        sb->setDecimals(0);
        sb->setRange(-2147483648.0, 2147483647.0);
        return sb;
    }
    case UI_STRING: return new QLineEdit(parent);
    case UI_TEXT_MSG: {
        auto* l = new QLabel(qs(caption), parent);
        // A caption containing '<' is shown as written and not taken for markup.
        l->setTextFormat(Qt::PlainText);
        return l;
    }
    case UI_TEXT_BOX: return new QPlainTextEdit(parent);
    case UI_COMMAND_BUTTON:
    case UI_PICTURE_BUTTON: return new QPushButton(qs(uiAcceleratorCaption(caption)), parent);
    case UI_TOGGLE: {
        auto* b = new QPushButton(qs(uiAcceleratorCaption(caption)), parent);
        b->setCheckable(true);
        return b;
    }
    case UI_CHECK_BOX: return new QCheckBox(qs(uiAcceleratorCaption(caption)), parent);
    case UI_RADIO_BUTTON: {
        auto* r = new QRadioButton(qs(uiAcceleratorCaption(caption)), parent);
        // Qt would switch off the other radio buttons under the same parent, here all those on the
        // panel. Which ones belong together is left to the program.
        r->setAutoExclusive(false);
        return r;
    }
    case UI_RING: return new QComboBox(parent);
    case UI_RING_SLIDE: {
        auto* s = new QSlider(Qt::Vertical, parent);
        s->setInvertedAppearance(true);   // first item at the top
        s->setRange(0, 0);
        return s;
    }
    case UI_SLIDE: return new QSlider(Qt::Horizontal, parent);
    case UI_PROGRESS_BAR: return new PacedBar(parent);
    case UI_LED: return new LedWidget(parent);
    case UI_PICTURE: {
        auto* l = new QLabel(parent);
        l->setScaledContents(true);
        return l;
    }
    case UI_DECORATION: return new Decoration(parent);
    case UI_TAB: return new QTabWidget(parent);
    case UI_TABLE: return newTable(parent);
    case UI_CHECK_LIST: return new QListWidget(parent);
    case UI_GRAPH: return newGraph(parent);
    case UI_STRIP_CHART: return newStripChart(parent);
    case UI_CANVAS: return newCanvas(parent);
    // The one kind without a widget: createControl gives it a QTimer instead.
    case UI_TIMER: return nullptr;
    }
    return nullptr;
}

// A text that sizes itself: its design size follows the widget's.
void autoSizeNow(ControlRec& c, double z) {
    if (!c.w) return;
    c.w->adjustSize();
    // Works back from the real size in pixels to design units, so design geometry and later
    // zooming start from what the text needed.
    c.design.setSize(QSize(zOut(z, c.w->width()), zOut(z, c.w->height())));
}

// A shown number's label lies under it: where the label's box reaches into
// the field, the field (which paints every pixel of its own) covers it, so
// a new number repaints the field alone, not its label and the page behind.
void labelUnterAnzeige(ControlRec& c) {
    if (c.label && qobject_cast<UiNumberView*>(c.w.data())) c.label->stackUnder(c.w.data());
}

// Works on the widget's place in pixels, so the control must have its geometry already. By default
// the label sits flush left, directly above; a labelAbove of 0 or more selects the centred form
// instead.
void placeLabel(ControlRec& c) {
    if (!c.label || !c.w) return;
    if (c.labelAbove >= 0) {
        placeLabelAbove(c);
        return;
    }
    c.label->adjustSize();
    QRect g = c.w->geometry();
    // Kept on the panel: a label 16 pixels high over a control at y 10 goes to 0, not to -6.
    c.label->move(g.left(), std::max(0, g.top() - c.label->height()));
}

}  // namespace

void placeLabelAbove(ControlRec& c) {
    if (!c.label || !c.w) return;
    const QRect g = c.w->geometry();
    const QSize hint = c.label->sizeHint();
    // As wide as the control, or wider for a longer text, centred on it.
    const int w = std::max(g.width(), hint.width());
    c.label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // For a control at x 100, 60 wide, and a text 90 wide the box starts at 100 + (60 - 90) / 2 =
    // 85, reaching out 15 pixels on both sides. labelAbove is the gap between the two.
    c.label->setGeometry(g.left() + (g.width() - w) / 2, std::max(0, g.top() - hint.height() - c.labelAbove), w,
                         hint.height());
}

namespace {

// The size a control takes by itself, in design units: measured with the
// font it has unzoomed. On a zoomed panel (a window opened over a main window
// scaled down to the screen) the frame and margins of a field do not shrink
// with its font, so its zoomed size taken back to design units would make
// every field taller than the row it stands in. The zoomed font is set right
// after (applyZoomFont).
QSize naturalSize(ControlRec& c, double zoom) {
    if (zoom == 1.0) return c.w->sizeHint();
    QFont f = c.w->font();
    // A size given to the control itself goes before the application's. If the application font is
    // set in pixels, its point size is negative and the pixel size is taken back to design units
    // instead.
    const double base = c.designPoints > 0 ? c.designPoints : QApplication::font().pointSizeF();
    if (base > 0) f.setPointSizeF(base);
    else if (f.pixelSize() > 0) f.setPixelSize(std::max(1, zOut(zoom, f.pixelSize())));
    c.w->setFont(f);
    return c.w->sizeHint();
}

// A shown number that becomes editable takes a spin box in its place, with
// everything the field had.
void intoSpinBox(int panelId, ControlRec& c) {
    QWidget* alt = c.w.data();
    if (!alt) return;
    QWidget* sb = buildWidget(UI_NUMERIC, alt->parentWidget(), c.caption);
    sb->setGeometry(alt->geometry());
    sb->setFont(alt->font());
    sb->setToolTip(alt->toolTip());
    sb->setEnabled(alt->isEnabled());
    // Puts the new box directly under the old field, so it keeps the same place among overlapping
    // controls once the old one is gone.
    sb->stackUnder(alt);
    // The record has to point to the new widget before the calls below, since style, value and
    // signals are all applied through c.w.
    c.w = sb;
    if (c.label) c.label->setBuddy(sb);
    applyStyle(c);
    static_cast<QDoubleSpinBox*>(sb)->setAlignment(alignmentOf(c.justify));
    showNumeric(c);
    wireControl(panelId, c);
    // isVisibleTo asks whether the field itself was shown; isVisible would be false for every
    // control on a panel that is not open yet.
    sb->setVisible(alt->isVisibleTo(alt->parentWidget()));
    alt->hide();
    // Deleted from the event loop, not here, because the change of mode may come from a callback
    // running inside an event of this very widget.
    alt->deleteLater();
}

// The common way to create a control: it checks the arguments, builds widget and label, fixes the
// geometry, hands the record to the panel and wires the signals last. Returns the control's number
// or an error code.
int createControl(int panelId, int id, UiKind kind, const std::string& caption, int top, int left,
                  int height, int width, int mode = UI_MODE_NORMAL) {
    PanelRec* p = panel(panelId);
    if (!p) return UI_ERR_PANEL;
    if (kind < UI_NUMERIC || kind > UI_TIMER) return UI_ERR_KIND;
    // Numbers are positive and unique within a panel. 0 stays free for special meanings, such as
    // "all controls" in uiResetToDefault or "none" in uiSetDefaultButton.
    if (id <= 0 || p->controls.count(id)) return UI_ERR_ARG;
    ControlRec c;
    c.id = id;
    c.kind = kind;
    c.caption = caption;
    QWidget* content = p->w->content();
    if (kind == UI_TIMER) {
        c.timer = new QTimer(p->w);
        c.timer->setInterval(1000);
        const int pid = panelId;
        // Numbers are captured and not a pointer: the record is still a local variable at this
        // point and moves into the panel further down.
        QObject::connect(c.timer, &QTimer::timeout, c.timer, [pid, id]() {
            ControlRec* r = control(pid, id);
            if (!r) return;
            long long now = QDateTime::currentMSecsSinceEpoch();
            // Reports the time really passed since the last tick, not the interval set. lastTick 0
            // means there was none yet, and the first tick then reports 0.
            int elapsed = r->lastTick ? static_cast<int>(now - r->lastTick) : 0;
            r->lastTick = now;
            dispatch(UiEvent{pid, id, UI_EVENT_TIMER_TICK, elapsed, 0});
        });
        c.timer->start();
    } else {
        c.w = buildWidget(kind, content, caption, mode);
        if (kind == UI_NUMERIC) {
            c.isDouble = false;
            showNumeric(c);  // a shown number reads 0 from the start, as a spin box does
        } else if (kind == UI_SLIDE) {
            c.min = 0;
            c.max = 10;
            c.inc = 1;
        }
        // Used for whichever of height and width the caller left at 0 or below; either one can be
        // given alone.
        QSize hint = naturalSize(c, p->zoom);
        if (kind == UI_LED) hint = QSize(16, 16);
        // A text lacking one of the two sizes follows its content from now on, until uiSetGeometry
        // gives it a fixed size.
        if (kind == UI_TEXT_MSG && (height <= 0 || width <= 0)) c.autoSize = true;
        // A text given a box of two lines or more is a paragraph: it breaks
        // at words instead of running out of the box.
        if (kind == UI_TEXT_MSG && height > 0 && width > 0 &&
            height >= 2 * QFontMetrics(c.w->font()).lineSpacing())
            static_cast<QLabel*>(c.w.data())->setWordWrap(true);
        const double z = p->zoom;
        // The design rectangle holds unzoomed units and is the master copy; the widget's pixels
        // are derived from it with the panel's zoom.
        c.design = QRect(left, top, width > 0 ? width : hint.width(), height > 0 ? height : hint.height());
        applyZoomFont(c, z);
        placeControl(c, z);
        // Comes after the zoomed font is set, because adjustSize measures the text in the font the
        // widget has at that moment.
        if (c.autoSize) autoSizeNow(c, z);
        if (hasOwnLabel(kind) && !caption.empty()) {
            c.label = new QLabel(qs(uiAcceleratorCaption(caption)), content);
            c.label->setTextFormat(Qt::PlainText);
            c.label->setBuddy(c.w.data());  // "__" in a caption marks its control's key
            labelUnterAnzeige(c);
        }
        // A widget added to a parent that is already on screen stays hidden until it is shown
        // explicitly.
        c.w->show();
        if (c.label) c.label->show();
    }
    // The record moves into the panel here; from now on only `stored` may be used, since c has
    // been emptied. Everything that depends on lookup by number has to come after this.
    auto& stored = p->nimm(id, std::move(c));
    placeLabel(stored);
    if (stored.kind == UI_SLIDE) showSlide(stored);
    wireControl(panelId, stored);
    // Keeps automatic numbers clear of chosen ones: after a control with number 40 the next free
    // one is 41. A lower number leaves the counter as it is.
    if (p->nextControl <= id) p->nextControl = id + 1;
    return id;
}

}  // namespace

}  // namespace ui_detail

using namespace ui_detail;

std::string uiAcceleratorCaption(const std::string& caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        // Turns "__File" into "&File", Qt's mark for an access key, and doubles a real ampersand,
        // so "A & B" becomes "A && B" and shows as one. A single underscore passes through; at the
        // last character compare sees just one and does not match.
        if (caption.compare(i, 2, "__") == 0) {
            out += '&';
            ++i;
        } else if (caption[i] == '&') {
            out += "&&";
        } else {
            out += caption[i];
        }
    }
    return out;
}

int uiNewControl(int panel, UiKind kind, const std::string& caption, int top, int left, int height,
                 int width) {
    // The parameter hides the function of the same name, hence the qualified call.
    PanelRec* p = ui_detail::panel(panel);
    if (!p) return UI_ERR_PANEL;
    return createControl(panel, p->nextControl, kind, caption, top, left, height, width);
}

// Builds a panel from a table. The mode is passed on to creation so that a display-only number
// gets its light field at once instead of being exchanged afterwards.
int uiLoadPanel(int parent, const UiPanelDef& def) {
    int id = uiNewPanel(parent, def.title ? def.title : "", def.top, def.left, def.height, def.width);
    if (id <= 0) return id;
    for (const UiControlDef& cd : def.controls) {
        int r = createControl(id, cd.id, cd.kind, cd.caption ? cd.caption : "", cd.top, cd.left, cd.height,
                              cd.width, cd.mode);
        // One entry that cannot be created does not stop the others; the panel is returned without
        // it.
        if (r < 0) continue;
        ControlRec* c = control(id, cd.id);
        c->mode = cd.mode;
        if (cd.mode != UI_MODE_NORMAL) uiSetMode(id, cd.id, cd.mode);
        c->defaultValue = cd.defaultValue;
        // A default of 0 needs no call. Anything else is put on show through the ordinary setters,
        // which raise no events.
        if (cd.defaultValue != 0.0) uiResetToDefault(id, cd.id);
        if (!cd.visible) uiSetVisible(id, cd.id, false);
    }
    return id;
}

int uiDiscardControl(int panel, int ctl) {
    PanelRec* p = nullptr;
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, &p, &c); e) return e;
    if (c->kind == UI_TAB && c->w) {
        auto* tw = static_cast<QTabWidget*>(c->w.data());
        // The numbers are gathered first, because discarding a page can take it out of the tab
        // widget and shift the indices of the ones behind it.
        std::vector<int> pages;
        for (int i = 0; i < tw->count(); ++i)
            if (auto* pw = dynamic_cast<PanelWindow*>(tw->widget(i))) pages.push_back(pw->id());
        for (int pg : pages) uiDiscardPanel(pg);
    }
    // Widget and label disappear and the timer stops right away, independent of when the objects
    // themselves are deleted.
    if (c->w) c->w->hide();
    if (c->label) c->label->hide();
    if (c->timer) c->timer->stop();
    killLater(c->w.data(), {panel});
    killLater(c->label.data(), {panel});
    killLater(c->timer.data(), {panel});
    // The last step: it removes the record, and c must not be used after it.
    p->entferne(ctl);
    return UI_OK;
}

int uiDuplicateControl(int panel, int ctl, int destPanel, int top, int left) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    PanelRec* d = ui_detail::panel(destPanel);
    if (!d) return UI_ERR_PANEL;
    // The design size is taken, not the pixels, so the copy comes out right on a panel with
    // another zoom.
    int h = c->w ? c->design.height() : 0, w = c->w ? c->design.width() : 0;
    // Copied before the new control is added, and c is looked up again after it: neither relies on
    // the source record staying in place while its panel takes in another one.
    const std::string caption = c->caption;
    int id = createControl(destPanel, d->nextControl, c->kind, caption, top, left, h, w);
    if (id < 0) return id;
    ControlRec* n = control(destPanel, id);
    c = control(panel, ctl);
    n->mode = c->mode;
    n->isDouble = c->isDouble;
    n->precision = c->precision;
    n->precisionSet = c->precisionSet;
    n->min = c->min;
    n->max = c->max;
    n->inc = c->inc;
    n->defaultValue = c->defaultValue;
    n->textColor = c->textColor;
    n->backColor = c->backColor;
    n->onColor = c->onColor;
    n->offColor = c->offColor;
    n->onText = c->onText;
    n->offText = c->offText;
    n->autoSize = c->autoSize;
    n->frame = c->frame;
    // Mode and justification go through their setters because they act on the widget, not just on
    // the record. A number created in normal mode as a copy of a display-only one becomes a
    // read-only spin box.
    uiSetMode(destPanel, id, c->mode);
    uiSetJustify(destPanel, id, c->justify);
    if (c->kind == UI_RING || c->kind == UI_RING_SLIDE) {
        int count = uiGetItemCount(panel, ctl);
        for (int i = 0; i < count; ++i) {
            std::string label;
            int value = 0;
            uiGetItemLabel(panel, ctl, i, &label);
            uiGetItemValue(panel, ctl, i, &value);
            uiAddItem(destPanel, id, label, value);
        }
    }
    // The copied range, precision and step reach the widget only with this call; the same goes for
    // the colours and applyStyle.
    if (c->kind == UI_NUMERIC) showNumeric(*n);
    applyStyle(*n);
    // isHidden tells whether the label itself was hidden. isVisible would also be false when
    // merely its window is closed.
    if (c->label && n->label) n->label->setVisible(!c->label->isHidden());
    return id;
}

bool uiControlExists(int panel, int ctl) { return control(panel, ctl) != nullptr; }

int uiGetControlKind(int panel, int ctl) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    return c->kind;
}

int uiSetCallback(int panel, int ctl, UiCallback cb) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    c->cb = std::move(cb);
    return UI_OK;
}

// ------------------------------------------------------------------- values

int uiSetDouble(int panel, int ctl, double v) {
    // Numbers and slides are settled here, other kinds go on to uiSetInt. uiSetInt in turn sends
    // numbers and slides back, so the two never call each other in a circle.
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    switch (c->kind) {
    case UI_NUMERIC:
        // A field of whole numbers rounds halves away from zero: 2.5 becomes 3 and -2.5 becomes
        // -3.
        c->value = c->isDouble ? v : std::round(v);
        showNumeric(*c);
        return UI_OK;
    case UI_SLIDE:
        c->value = std::clamp(v, c->min, std::max(c->min, c->max));
        showSlide(*c);
        return UI_OK;
    default:
        return uiSetInt(panel, ctl, static_cast<int>(std::lround(v)));
    }
}

int uiGetDouble(int panel, int ctl, double* v) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (!v) return UI_ERR_ARG;
    // These two kinds keep their value in the record, with its fraction. The rest is read as a
    // whole number from the widget through uiGetInt.
    if (c->kind == UI_NUMERIC || c->kind == UI_SLIDE) {
        *v = c->value;
        return UI_OK;
    }
    int i = 0;
    int r = uiGetInt(panel, ctl, &i);
    if (r == UI_OK) *v = i;
    return r;
}

// Sets a value without raising an event: signals are blocked wherever the widget would report the
// change to wireControl's handlers. What the number means depends on the kind: a state, an amount,
// an item's value or a page index.
int uiSetInt(int panel, int ctl, int v) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    QWidget* w = c->w;
    switch (c->kind) {
    case UI_NUMERIC:
    case UI_SLIDE:
        return uiSetDouble(panel, ctl, v);
    case UI_TOGGLE: {
        auto* b = static_cast<QPushButton*>(w);
        QSignalBlocker bl(b);
        b->setChecked(v != 0);
        updateToggle(*c);
        return UI_OK;
    }
    case UI_CHECK_BOX:
    case UI_RADIO_BUTTON: {
        auto* b = static_cast<QAbstractButton*>(w);
        QSignalBlocker bl(b);
        b->setChecked(v != 0);
        return UI_OK;
    }
    case UI_LED: {
        static_cast<LedWidget*>(w)->setOn(v != 0);
        return UI_OK;
    }
    case UI_PROGRESS_BAR: {
        auto* b = static_cast<PacedBar*>(w);
        // Brought into the bar's range first, since QProgressBar ignores a value outside it and
        // the bar would stand still.
        b->want(std::clamp(v, b->minimum(), b->maximum()));
        return UI_OK;
    }
    case UI_RING: {
        auto* cb = static_cast<QComboBox*>(w);
        // A ring is set by the value stored with an item, not by position. If two items share a
        // value the first is chosen; an unknown value changes nothing and gives an error.
        int idx = cb->findData(v);
        if (idx < 0) return UI_ERR_ARG;
        QSignalBlocker bl(cb);
        cb->setCurrentIndex(idx);
        return UI_OK;
    }
    case UI_RING_SLIDE: {
        auto* s = static_cast<QSlider*>(w);
        // A slider knows positions only. The values of the items are kept as a list in a property
        // of the widget, and the position is the index into it.
        QVariant items = s->property("orvaValues");
        QList<int> values = items.value<QList<int>>();
        int idx = static_cast<int>(values.indexOf(v));
        if (idx < 0) return UI_ERR_ARG;
        QSignalBlocker bl(s);
        s->setValue(idx);
        return UI_OK;
    }
    case UI_TAB:
        return uiTabSetActivePage(panel, ctl, v);
    case UI_STRING:
    case UI_TEXT_MSG:
    case UI_TEXT_BOX:
        return uiSetText(panel, ctl, std::to_string(v));
    default:
        return UI_ERR_KIND;
    }
}

int uiGetInt(int panel, int ctl, int* v) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (!v) return UI_ERR_ARG;
    QWidget* w = c->w;
    switch (c->kind) {
    case UI_NUMERIC:
    case UI_SLIDE:
        *v = static_cast<int>(std::lround(c->value));
        return UI_OK;
    case UI_TOGGLE:
    case UI_CHECK_BOX:
    case UI_RADIO_BUTTON:
        *v = static_cast<QAbstractButton*>(w)->isChecked() ? 1 : 0;
        return UI_OK;
    case UI_LED:
        *v = static_cast<LedWidget*>(w)->isOn() ? 1 : 0;
        return UI_OK;
    // Reads the value last set, which the paced picture may not show yet.
    case UI_PROGRESS_BAR:
        *v = static_cast<PacedBar*>(w)->wanted();
        return UI_OK;
    case UI_RING: {
        auto* cb = static_cast<QComboBox*>(w);
        if (cb->currentIndex() < 0) return UI_ERR_ARG;
        *v = cb->currentData().toInt();
        return UI_OK;
    }
    case UI_RING_SLIDE: {
        auto* s = static_cast<QSlider*>(w);
        QList<int> values = s->property("orvaValues").value<QList<int>>();
        // Without items the slider stands at 0 in a range of 0 to 0 while the list is empty, so
        // the test against the size catches that case.
        if (s->value() < 0 || s->value() >= values.size()) return UI_ERR_ARG;
        *v = values[s->value()];
        return UI_OK;
    }
    case UI_TAB:
        *v = uiTabGetActivePage(panel, ctl);
        return UI_OK;
    default:
        return UI_ERR_KIND;
    }
}

int uiSetText(int panel, int ctl, const std::string& text) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    QWidget* w = c->w;
    switch (c->kind) {
    case UI_STRING: {
        auto* le = static_cast<QLineEdit*>(w);
        QSignalBlocker b(le);
        le->setText(qs(text));
        // Noted as committed, so that merely leaving the field raises no commit for a text the
        // program set. It is read back from the field because a maximum length may have shortened
        // it.
        c->lastCommittedText = ss(le->text());
        return UI_OK;
    }
    case UI_TEXT_MSG: {
        auto* l = static_cast<QLabel*>(w);
        l->setText(qs(text));
        // The caption of a plain text is its content, so the record follows. uiSetCaption sends
        // this kind here, while buttons go the other way; neither returns the call.
        c->caption = text;
        if (c->autoSize) autoSizeNow(*c, zoomOf(panel));
        return UI_OK;
    }
    case UI_TEXT_BOX: {
        auto* te = static_cast<QPlainTextEdit*>(w);
        QSignalBlocker b(te);
        te->setPlainText(qs(text));
        return UI_OK;
    }
    case UI_RING: {
        auto* cb = static_cast<QComboBox*>(w);
        // Only an exact match counts, capitals included. A text that is not in the list leaves the
        // choice as it was.
        int idx = cb->findText(qs(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (idx < 0) return UI_ERR_ARG;
        QSignalBlocker b(cb);
        cb->setCurrentIndex(idx);
        return UI_OK;
    }
    case UI_COMMAND_BUTTON:
    case UI_PICTURE_BUTTON:
    case UI_TOGGLE:
    case UI_CHECK_BOX:
    case UI_RADIO_BUTTON:
        return uiSetCaption(panel, ctl, text);
    default:
        return UI_ERR_KIND;
    }
}

int uiGetText(int panel, int ctl, std::string* text) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (!text) return UI_ERR_ARG;
    QWidget* w = c->w;
    switch (c->kind) {
    case UI_STRING: *text = ss(static_cast<QLineEdit*>(w)->text()); return UI_OK;
    case UI_TEXT_MSG: *text = ss(static_cast<QLabel*>(w)->text()); return UI_OK;
    case UI_TEXT_BOX: *text = ss(static_cast<QPlainTextEdit*>(w)->toPlainText()); return UI_OK;
    case UI_RING: *text = ss(static_cast<QComboBox*>(w)->currentText()); return UI_OK;
    // Written with a decimal point whatever the field's language: 1234.5 at two decimals gives
    // "1234.50" even where the field shows "1234,50".
    case UI_NUMERIC:
        *text = ss(QString::number(c->value, 'f', c->isDouble ? c->precision : 0));
        return UI_OK;
    case UI_COMMAND_BUTTON:
    case UI_PICTURE_BUTTON:
    case UI_TOGGLE:
    case UI_CHECK_BOX:
    case UI_RADIO_BUTTON:
        *text = uiGetCaption(panel, ctl);
        return UI_OK;
    default:
        return UI_ERR_KIND;
    }
}

int uiResetToDefault(int panel, int ctl) {
    if (ctl == 0) {
        PanelRec* p = ui_detail::panel(panel);
        if (!p) return UI_ERR_PANEL;
        // The numbers are copied before any control is set, so no iterator into the panel's table
        // is held during the calls.
        std::vector<int> ids;
        for (auto& [id, c] : p->controls) ids.push_back(id);
        for (int id : ids) uiResetToDefault(panel, id);
        return UI_OK;
    }
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    switch (c->kind) {
    case UI_NUMERIC:
    case UI_SLIDE:
        return uiSetDouble(panel, ctl, c->defaultValue);
    case UI_TOGGLE:
    case UI_CHECK_BOX:
    case UI_RADIO_BUTTON:
    case UI_LED:
    case UI_PROGRESS_BAR:
        return uiSetInt(panel, ctl, static_cast<int>(c->defaultValue));
    case UI_STRING:
    case UI_TEXT_BOX:
        return uiSetText(panel, ctl, c->defaultText);
    default:
        // Kinds without a default value count as done, which keeps a reset of the whole panel free
        // of errors.
        return UI_OK;
    }
}

// ------------------------------------------------------------------- attributes

int uiSetVisible(int panel, int ctl, bool visible) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    c->visible = visible;
    if (c->w) c->w->setVisible(visible);
    // A label hidden by uiSetLabelVisible stays hidden when its control is shown again; the
    // property on the label remembers that wish.
    if (c->label) c->label->setVisible(visible && !c->label->property("orvaLabelHidden").toBool());
    return UI_OK;
}

// Tells the control's own setting, not whether it can be seen: a control on a closed panel still
// answers true.
bool uiGetVisible(int panel, int ctl) {
    ControlRec* c = control(panel, ctl);
    return c && c->visible;
}

int uiSetDimmed(int panel, int ctl, bool dimmed) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    c->dimmed = dimmed;
    if (c->w) c->w->setEnabled(!dimmed);
    if (c->label) c->label->setEnabled(!dimmed);
    return UI_OK;
}

bool uiGetDimmed(int panel, int ctl) {
    ControlRec* c = control(panel, ctl);
    return c && c->dimmed;
}

int uiSetCaption(int panel, int ctl, const std::string& caption) {
    PanelRec* p = nullptr;
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, &p, &c); e) return e;
    c->caption = caption;
    switch (c->kind) {
    case UI_COMMAND_BUTTON:
    case UI_PICTURE_BUTTON:
    case UI_TOGGLE:
    case UI_CHECK_BOX:
    case UI_RADIO_BUTTON:
        static_cast<QAbstractButton*>(c->w.data())->setText(qs(uiAcceleratorCaption(caption)));
        return UI_OK;
    case UI_TEXT_MSG:
        return uiSetText(panel, ctl, caption);
    // These kinds have no place for a caption; it is kept in the record, where uiGetCaption finds
    // it.
    case UI_DECORATION:
    case UI_TIMER:
    case UI_CANVAS:
    case UI_TAB:
        return UI_OK;
    default:
        // A control created without a caption has no label yet. It is made here on first use and
        // takes over the control's visibility, since a new child would otherwise stay hidden.
        if (!c->label) {
            c->label = new QLabel(p->w->content());
            c->label->setTextFormat(Qt::PlainText);
            c->label->setBuddy(c->w.data());
            c->label->setVisible(c->visible);
            c->label->setText(qs(uiAcceleratorCaption(caption)));
            labelUnterAnzeige(*c);
            placeLabel(*c);
            return UI_OK;
        }
        c->label->setText(qs(uiAcceleratorCaption(caption)));
        // A label centred above its control keeps its box while the text
        // fits in it: only the text changes.
        if (c->labelAbove < 0) c->label->adjustSize();
        else if (c->label->sizeHint().width() > c->label->width()) placeLabelAbove(*c);
        return UI_OK;
    }
}

int uiSetLabelCentredAbove(int panel, int ctl, int gap) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (!c->label) return UI_ERR_KIND;
    // 0 and above switches placeLabel to the centred form, a negative value means the default
    // place. A negative gap is therefore raised to 0.
    c->labelAbove = std::max(0, gap);
    placeLabelAbove(*c);
    return UI_OK;
}

bool uiGetLabelCentredAbove(int panel, int ctl) {
    ControlRec* c = control(panel, ctl);
    return c && c->label && c->labelAbove >= 0;
}

std::string uiGetCaption(int panel, int ctl) {
    ControlRec* c = control(panel, ctl);
    return c ? c->caption : std::string();
}

int uiSetLabelVisible(int panel, int ctl, bool visible) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    // Without a label there is nothing to hide, so that request succeeds; showing one that does
    // not exist is an error.
    if (!c->label) return visible ? UI_ERR_KIND : UI_OK;
    // Both conditions have to hold for the label to appear. The wish is stored even while the
    // control is hidden, for uiSetVisible to read later.
    c->label->setProperty("orvaLabelHidden", !visible);
    c->label->setVisible(visible && c->visible);
    return UI_OK;
}

int uiSetLabelPosition(int panel, int ctl, int top, int left) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (!c->label) return UI_ERR_KIND;
    c->label->adjustSize();
    const double z = zoomOf(panel);
    // The position comes in design units and is converted to pixels; uiGetLabelPosition converts
    // the other way.
    c->label->move(zIn(z, left), zIn(z, top));
    return UI_OK;
}

int uiGetLabelPosition(int panel, int ctl, int* top, int* left) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (!c->label) return UI_ERR_KIND;
    const double z = zoomOf(panel);
    if (top) *top = zOut(z, c->label->y());
    if (left) *left = zOut(z, c->label->x());
    return UI_OK;
}

// Switches a control between display and input. The exact effect depends on the kind: fields
// become read-only, a table loses its edit triggers, other widgets stop taking the mouse.
int uiSetMode(int panel, int ctl, int mode) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (mode < UI_MODE_NORMAL || mode > UI_MODE_HOT) return UI_ERR_ARG;
    c->mode = mode;
    const bool ind = mode == UI_MODE_INDICATOR;
    switch (c->kind) {
    case UI_NUMERIC: {
        if (qobject_cast<UiNumberView*>(c->w.data())) {
            // The light field is display-only by nature and needs no setting. Any other mode
            // exchanges it for a spin box, and a spin box is never turned back: as an indicator it
            // is made read-only.
            if (ind) break;
            intoSpinBox(panel, *c);
        }
        // Read from the record again, because intoSpinBox has just put another widget there.
        auto* sb = static_cast<QDoubleSpinBox*>(c->w.data());
        sb->setReadOnly(ind);
        sb->setButtonSymbols(ind ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
        sb->setFocusPolicy(ind ? Qt::NoFocus : Qt::StrongFocus);
        break;
    }
    case UI_STRING: static_cast<QLineEdit*>(c->w.data())->setReadOnly(ind); break;
    case UI_TEXT_BOX: static_cast<QPlainTextEdit*>(c->w.data())->setReadOnly(ind); break;
    case UI_TABLE:
        static_cast<QAbstractItemView*>(c->w.data())->setEditTriggers(
            ind ? QAbstractItemView::NoEditTriggers : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
        break;
    default:
        // Mouse events then pass through to the widget beneath, so the control's filter reports
        // none of them. Keys are not affected.
        if (c->w) c->w->setAttribute(Qt::WA_TransparentForMouseEvents, ind);
        break;
    }
    return UI_OK;
}

int uiSetTextColor(int panel, int ctl, int rgb) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    c->textColor = rgb;
    applyStyle(*c);
    return UI_OK;
}

int uiSetBackColor(int panel, int ctl, int rgb) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    c->backColor = rgb;
    applyStyle(*c);
    return UI_OK;
}

int uiGetBackColor(int panel, int ctl) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (c->backColor >= 0) return c->backColor;
    // Without a colour of its own the control answers with the one its palette gives for the
    // background; a timer, having no widget, gives 0.
    return c->w ? colorRgb(c->w->palette().color(c->w->backgroundRole())) : 0;
}

int uiSetOnColor(int panel, int ctl, int rgb) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    c->onColor = rgb;
    if (c->kind == UI_LED) {
        static_cast<LedWidget*>(c->w.data())->setOnColor(rgbColor(rgb));
    } else if (c->kind == UI_TOGGLE) {
        applyStyle(*c);
    } else {
        return UI_ERR_KIND;
    }
    return UI_OK;
}

int uiSetOffColor(int panel, int ctl, int rgb) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    c->offColor = rgb;
    if (c->kind != UI_LED) return UI_ERR_KIND;
    static_cast<LedWidget*>(c->w.data())->setOffColor(rgbColor(rgb));
    return UI_OK;
}

int uiSetOnOffText(int panel, int ctl, const std::string& on, const std::string& off) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (c->kind != UI_TOGGLE) return UI_ERR_KIND;
    c->onText = on;
    c->offText = off;
    updateToggle(*c);
    return UI_OK;
}

int uiSetFontSize(int panel, int ctl, int points) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    // Two errors in one line: a control without a widget is of the wrong kind, a size of 0 or less
    // is a wrong argument.
    if (!c->w || points <= 0) return c->w ? UI_ERR_ARG : UI_ERR_KIND;
    // Stored unzoomed. The font really used is derived from it and the panel's zoom, and has to be
    // in place before a self-sizing text is measured.
    c->designPoints = points;
    applyZoomFont(*c, zoomOf(panel));
    if (c->autoSize) autoSizeNow(*c, zoomOf(panel));
    return UI_OK;
}

int uiSetFixedPitch(int panel, int ctl, bool fixed) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (!c->w) return UI_ERR_KIND;
    QFont f = c->w->font();
    f.setFamily(fixed ? QFontDatabase::systemFont(QFontDatabase::FixedFont).family() : QApplication::font().family());
    f.setFixedPitch(fixed);
    c->w->setFont(f);
    applyZoomFont(*c, zoomOf(panel));
    if (c->autoSize) autoSizeNow(*c, zoomOf(panel));
    return UI_OK;
}

int uiSetBold(int panel, int ctl, bool bold) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (!c->w) return UI_ERR_KIND;
    // Only the weight is the control's own: the size follows the panel (and its zoom).
    QFont f;
    f.setBold(bold);
    // A QFont with just the weight set marks nothing else as chosen; Qt fills the remaining
    // properties from the parent.
    c->w->setFont(f);
    applyZoomFont(*c, zoomOf(panel));
    if (c->autoSize) autoSizeNow(*c, zoomOf(panel));
    return UI_OK;
}

int uiSetJustify(int panel, int ctl, int justify) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (justify < UI_JUSTIFY_LEFT || justify > UI_JUSTIFY_CENTRE) return UI_ERR_ARG;
    c->justify = justify;
    Qt::Alignment a = alignmentOf(justify);
    switch (c->kind) {
    case UI_NUMERIC:
        if (auto* v = qobject_cast<UiNumberView*>(c->w.data())) v->setAlignment(a);
        else static_cast<QDoubleSpinBox*>(c->w.data())->setAlignment(a);
        break;
    case UI_STRING: static_cast<QLineEdit*>(c->w.data())->setAlignment(a); break;
    case UI_TEXT_MSG: static_cast<QLabel*>(c->w.data())->setAlignment(a); break;
    case UI_PROGRESS_BAR: static_cast<QProgressBar*>(c->w.data())->setAlignment(a); break;
    default: break;
    }
    return UI_OK;
}

int uiSetNumericDouble(int panel, int ctl, bool isDouble) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (c->kind != UI_NUMERIC) return UI_ERR_KIND;
    c->isDouble = isDouble;
    // A double field shows two decimals unless it was given its own precision
    // (0 included).
    if (isDouble && !c->precisionSet) c->precision = 2;
    // The stored value loses its fraction together with the display, so a reading after the switch
    // agrees with what is shown: 2.5 becomes 3.
    if (!isDouble) c->value = std::round(c->value);
    showNumeric(*c);
    return UI_OK;
}

int uiSetRange(int panel, int ctl, double min, double max) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    // Equal limits are allowed and pin the value; a slide then has no steps and stays at its only
    // position.
    if (max < min) return UI_ERR_ARG;
    switch (c->kind) {
    case UI_NUMERIC:
        c->min = min;
        c->max = max;
        c->value = std::clamp(c->value, min, max);
        showNumeric(*c);
        return UI_OK;
    case UI_SLIDE:
        c->min = min;
        c->max = max;
        // The value has to be inside the new range before showSlide turns it into a position.
        c->value = std::clamp(c->value, min, max);
        showSlide(*c);
        return UI_OK;
    case UI_PROGRESS_BAR: {
        c->min = min;
        c->max = max;
        // A bar counts in whole numbers, so fractions of the limits are cut off: 99.9 becomes 99.
        // The record keeps them as given.
        static_cast<PacedBar*>(c->w.data())->changeRange(static_cast<int>(min), static_cast<int>(max));
        return UI_OK;
    }
    default:
        return UI_ERR_KIND;
    }
}

int uiGetRange(int panel, int ctl, double* min, double* max) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (c->kind != UI_NUMERIC && c->kind != UI_SLIDE && c->kind != UI_PROGRESS_BAR) return UI_ERR_KIND;
    if (min) *min = c->min;
    if (max) *max = c->max;
    return UI_OK;
}

int uiSetIncrement(int panel, int ctl, double step) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (step <= 0) return UI_ERR_ARG;
    c->inc = step;
    if (c->kind == UI_NUMERIC) showNumeric(*c);
    else if (c->kind == UI_SLIDE) showSlide(*c);
    else return UI_ERR_KIND;
    return UI_OK;
}

int uiSetPrecision(int panel, int ctl, int decimals) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (decimals < 0 || decimals > 15) return UI_ERR_ARG;
    c->precision = decimals;
    // Marks the precision as chosen, also when it is 0; uiSetNumericDouble then no longer replaces
    // it with its default of 2.
    c->precisionSet = true;
    if (c->kind == UI_NUMERIC) showNumeric(*c);
    return UI_OK;
}

int uiGetPrecision(int panel, int ctl) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    return c->precision;
}

int uiGetIncrement(int panel, int ctl, double* step) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (c->kind != UI_NUMERIC && c->kind != UI_SLIDE) return UI_ERR_KIND;
    if (step) *step = c->inc;
    return UI_OK;
}

bool uiGetNumericDouble(int panel, int ctl) {
    ControlRec* c = nullptr;
    if (lookup(panel, ctl, nullptr, &c) != 0) return false;
    return c->kind == UI_NUMERIC && c->isDouble;
}

int uiSetMaxEntryLength(int panel, int ctl, int chars) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (c->kind != UI_STRING) return UI_ERR_KIND;
    // A length of 0 or less removes the limit again: 32767 is the default of QLineEdit.
    static_cast<QLineEdit*>(c->w.data())->setMaxLength(chars > 0 ? chars : 32767);
    return UI_OK;
}

int uiSetNoEcho(int panel, int ctl, bool noEcho) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (c->kind != UI_STRING) return UI_ERR_KIND;
    // NoEcho shows nothing at all while typing, not even a sign for each character.
    static_cast<QLineEdit*>(c->w.data())->setEchoMode(noEcho ? QLineEdit::NoEcho : QLineEdit::Normal);
    return UI_OK;
}

int uiSetShowArrows(int panel, int ctl, bool show) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (c->kind != UI_NUMERIC) return UI_ERR_KIND;
    if (qobject_cast<UiNumberView*>(c->w.data())) {
        // The light field has no arrows, so hiding them is already done. Showing them takes an
        // editable spin box, which is put in its place first.
        if (!show) return UI_OK;
        intoSpinBox(panel, *c);
    }
    static_cast<QDoubleSpinBox*>(c->w.data())->setButtonSymbols(show ? QAbstractSpinBox::UpDownArrows
                                                                      : QAbstractSpinBox::NoButtons);
    return UI_OK;
}

int uiSetFrameVisible(int panel, int ctl, bool visible) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    c->frame = visible;
    // Three ways to a frame: a line edit and a decoration draw their own, other kinds go through
    // the style sheet, where a border is written for plain texts only.
    if (c->kind == UI_STRING) static_cast<QLineEdit*>(c->w.data())->setFrame(visible);
    else if (c->kind == UI_DECORATION) static_cast<Decoration*>(c->w.data())->setFrameShown(visible);
    else applyStyle(*c);
    return UI_OK;
}

int uiSetAutoSize(int panel, int ctl, bool autoSize) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (c->kind != UI_TEXT_MSG) return UI_ERR_KIND;
    c->autoSize = autoSize;
    if (autoSize) autoSizeNow(*c, zoomOf(panel));
    return UI_OK;
}

int uiSetGeometry(int panel, int ctl, int top, int left, int height, int width) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (!c->w) return UI_ERR_KIND;
    // The label's distance is measured before the control moves and restored after it, so a label
    // placed by hand goes along.
    const QPoint labelOffset = c->label ? c->label->pos() - c->w->pos() : QPoint();
    QRect g = c->design;
    // -1 means "leave as it is" for a position, while for a size any negative value does. Moving
    // an edge with moveTop or moveLeft keeps the size.
    if (top != -1) g.moveTop(top);
    if (left != -1) g.moveLeft(left);
    if (height >= 0) g.setHeight(height);
    if (width >= 0) g.setWidth(width);
    c->design = g;
    placeControl(*c, zoomOf(panel));
    // A size given explicitly ends the self-sizing; a pure move keeps it.
    if (height >= 0 || width >= 0) c->autoSize = false;
    // A text that sizes itself keeps the size its text needs: its design
    // size, zoomed back, can come out a pixel short.
    if (c->autoSize) c->w->adjustSize();
    if (c->label) c->label->move(c->w->pos() + labelOffset);
    return UI_OK;
}

int uiGetGeometry(int panel, int ctl, int* top, int* left, int* height, int* width) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (!c->w) return UI_ERR_KIND;
    const QRect g = c->design;
    if (top) *top = g.top();
    if (left) *left = g.left();
    if (height) *height = g.height();
    if (width) *width = g.width();
    return UI_OK;
}

int uiSetActiveControl(int panel, int ctl) {
    PanelRec* p = nullptr;
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, &p, &c); e) return e;
    if (!c->w) return UI_ERR_KIND;
    c->w->setFocus(Qt::OtherFocusReason);
    // Remembered beside the focus itself, since a panel may have no widget with the focus when it
    // is asked later. uiGetActiveControl falls back on this number.
    p->w->setProperty("orvaActive", ctl);
    return UI_OK;
}

int uiGetActiveControl(int panel) {
    PanelRec* p = ui_detail::panel(panel);
    if (!p) return UI_ERR_PANEL;
    QWidget* f = p->w->focusWidget();
    for (auto& [id, c] : p->controls) {
        // The focus often lies in a part of the control, such as the editor of a table cell, so
        // ancestors count too.
        if (c.w && f && (c.w == f || c.w->isAncestorOf(f))) return id;
    }
    int recorded = p->w->property("orvaActive").toInt();
    // The remembered control may have been discarded since; 0 then says that there is none.
    return p->controls.count(recorded) ? recorded : 0;
}

int uiSetShortcutKey(int panel, int ctl, int key) {
    PanelRec* p = nullptr;
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, &p, &c); e) return e;
    if (c->kind != UI_COMMAND_BUTTON && c->kind != UI_PICTURE_BUTTON) return UI_ERR_KIND;
    // One shortcut object per control, kept as child of the panel window.
    const QString name = QString("orvaShortcut%1").arg(ctl);
    // Deleted at once and not later: two shortcuts with the same key in a window are ambiguous to
    // Qt, and neither would be activated.
    for (QShortcut* s : p->w->findChildren<QShortcut*>(name)) {
        std::unique_ptr<QShortcut> gone(s);
    }
    c->shortcut = key;
    // 0 only removes the key. The old shortcut is gone by now, so nothing more is to do.
    if (key == 0) return UI_OK;
    // Three codes are translated; any other is handed to Qt as its own key code, modifiers
    // included.
    int qtKey = key;
    if (key == UI_KEY_ESCAPE) qtKey = Qt::Key_Escape;
    else if (key == UI_KEY_ENTER) qtKey = Qt::Key_Return;
    else if (key == UI_KEY_F1) qtKey = Qt::Key_F1;
    auto* s = new QShortcut(QKeySequence(qtKey), p->w);
    s->setObjectName(name);
    s->setContext(Qt::WindowShortcut);
    QObject::connect(s, &QShortcut::activated, s, [panel, ctl]() {
        ControlRec* r = control(panel, ctl);
        // The shortcut belongs to the window and not to the button, so a dimmed button would not
        // stop it by itself.
        if (!r || r->dimmed) return;
        dispatch(UiEvent{panel, ctl, UI_EVENT_COMMIT, 0, 0});
    });
    return UI_OK;
}

int uiSetDefaultButton(int panel, int ctl) {
    PanelRec* p = nullptr;
    if (ctl == 0) {
        p = ::panel(panel);
        // Control 0 stands for "no default button" and is handled before the lookup, which needs
        // an existing control.
        if (!p) return UI_ERR_PANEL;
        p->defaultButton = 0;
        return UI_OK;
    }
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, &p, &c); e) return e;
    if (c->kind != UI_COMMAND_BUTTON && c->kind != UI_PICTURE_BUTTON) return UI_ERR_KIND;
    p->defaultButton = ctl;
    // A button with the focus answers Return itself.
    for (auto& [id, r] : p->controls)
        if (auto* knopf = qobject_cast<QPushButton*>(r.w.data())) knopf->setAutoDefault(true);
    return UI_OK;
}

int uiSetToolTip(int panel, int ctl, const std::string& text, int delayMs) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (!c->w) return UI_ERR_KIND;
    c->w->setToolTip(qs(text));
    c->tipDelay = delayMs;
    return UI_OK;
}

int uiRemoveToolTip(int panel, int ctl) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (!c->w) return UI_ERR_KIND;
    c->w->setToolTip(QString());
    return UI_OK;
}

std::string uiGetToolTip(int panel, int ctl) {
    ControlRec* c = control(panel, ctl);
    return c && c->w ? ss(c->w->toolTip()) : std::string();
}

int uiSetPictureFile(int panel, int ctl, const std::string& path) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    QPixmap pix;
    // An empty path clears the picture and counts as success. A file that cannot be read clears it
    // too, as pix stays empty, but is reported with an error.
    const bool ok = path.empty() || pix.load(qs(path));
    if (c->kind == UI_PICTURE) {
        static_cast<QLabel*>(c->w.data())->setPixmap(pix);
    } else if (c->kind == UI_PICTURE_BUTTON) {
        auto* b = static_cast<QPushButton*>(c->w.data());
        b->setIcon(QIcon(pix));
        // The icon is fitted to the button's present size, with three pixels left on each side. A
        // later change of the button's size does not adjust it.
        b->setIconSize(b->size() - QSize(6, 6));
    } else {
        return UI_ERR_KIND;
    }
    return ok ? UI_OK : UI_ERR_FILE;
}

int uiSetZPlane(int panel, int ctl, int plane) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (!c->w) return UI_ERR_KIND;
    // There are only two levels: 0 or less brings the control in front of its siblings, anything
    // above sends it behind them.
    if (plane <= 0) c->w->raise();
    else c->w->lower();
    return UI_OK;
}

int uiSetTimerInterval(int panel, int ctl, double seconds) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (c->kind != UI_TIMER) return UI_ERR_KIND;
    if (seconds <= 0) return UI_ERR_ARG;
    c->timerInterval = seconds;
    // Seconds become whole milliseconds, rounded: 0.25 gives 250.
    c->timer->setInterval(static_cast<int>(std::lround(seconds * 1000.0)));
    return UI_OK;
}

int uiSetTimerEnabled(int panel, int ctl, bool enabled) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (c->kind != UI_TIMER) return UI_ERR_KIND;
    if (enabled) {
        // Forgets the last tick, so the first one after a pause reports 0 and not the length of
        // the pause.
        c->lastTick = 0;
        c->timer->start();
    } else {
        c->timer->stop();
    }
    return UI_OK;
}

// ------------------------------------------------------------------- items

int uiClearItems(int panel, int ctl) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    switch (c->kind) {
    case UI_RING: {
        QSignalBlocker b(c->w.data());
        static_cast<QComboBox*>(c->w.data())->clear();
        return UI_OK;
    }
    case UI_RING_SLIDE: {
        auto* s = static_cast<QSlider*>(c->w.data());
        QSignalBlocker b(s);
        // Values and labels are two lists with the same index and have to be changed together; the
        // slider's range follows them.
        s->setProperty("orvaValues", QVariant::fromValue(QList<int>()));
        s->setProperty("orvaLabels", QStringList());
        s->setRange(0, 0);
        return UI_OK;
    }
    case UI_CHECK_LIST: {
        QSignalBlocker b(c->w.data());
        static_cast<QListWidget*>(c->w.data())->clear();
        return UI_OK;
    }
    default:
        return UI_ERR_KIND;
    }
}

// Appends an item and returns its index. Signals are blocked because filling a list would look
// like input: in a check list each change of an item's data would raise a commit.
int uiAddItem(int panel, int ctl, const std::string& label, int value) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    switch (c->kind) {
    case UI_RING: {
        auto* cb = static_cast<QComboBox*>(c->w.data());
        QSignalBlocker b(cb);
        cb->addItem(qs(label), value);
        return cb->count() - 1;
    }
    case UI_RING_SLIDE: {
        auto* s = static_cast<QSlider*>(c->w.data());
        QSignalBlocker b(s);
        QList<int> values = s->property("orvaValues").value<QList<int>>();
        QStringList labels = s->property("orvaLabels").toStringList();
        values.append(value);
        labels.append(qs(label));
        s->setProperty("orvaValues", QVariant::fromValue(values));
        s->setProperty("orvaLabels", labels);
        // Positions run from 0 to one less than the number of items, so the slider can only stand
        // on an existing item.
        s->setRange(0, static_cast<int>(values.size()) - 1);
        return static_cast<int>(values.size()) - 1;
    }
    case UI_CHECK_LIST: {
        auto* lw = static_cast<QListWidget*>(c->w.data());
        QSignalBlocker b(lw);
        // Giving the list as parent appends the item at once, so the settings below already count
        // as changes of a listed item.
        auto* it = new QListWidgetItem(qs(label), lw);
        it->setData(Qt::UserRole, value);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // The box appears only once a check state is set; the flag alone does not draw it.
        it->setCheckState(Qt::Unchecked);
        return lw->count() - 1;
    }
    default:
        return UI_ERR_KIND;
    }
}

int uiGetItemCount(int panel, int ctl) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    switch (c->kind) {
    case UI_RING: return static_cast<QComboBox*>(c->w.data())->count();
    case UI_RING_SLIDE: return static_cast<int>(c->w->property("orvaValues").value<QList<int>>().size());
    case UI_CHECK_LIST: return static_cast<QListWidget*>(c->w.data())->count();
    default: return UI_ERR_KIND;
    }
}

int uiGetItemLabel(int panel, int ctl, int index, std::string* label) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    // Doubles as a check of the kind: for a control without items the count is a negative error
    // code, which is passed on. The default branch below can therefore rely on a check list.
    int n = uiGetItemCount(panel, ctl);
    if (n < 0) return n;
    if (index < 0 || index >= n || !label) return UI_ERR_ARG;
    switch (c->kind) {
    case UI_RING: *label = ss(static_cast<QComboBox*>(c->w.data())->itemText(index)); break;
    case UI_RING_SLIDE: *label = ss(c->w->property("orvaLabels").toStringList().at(index)); break;
    default: *label = ss(static_cast<QListWidget*>(c->w.data())->item(index)->text()); break;
    }
    return UI_OK;
}

int uiGetItemValue(int panel, int ctl, int index, int* value) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    int n = uiGetItemCount(panel, ctl);
    if (n < 0) return n;
    if (index < 0 || index >= n || !value) return UI_ERR_ARG;
    switch (c->kind) {
    case UI_RING: *value = static_cast<QComboBox*>(c->w.data())->itemData(index).toInt(); break;
    case UI_RING_SLIDE: *value = c->w->property("orvaValues").value<QList<int>>().at(index); break;
    default: *value = static_cast<QListWidget*>(c->w.data())->item(index)->data(Qt::UserRole).toInt(); break;
    }
    return UI_OK;
}

int uiSetIndex(int panel, int ctl, int index) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    int n = uiGetItemCount(panel, ctl);
    if (n < 0) return n;
    // A ring may show no item at all (index -1).
    if (index < -1 || index >= n || (index == -1 && c->kind != UI_RING)) return UI_ERR_ARG;
    // Set by the program, so no event follows.
    QSignalBlocker b(c->w.data());
    switch (c->kind) {
    case UI_RING: static_cast<QComboBox*>(c->w.data())->setCurrentIndex(index); break;
    case UI_RING_SLIDE: static_cast<QSlider*>(c->w.data())->setValue(index); break;
    default: static_cast<QListWidget*>(c->w.data())->setCurrentRow(index); break;
    }
    return UI_OK;
}

int uiGetIndex(int panel, int ctl) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    switch (c->kind) {
    case UI_RING: return static_cast<QComboBox*>(c->w.data())->currentIndex();
    case UI_RING_SLIDE: return static_cast<QSlider*>(c->w.data())->value();
    case UI_CHECK_LIST: return static_cast<QListWidget*>(c->w.data())->currentRow();
    default: return UI_ERR_KIND;
    }
}

namespace {
// The item `index` of a check list, or the error code of a wrong control or index.
int checkListItem(int panel, int ctl, int index, QListWidgetItem** item) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (c->kind != UI_CHECK_LIST) return UI_ERR_KIND;
    auto* lw = static_cast<QListWidget*>(c->w.data());
    if (index < 0 || index >= lw->count()) return UI_ERR_ARG;
    *item = lw->item(index);
    return UI_OK;
}
}  // namespace

int uiSetItemChecked(int panel, int ctl, int index, bool checked) {
    QListWidgetItem* item = nullptr;
    if (int e = checkListItem(panel, ctl, index, &item); e) return e;
    // Without the block the new tick would come back through itemChanged as a commit of the user.
    QSignalBlocker b(item->listWidget());
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return UI_OK;
}

namespace {
// Draws a check list's item as columns: its label's fields at the column
// stops, each after a vertical line, the check box and the selection as usual.
class ColumnDelegate : public QStyledItemDelegate {
public:
    // The list is parent and so owner of the delegate, and is also kept to measure the shift
    // between its edge and its viewport.
    ColumnDelegate(QListWidget* list, std::vector<int> stops) : QStyledItemDelegate(list), list_(list), stops_(std::move(stops)) {}
    // Draws in two passes. First the style paints the item with an empty text, which gives
    // background, selection and check box; then the fields are written over it, one per column.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QStringList felder = index.data(Qt::DisplayRole).toString().split(QLatin1Char('\t'));
        QStyleOptionViewItem ohneText(option);
        initStyleOption(&ohneText, index);
        const QWidget* w = option.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        // Taken before the text is cleared, because the style works out the place of the text from
        // the item's content.
        const QRect textRaum = style->subElementRect(QStyle::SE_ItemViewItemText, &ohneText, w);
        ohneText.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &ohneText, p, w);
        // The stops count from the list's edge, the item from its viewport.
        const int versatz = list_->viewport()->mapTo(list_, QPoint(0, 0)).x();
        // Selection goes before the item's own colour, and that before the palette's. The own
        // colour is what uiSetItemTextColor stores as the foreground.
        const QColor farbe = option.state & QStyle::State_Selected
                                 ? option.palette.color(QPalette::HighlightedText)
                                 : index.data(Qt::ForegroundRole).isValid()
                                       ? index.data(Qt::ForegroundRole).value<QBrush>().color()
                                       : option.palette.color(QPalette::Text);
        p->save();
        p->setFont(option.font);
        for (qsizetype i = 0; i < felder.size(); ++i) {
            // The first field starts behind the check box, each further one at its stop. With
            // stops 100 and 180 and a shift of 1 the fields run to 99, from 99 to 179, and from
            // 179 to the item's right edge. The stops have to rise from left to right.
            const int links = i == 0 ? textRaum.left() : stops_[static_cast<size_t>(i - 1)] - versatz;
            const int rechts = static_cast<size_t>(i) < stops_.size() ? stops_[static_cast<size_t>(i)] - versatz : option.rect.right();
            if (i > 0) {
                p->setPen(option.palette.color(QPalette::Mid));
                p->drawLine(links, option.rect.top(), links, option.rect.bottom());
            }
            const int abstand = i == 0 ? 0 : 5;
            // Five pixels after the dividing line and four before the next stay free. The field
            // from 99 to 179 gets its text from 104, 71 wide; longer text is cut with an ellipsis.
            // Stops closer together than that give a width of 0.
            const QRect r(links + abstand, option.rect.top(), std::max(0, rechts - links - abstand - 4), option.rect.height());
            p->setPen(farbe);
            p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft,
                        option.fontMetrics.elidedText(felder[i], Qt::ElideRight, r.width()));
            // One field more than there are stops can be shown. Further fields of the label are
            // left out, and there is no stop to read for them.
            if (static_cast<size_t>(i) >= stops_.size()) break;
        }
        p->restore();
    }

private:
    QListWidget* list_;
    std::vector<int> stops_;
};
}  // namespace

int uiSetListColumns(int panel, int ctl, const std::vector<int>& stops) {
    ControlRec* c = nullptr;
    if (int e = lookup(panel, ctl, nullptr, &c); e) return e;
    if (c->kind != UI_CHECK_LIST) return UI_ERR_KIND;
    auto* lw = static_cast<QListWidget*>(c->w.data());
    // The list owns its delegates, the one of before included.
    lw->setItemDelegate(new ColumnDelegate(lw, stops));
    // Asks for a repaint, so items already on screen take the new columns at once.
    lw->viewport()->update();
    return UI_OK;
}

int uiSetItemTextColor(int panel, int ctl, int index, int rgb) {
    QListWidgetItem* item = nullptr;
    if (int e = checkListItem(panel, ctl, index, &item); e) return e;
    // A colour change must not look like the user ticking the item.
    QSignalBlocker b(item->listWidget());
    // The mask drops anything above the 24 bits of colour.
    item->setForeground(QColor(QRgb(static_cast<unsigned>(rgb) & 0xFFFFFFu)));
    return UI_OK;
}

int uiGetItemTextColor(int panel, int ctl, int index) {
    QListWidgetItem* item = nullptr;
    if (int e = checkListItem(panel, ctl, index, &item); e) return e;
    // An item without a colour of its own has an empty brush, whose colour is black, and so gives
    // 0.
    return static_cast<int>(item->foreground().color().rgb() & 0xFFFFFFu);
}

int uiGetItemChecked(int panel, int ctl, int index) {
    QListWidgetItem* item = nullptr;
    if (int e = checkListItem(panel, ctl, index, &item); e) return e;
    return item->checkState() == Qt::Checked ? 1 : 0;
}

// ------------------------------------------------------------------- tabs

namespace {
// Common entry of the tab functions: returns the widget or null. On null, err holds the error
// code; otherwise it is 0.
QTabWidget* tabOf(int panel, int ctl, int* err) {
    ControlRec* c = nullptr;
    *err = lookup(panel, ctl, nullptr, &c);
    if (*err) return nullptr;
    if (c->kind != UI_TAB) {
        *err = UI_ERR_KIND;
        return nullptr;
    }
    return static_cast<QTabWidget*>(c->w.data());
}
}  // namespace

int uiTabAddPanel(int panel, int ctl, int index, int pagePanel, const std::string& label) {
    int err = 0;
    QTabWidget* tw = tabOf(panel, ctl, &err);
    if (!tw) return err;
    PanelRec* pg = ui_detail::panel(pagePanel);
    if (!pg) return UI_ERR_PANEL;
    // The first page inserted becomes the current one, and a page put before the current one
    // shifts its index; both would raise a tab change the user did not make.
    QSignalBlocker b(tw);
    // An index outside the existing pages means "at the end".
    if (index < 0 || index > tw->count()) index = tw->count();
    tw->insertTab(index, pg->w, qs(uiAcceleratorCaption(label)));
    // Only the page in front is shown: a page left shown behind it would be
    // painted with every change of the one in front where the two overlap.
    pg->w->setVisible(tw->currentWidget() == pg->w);
    pg->tabOwnerPanel = panel;
    pg->tabOwnerControl = ctl;
    // The blocked signal could not update lastTab, so it is done here; the next real change would
    // otherwise name a wrong old page.
    if (ControlRec* c = control(panel, ctl)) c->lastTab = tw->currentIndex();
    return pagePanel;
}

int uiTabInsertPage(int panel, int ctl, int index, const std::string& label) {
    int err = 0;
    QTabWidget* tw = tabOf(panel, ctl, &err);
    if (!tw) return err;
    // The new page starts at the tab control's present size. It is a panel in its own right, and
    // its number is the result, or an error code of 0 or less is passed on.
    int page = uiNewPanel(panel, label, 0, 0, tw->height(), tw->width());
    if (page <= 0) return page;
    return uiTabAddPanel(panel, ctl, index, page, label);
}

int uiTabGetPage(int panel, int ctl, int index) {
    int err = 0;
    QTabWidget* tw = tabOf(panel, ctl, &err);
    if (!tw) return err;
    if (index < 0 || index >= tw->count()) return UI_ERR_ARG;
    // Pages are panel windows, and each knows its panel's number; a page of another kind has none
    // to give.
    auto* pw = dynamic_cast<PanelWindow*>(tw->widget(index));
    return pw ? pw->id() : UI_ERR_ARG;
}

int uiTabPageCount(int panel, int ctl) {
    int err = 0;
    QTabWidget* tw = tabOf(panel, ctl, &err);
    return tw ? tw->count() : err;
}

int uiTabSetActivePage(int panel, int ctl, int index) {
    int err = 0;
    QTabWidget* tw = tabOf(panel, ctl, &err);
    if (!tw) return err;
    if (index < 0 || index >= tw->count()) return UI_ERR_ARG;
    // A switch by the program raises no event, so lastTab has to be set by hand below to name the
    // right old page at the next click.
    QSignalBlocker b(tw);
    tw->setCurrentIndex(index);
    if (ControlRec* c = control(panel, ctl)) c->lastTab = index;
    return UI_OK;
}

int uiTabGetActivePage(int panel, int ctl) {
    int err = 0;
    QTabWidget* tw = tabOf(panel, ctl, &err);
    return tw ? tw->currentIndex() : err;
}

int uiTabSetPageVisible(int panel, int ctl, int index, bool visible) {
    int err = 0;
    QTabWidget* tw = tabOf(panel, ctl, &err);
    if (!tw) return err;
    if (index < 0 || index >= tw->count()) return UI_ERR_ARG;
    QSignalBlocker b(tw);
    tw->setTabVisible(index, visible);
    return UI_OK;
}

int uiTabSetPageLabel(int panel, int ctl, int index, const std::string& label) {
    int err = 0;
    QTabWidget* tw = tabOf(panel, ctl, &err);
    if (!tw) return err;
    if (index < 0 || index >= tw->count()) return UI_ERR_ARG;
    tw->setTabText(index, qs(uiAcceleratorCaption(label)));
    return UI_OK;
}

int uiTabSetLabelColor(int panel, int ctl, int index, int rgb) {
    int err = 0;
    QTabWidget* tw = tabOf(panel, ctl, &err);
    if (!tw) return err;
    if (index < 0 || index >= tw->count()) return UI_ERR_ARG;
    // Splits 0xRRGGBB into its parts: 0xFF8000 gives 255, 128 and 0. uiTabGetLabelColor puts them
    // together again.
    tw->tabBar()->setTabTextColor(index, QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    return UI_OK;
}

int uiTabGetLabelColor(int panel, int ctl, int index) {
    int err = 0;
    QTabWidget* tw = tabOf(panel, ctl, &err);
    if (!tw) return err;
    if (index < 0 || index >= tw->count()) return UI_ERR_ARG;
    const QColor c = tw->tabBar()->tabTextColor(index);
    // A label without a colour of its own yields an invalid QColor, whose parts are 0, so the
    // result is 0 as for black.
    return (c.red() << 16) | (c.green() << 8) | c.blue();
}

bool uiTabGetPageVisible(int panel, int ctl, int index) {
    int err = 0;
    QTabWidget* tw = tabOf(panel, ctl, &err);
    // The answer is a bool and cannot carry an error: a wrong control or index reads as "not
    // visible", and in uiTabGetPageDimmed as "not dimmed".
    if (!tw || index < 0 || index >= tw->count()) return false;
    return tw->isTabVisible(index);
}

int uiTabSetPageDimmed(int panel, int ctl, int index, bool dimmed) {
    int err = 0;
    QTabWidget* tw = tabOf(panel, ctl, &err);
    if (!tw) return err;
    if (index < 0 || index >= tw->count()) return UI_ERR_ARG;
    QSignalBlocker b(tw);
    // Switching off the tab also disables the page in it, so its controls take no input.
    tw->setTabEnabled(index, !dimmed);
    return UI_OK;
}

bool uiTabGetPageDimmed(int panel, int ctl, int index) {
    int err = 0;
    QTabWidget* tw = tabOf(panel, ctl, &err);
    if (!tw || index < 0 || index >= tw->count()) return false;
    return !tw->isTabEnabled(index);
}

int uiTabSetPageColor(int panel, int ctl, int index, int rgb) {
    int err = 0;
    QTabWidget* tw = tabOf(panel, ctl, &err);
    if (!tw) return err;
    if (index < 0 || index >= tw->count()) return UI_ERR_ARG;
    auto* pw = dynamic_cast<PanelWindow*>(tw->widget(index));
    if (!pw) return UI_ERR_ARG;
    // The colour belongs to the page's own panel, so the call goes on with the number of that
    // panel and returns its result.
    return uiSetPanelBackground(pw->id(), rgb);
}
