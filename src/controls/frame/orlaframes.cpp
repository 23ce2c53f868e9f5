/*
 * Draws a captioned group frame whose look comes from stored colour, caption, font, style and
 * picture properties. Most setters store the value, report the property name through
 * propertyChanged and call redraw(). redraw() only marks the cached surface stale; drawSurface
 * rebuilds the image, the caption size and the frame top on the next request, and paintEvent
 * copies that image. savedForm lists the properties that are read from and written to a property
 * bag, and after a read the palette, text format and theme colours are rebuilt. Style 0 draws the
 * frame and caption; other styles draw only the background and the picture.
 */
#include "controls/frame/orlaframes.h"

#include "controls/frame/orlaframesaccessible.h"
#include "controls/kit/accessiblefactory.h"
#include "controls/kit/inputcodes.h"
#include "controls/kit/savedform.h"
#include "platform/colorvalue.h"
#include "platform/rounding.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <vector>

using ColorValue::rgb;

namespace {

constexpr quint32 White = rgb(255, 255, 255);
// SavedColorFrom and SavedColorTo are the saved defaults for ColorFrom and ColorTo, while
// initProperties starts both at 0.
constexpr quint32 SavedColorFrom = rgb(255, 158, 158);
constexpr quint32 SavedColorTo = rgb(255, 240, 240);

// The part of a font the frame keeps: family, size, bold and italic.
void copyFont(QFont &target, const QFont &source)
{
    target.setFamily(source.family());
    // A font set in pixels has no point size, so whichever size the source uses is the one copied.
    if (source.pointSizeF() > 0)
        target.setPointSizeF(source.pointSizeF());
    else if (source.pixelSize() > 0)
        target.setPixelSize(source.pixelSize());
    target.setBold(source.bold());
    target.setItalic(source.italic());
}

bool sameFont(const QFont &a, const QFont &b)
{
    return a.family() == b.family() && a.pointSizeF() == b.pointSizeF() &&
           a.pixelSize() == b.pixelSize() && a.bold() == b.bold() && a.italic() == b.italic();
}

// A one-pixel outline around the box, filled inside, its corners cut along a quarter of an
// ellipse that is `ellipse` pixels wide and high (0 gives square corners). A pixel belongs to the
// box when its centre lies inside the corner's ellipse; the outline is every pixel of the box
// that has a neighbour outside it, so the curve stays closed.
void drawBox(QPainter &painter, const QRect &box, int ellipse, const QColor &outline,
             const QColor &fill)
{
    const int w = box.width();
    const int h = box.height();
    if (w <= 0 || h <= 0)
        return;
    // Holds, for each row, how many pixels the corner curve cuts from each end. With ellipse 6 on
    // a box 10 high, a = b = 3. For row 0, dy² is about 0.69: x = 0 gives 0.69 + 0.69 > 1, and x =
    // 1 gives 0.25 + 0.69 ≤ 1, so the inset is 1. Rows 1 and 2 fit at x = 0 and get 0, and the
    // bottom rows mirror these.
    std::vector<int> inset(std::size_t(h), 0);
    // The ellipse cannot exceed the box. Below 2 pixels in either direction, the corners stay
    // square.
    const int ellipseWidth = std::min(ellipse, w);
    const int ellipseHeight = std::min(ellipse, h);
    if (ellipseWidth > 1 && ellipseHeight > 1) {
        const double a = ellipseWidth / 2.0;
        const double b = ellipseHeight / 2.0;
        for (int y = 0; y < h; ++y) {
            // The distance from the nearer edge, so the bottom corners mirror the top ones.
            const int row = std::min(y, h - 1 - y);
            if (row >= b)
                continue;
            const double dy = (row + 0.5 - b) / b;
            int x = 0;
            while (x < a && ((x + 0.5 - a) / a) * ((x + 0.5 - a) / a) + dy * dy > 1.0)
                ++x;
            inset[std::size_t(y)] = x;
        }
    }
    for (int y = 0; y < h; ++y) {
        const int in = inset[std::size_t(y)];
        const int span = w - 2 * in;
        // A row no wider than its two insets draws nothing.
        if (span <= 0)
            continue;
        const int top = box.top() + y;
        // The first and last rows are outline across their whole span.
        if (y == 0 || y == h - 1) {
            painter.fillRect(QRect(box.left() + in, top, span, 1), outline);
            continue;
        }
        painter.fillRect(QRect(box.left() + in, top, span, 1), fill);
        // Reach along the row as far as the rows above and below leave the box.
        const int reach =
            std::max({in, inset[std::size_t(y - 1)] - 1, inset[std::size_t(y + 1)] - 1});
        // Example: an inset of 3 here and 5 on the row above gives a reach of 4 and a run of 2
        // outline pixels at each end, which closes the step between the rows. The run is capped at
        // half the span, so on narrow rows the two ends meet in the middle.
        const int run = std::min(reach - in + 1, (span + 1) / 2);
        painter.fillRect(QRect(box.left() + in, top, run, 1), outline);
        painter.fillRect(QRect(box.left() + w - in - run, top, run, 1), outline);
    }
}

} // namespace

OrlaFrames::OrlaFrames(QWidget *parent)
    : QWidget(parent)
{
    // Painting copies the whole surface, so nothing needs to be erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Mouse tracking makes MouseMove fire without a button held.
    setMouseTracking(true);
    initProperties();
    installAccessibleFactory<OrlaFrames, OrlaFramesAccessible>();
}

void OrlaFrames::initProperties()
{
    // The back and fill colours start at the host's window colour, the caption at the object name
    // and the font as a default QFont. The calls at the end bring the palette, the text format and
    // the theme in line with these values.
    m_frameColor = 0;
    m_backColor = hostBackColor();
    m_fillColor = hostBackColor();
    m_textColor = 0;
    m_caption = objectName();
    m_alignment = AlignCenter;
    m_roundedCorner = true;
    m_font = QFont();
    m_style = 0;
    m_textBoxColor = White;
    m_textBoxHeight = 22;
    m_roundedCornerTxtBox = false;
    m_picture = QPixmap();
    m_iconSize = 16;
    m_iconAlignment = 0;
    m_themeColor = 0;
    m_colorFrom = 0;
    m_colorTo = 0;
    applyBackColor();
    updateTextFormat();
    updateThemeColors();
    redraw();
}

// The stored properties in the order they are written, with their saved keys.
SavedForm OrlaFrames::savedForm() const
{
    // Each entry gives the property name, its saved key and its default. The Font default is the
    // host's font, and the ColorFrom and ColorTo defaults are the Saved constants, which differ
    // from the values initProperties starts with.
    return {
        {QStringLiteral("FrameColor"), "FrameColor", 0u},
        {QStringLiteral("BackColor"), "BackColor", hostBackColor()},
        {QStringLiteral("FillColor"), "FillColor", hostBackColor()},
        {QStringLiteral("TextColor"), "TextColor", 0u},
        {QStringLiteral("Caption"), "Caption", objectName()},
        {QStringLiteral("Alignment"), "Alignment", AlignCenter},
        {QStringLiteral("RoundedCorner"), "RoundedCorner", true},
        {QStringLiteral("Font"), "Font", hostFont()},
        {QStringLiteral("Style"), "Style", 0},
        {QStringLiteral("TextBoxColor"), "TextBoxColor", White},
        {QStringLiteral("TextBoxHeight"), "TextBoxHeight", 22},
        {QStringLiteral("RoundedCornerTxtBox"), "RoundedCornerTxtBox", false},
        {QStringLiteral("Picture"), "Picture", QVariant()},
        {QStringLiteral("IconSize"), "IconSize", QVariant::fromValue(qint16(16))},
        {QStringLiteral("IconAlignment"), "IconAlignment", 0},
        {QStringLiteral("ThemeColor"), "ThemeColor", 0},
        {QStringLiteral("ColorFrom"), "ColorFrom", SavedColorFrom},
        {QStringLiteral("ColorTo"), "ColorTo", SavedColorTo},
    };
}

void OrlaFrames::readProperties(const PropertyBag &bag)
{
    readSavedForm(*this, savedForm(), bag);
    // The same follow-up as in initProperties, so the state derived from the properties matches
    // what was read.
    applyBackColor();
    updateTextFormat();
    updateThemeColors();
    redraw();
}

void OrlaFrames::writeProperties(PropertyBag &bag) const
{
    writeSavedForm(*this, savedForm(), bag);
}

QFont OrlaFrames::savedFont() const
{
    // Fonts are compared by what the frame keeps of them.
    const QFont host = hostFont();
    // When the kept parts match, the host's font itself is returned instead of the frame's copy.
    return sameFont(m_font, host) ? host : m_font;
}

void OrlaFrames::loadFont(const QFont &font)
{
    // Reset first, so nothing beyond family, size, bold and italic carries over from the earlier
    // font.
    m_font = QFont();
    copyFont(m_font, font);
}

QVariant OrlaFrames::savedPicture() const
{
    // A null picture is saved as an empty QVariant.
    return m_picture.isNull() ? QVariant() : QVariant(m_picture);
}

void OrlaFrames::loadPicture(const QVariant &picture)
{
    m_picture = picture.value<QPixmap>();
}

void OrlaFrames::setFrameColor(quint32 value)
{
    m_frameColor = value;
    // Theme 5 takes its border from the frame colour, so the stored theme is kept in step without
    // being rebuilt.
    if (m_themeColor == 5)
        m_theme.border = value;
    changed(QStringLiteral("FrameColor"));
}

void OrlaFrames::setBackColor(quint32 value)
{
    m_backColor = value;
    applyBackColor();
    changed(QStringLiteral("BackColor"));
}

void OrlaFrames::setFillColor(quint32 value)
{
    m_fillColor = value;
    changed(QStringLiteral("FillColor"));
}

void OrlaFrames::setTextColor(quint32 value)
{
    m_textColor = value;
    changed(QStringLiteral("TextColor"));
}

void OrlaFrames::setCaption(const QString &value)
{
    // The caption is the one property whose change the host is not told about.
    m_caption = value;
    redraw();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void OrlaFrames::setAlignment(qint32 value)
{
    m_alignment = value;
    updateTextFormat();
    changed(QStringLiteral("Alignment"));
}

void OrlaFrames::setRoundedCorner(bool value)
{
    m_roundedCorner = value;
    changed(QStringLiteral("RoundedCorner"));
}

void OrlaFrames::setFontFrom(const QFont &value)
{
    copyFont(m_font, value);
    changed(QStringLiteral("Font"));
}

void OrlaFrames::setStyleIndex(qint32 value)
{
    m_style = value;
    // Style 0 resets the text, frame, text-box and fill colours, the text-box height and the
    // alignment to its preset. Each of these is announced here, and changed() then announces Style
    // and redraws.
    if (value == 0) {
        // The preset of style 0: blue caption at the right on a grey outline.
        m_textColor = rgb(3, 54, 207);
        m_frameColor = rgb(195, 195, 195);
        if (m_themeColor == 5)
            m_theme.border = m_frameColor;
        m_textBoxColor = White;
        m_textBoxHeight = 22;
        m_alignment = AlignRight;
        updateTextFormat();
        m_fillColor = hostBackColor();
        for (const char *key :
             {"TextColor", "FrameColor", "TextBoxColor", "TextBoxHeight", "Alignment", "FillColor"})
            emit propertyChanged(QString::fromLatin1(key));
    }
    changed(QStringLiteral("Style"));
}

void OrlaFrames::setTextBoxColor(quint32 value)
{
    m_textBoxColor = value;
    changed(QStringLiteral("TextBoxColor"));
}

void OrlaFrames::setTextBoxHeight(qint32 value)
{
    m_textBoxHeight = value;
    changed(QStringLiteral("TextBoxHeight"));
}

void OrlaFrames::setRoundedCornerTxtBox(bool value)
{
    m_roundedCornerTxtBox = value;
    changed(QStringLiteral("RoundedCornerTxtBox"));
}

void OrlaFrames::setPicture(const QPixmap &value)
{
    m_picture = value;
    changed(QStringLiteral("Picture"));
}

void OrlaFrames::setIconSize(qint16 value)
{
    m_iconSize = value;
    changed(QStringLiteral("IconSize"));
}

void OrlaFrames::setIconAlignment(qint32 value)
{
    m_iconAlignment = value;
    changed(QStringLiteral("IconAlignment"));
}

void OrlaFrames::setThemeColor(qint32 value)
{
    // The only setter that ignores a repeated value.
    if (value == m_themeColor)
        return;
    m_themeColor = value;
    updateThemeColors();
    redraw();
    emit propertyChanged(QStringLiteral("ThemeColor"));
}

void OrlaFrames::setColorFrom(quint32 value)
{
    m_colorFrom = value;
    // Written into the stored theme whatever the theme is. For any theme other than 5, the next
    // updateThemeColors replaces it with the preset.
    m_theme.start = value;
    changed(QStringLiteral("ColorFrom"));
}

void OrlaFrames::setColorTo(quint32 value)
{
    m_colorTo = value;
    m_theme.end = value;
    changed(QStringLiteral("ColorTo"));
}

OrlaFrames::ThemeColors OrlaFrames::themeFor(qint32 theme, quint32 colorFrom, quint32 colorTo,
                                             quint32 frameColor)
{
    // Returns the start, end and border colours. Only theme 5 uses the frame's own colours; 1 and
    // any other value without a case get the default preset.
    switch (theme) {
    case 0:
        return {rgb(129, 169, 226), rgb(221, 236, 254), rgb(0, 0, 128)};
    case 2:
        return {rgb(181, 197, 143), rgb(247, 249, 225), rgb(63, 93, 56)};
    case 3:
        return {rgb(194, 194, 171), rgb(248, 248, 242), rgb(145, 145, 115)};
    case 4:
        return {rgb(217, 172, 1), rgb(255, 239, 165), rgb(117, 91, 30)};
    case 5:
        return {colorFrom, colorTo, frameColor};
    default:
        return {rgb(153, 151, 180), rgb(244, 244, 251), rgb(75, 75, 111)};
    }
}

void OrlaFrames::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Only the damaged region is copied. surface() first rebuilds the image if redraw() has marked
    // it stale.
    painter.setClipRegion(event->region());
    painter.drawImage(QPoint(0, 0), surface());
}

void OrlaFrames::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    redraw();
}

void OrlaFrames::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    // A move over a control inside the frame that the control passed on is not a move over the
    // frame's own surface.
    if (childAt(position) != nullptr) {
        // Ignored so the event goes on to the parent, and no MouseMove is emitted for it.
        event->ignore();
        return;
    }
    emit MouseMove(qint16(InputCodes::buttonsCode(event->buttons())),
                   qint16(InputCodes::shiftCode(event->modifiers())), float(event->position().x()),
                   float(event->position().y()));
}

void OrlaFrames::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // System colours follow the palette: a new desktop palette is drawn at once. Setting the
    // background below comes back here once and then finds it already in place.
    if (event->type() == QEvent::ApplicationPaletteChange ||
        event->type() == QEvent::PaletteChange) {
        applyBackColor();
        redraw();
    }
}

void OrlaFrames::redraw()
{
    // Drawing waits for the next surface request, so several property changes in a row build the
    // image only once.
    m_drawn = false;
    update();
}

QSize OrlaFrames::captionSize() const
{
    // Each of these const getters builds the surface first, so the caption size and frame top they
    // return are current.
    drawSurface();
    return m_captionSize;
}

int OrlaFrames::frameTop() const
{
    drawSurface();
    return m_frameTop;
}

const QImage &OrlaFrames::surface() const
{
    drawSurface();
    return m_surface;
}

void OrlaFrames::drawSurface() const
{
    // The cache members are written from const methods, so they are mutable.
    if (m_drawn)
        return;
    m_drawn = true;
    if (m_caption.isEmpty()) {
        m_captionSize = QSize(0, 0);
        m_frameTop = 0;
    } else {
        const QFontMetrics metrics(m_font);
        m_captionSize = QSize(metrics.horizontalAdvance(m_caption), metrics.height());
        // The frame's top edge runs through the middle of the caption. A height of 15 gives 7.5,
        // rounded to 8; 13 gives 6.5, rounded to 6, since halves go to the even neighbour.
        m_frameTop = int(roundHalfEven(m_captionSize.height() / 2.0));
    }

    // The surface has the screen's resolution; everything is drawn in the control's pixels.
    const qreal ratio = devicePixelRatioF();
    // The image is at least 1 by 1, so an empty widget still has one. A 100 by 50 control at ratio
    // 1.5 gets a 150 by 75 image.
    QImage surface(size().expandedTo(QSize(1, 1)) * ratio, QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    surface.fill(colorOf(m_backColor));
    {
        QPainter painter(&surface);
        if (m_style == 0) {
            drawFrame(painter);
            drawCaption(painter);
        } else {
            // The other styles have no frame and no place for the caption yet: they show the
            // background and the picture only.
            drawPicture(painter);
        }
    }
    m_surface = surface;
}

void OrlaFrames::drawFrame(QPainter &painter) const
{
    const QColor fill = colorOf(m_fillColor);
    // The box starts at m_frameTop, which leaves room above it for the upper half of the caption.
    drawBox(painter, QRect(0, m_frameTop, width(), height() - m_frameTop),
            m_roundedCorner ? CornerEllipse : 0, colorOf(m_frameColor), fill);

    if (!m_caption.isEmpty()) {
        // The gap behind the caption: from x to x + W + gap, end excluded.
        painter.fillRect(QRect(captionLeft(), m_frameTop, m_captionSize.width() + CaptionGap, 1),
                         fill);
    }
}

int OrlaFrames::captionLeft() const
{
    // With width 200 and a caption 60 wide: left gives CaptionMargin, right gives 140 minus the
    // margin and the gap, and centre gives 70. A width of 201 gives 70.5, which rounds half-even
    // to 70.
    const int captionWidth = m_captionSize.width();
    if (m_alignment == AlignLeft)
        return CaptionMargin;
    if (m_alignment == AlignRight)
        return width() - captionWidth - CaptionMargin - CaptionGap;
    return int(roundHalfEven((width() - captionWidth) / 2.0));
}

void OrlaFrames::drawCaption(QPainter &painter) const
{
    if (m_caption.isEmpty())
        return;
    // The caption sits in the middle of its gap; what does not fit is cut off.
    const QRect captionRect(captionLeft() + CaptionGap / 2, 0, m_captionSize.width(),
                            m_captionSize.height());
    // Drawing is clipped to the caption's measured box; save and restore keep the clip, font and
    // pen out of later drawing.
    painter.save();
    painter.setClipRect(captionRect);
    painter.setFont(m_font);
    painter.setPen(colorOf(m_textColor));
    painter.drawText(captionRect, m_textFormat, m_caption);
    painter.restore();
}

void OrlaFrames::drawPicture(QPainter &painter) const
{
    const int side = m_iconSize;
    if (m_picture.isNull() || side <= 0)
        return;
    // An icon alignment of 1 puts the picture at the right edge, and any other value puts it at
    // the left.
    const int left = m_iconAlignment == 1 ? width() - PictureMargin - side : PictureMargin;
    painter.drawPixmap(QRect(left, PictureTop, side, side), m_picture);
}

QColor OrlaFrames::colorOf(quint32 value) const
{
    // Stored colours can name system colours; they are resolved against the application palette,
    // not the widget's own.
    return ColorValue::drawnColor(value, QApplication::palette());
}

void OrlaFrames::changed(const QString &key)
{
    emit propertyChanged(key);
    redraw();
}

void OrlaFrames::applyBackColor()
{
    const QColor back = colorOf(m_backColor);
    // Leaving an equal, already set colour alone ends the round trip with changeEvent, since
    // setPalette sends a PaletteChange back there.
    if (palette().isBrushSet(QPalette::Active, QPalette::Window) &&
        palette().color(QPalette::Window) == back)
        return;
    QPalette own = palette();
    own.setColor(QPalette::Window, back);
    setPalette(own);
}

void OrlaFrames::updateTextFormat()
{
    Qt::Alignment horizontal = Qt::AlignHCenter;
    // Alignment values other than left and right centre the caption.
    if (m_alignment == AlignLeft)
        horizontal = Qt::AlignLeft;
    else if (m_alignment == AlignRight)
        horizontal = Qt::AlignRight;
    m_textFormat = int(horizontal | Qt::AlignVCenter) | Qt::TextSingleLine;
}

void OrlaFrames::updateThemeColors()
{
    m_theme = themeFor(m_themeColor, m_colorFrom, m_colorTo, m_frameColor);
}

quint32 OrlaFrames::hostBackColor() const
{
    const QWidget *host = parentWidget();
    // The parent's window colour, or the application's when there is no parent.
    return ColorValue::fromColor(host != nullptr ? host->palette().color(QPalette::Window)
                                                 : QApplication::palette().color(QPalette::Window));
}

QFont OrlaFrames::hostFont() const
{
    const QWidget *host = parentWidget();
    return host != nullptr ? host->font() : QApplication::font();
}
