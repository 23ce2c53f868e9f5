// The button's picture: what it shows, drawn from its properties and the state of its input.

#include "controls/button/tavibutton.h"

#include "controls/kit/inputcodes.h"
#include "controls/kit/paint.h"

#include <QCursor>
#include <QFontMetrics>
#include <QPainter>

quint32 TaviButton::translate(quint32 color) const
{
    // Colour values can name system colours; they are resolved against the button's own palette.
    return TranslateColor(color, palette());
}

quint32 TaviButton::hostBackColor() const
{
    const QWidget *host = parentWidget();
    // Without a parent, the system button-face colour is used.
    if (!host)
        return translate(SystemColor::ButtonFace);
    return ColorValue::fromColor(host->palette().color(host->backgroundRole()));
}

ButtonFace TaviButton::face() const
{
    // Built anew for each paint from the current properties and input flags.
    ButtonFace face;
    face.width = width();
    face.height = height();
    face.base = translate(m_backColor);
    face.enabled = isEnabled();
    face.checkBoxMode = m_checkBoxMode;
    face.value = m_value;
    face.showFocusRect = m_showFocusRect;
    face.hasFocus = m_hasFocus;
    face.shownAsDefault = m_shownAsDefault;
    face.hostActive = m_isHostActive;
    face.mouseInside = m_isMouseInside;
    face.mouseDown = m_isMouseDown;
    face.runMode = m_runMode;
    face.captionFocusRect = m_captionFocusRect;
    face.palette = palette();
    return face;
}

ContentLayout TaviButton::layout() const
{
    // The caption is measured with the current font. m_state is passed in as well, so the layout
    // is worked out for whatever state the button is in.
    const QFontMetrics metrics(font());
    ContentInput input;
    input.width = width();
    input.height = height();
    input.text = QSize(metrics.horizontalAdvance(m_caption), metrics.height());
    input.picture = pictureDrawSize(m_pictureSize, m_picture);
    input.hasPicture = !m_picture.isNone();
    input.pictureAlign = m_pictureAlign;
    input.captionAlign = m_captionAlign;
    input.hasAccessKey = !m_accessKey.isNull();
    input.state = m_state;
    input.style = m_buttonStyle;
    return layoutContent(input);
}

void TaviButton::paintButton(QPainter &painter) const
{
    // The order matters: surface first, then the face, then the picture and caption on top.
    painter.fillRect(rect(), ColorValue::toColor(translate(m_surfaceColor)));
    paintButtonFace(painter, m_buttonStyle, face(), m_state);
    drawContent(painter, layout());
}

void TaviButton::drawContent(QPainter &painter, const ContentLayout &content) const
{
    const QRect target(content.picturePos, content.pictureSize);
    const ButtonPicture::Kind kind = m_picture.kind();
    if (kind == ButtonPicture::Kind::Bitmap || kind == ButtonPicture::Kind::Icon) {
        // A hover picture of another kind than the picture is not used.
        const ButtonPicture &hover = m_pictureHover.kind() == kind ? m_pictureHover : m_picture;
        // For icons, Normal shows the picture and any other state shows the hover picture, and a
        // checked check-box also draws the hover picture over it. For bitmaps, the hover picture
        // shows whenever the state is not Normal or the box is checked. A disabled button draws
        // its main picture greyed.
        const bool checked = m_checkBoxMode && m_value;
        if (!isEnabled()) {
            DrawDisabledPicture(painter, m_picture, target.x(), target.y(), target.width(),
                                target.height());
        } else if (kind == ButtonPicture::Kind::Icon) {
            drawPicture(painter, m_state == ButtonState::Normal ? m_picture : hover, target);
            if (checked)
                drawPicture(painter, hover, target);
        } else {
            const bool useHover = m_state != ButtonState::Normal || checked;
            drawPicture(painter, useHover ? hover : m_picture, target);
        }
    }

    const quint32 textColor = isEnabled() ? m_foreColor : SystemColor::GrayText;
    painter.setPen(ColorValue::toColor(translate(textColor)));
    painter.setFont(font());
    // TextShowMnemonic draws the letter after an ampersand underlined instead of printing the
    // ampersand.
    painter.drawText(content.caption,
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic,
                     m_caption);
}

void TaviButton::drawPicture(QPainter &painter, const ButtonPicture &picture, QRect target) const
{
    if (target.width() <= 0 || target.height() <= 0)
        return;
    if (picture.kind() == ButtonPicture::Kind::Icon) {
        // At the pixels of the screen, so a scaled screen shows a sharp picture.
        painter.drawPixmap(target,
                           picture.icon().pixmap(target.size(), devicePixelRatioOf(painter)));
        return;
    }
    if (picture.kind() != ButtonPicture::Kind::Bitmap)
        return;
    // A bitmap is cut to the draw size, not scaled.
    const QImage &bitmap = picture.bitmap();
    // A 48 by 48 bitmap in a 32 by 32 target gives its top-left 32 by 32 pixels; a smaller bitmap
    // is drawn at its own size.
    QImage part = bitmap.copy(0, 0, std::min(target.width(), bitmap.width()),
                              std::min(target.height(), bitmap.height()));
    if (m_useMaskColor) {
        // Pixels whose RGB equals the mask colour, alpha ignored, become fully transparent.
        // Converting to ARGB32 first gives the image an alpha channel to clear.
        const QRgb mask = ColorValue::toColor(translate(m_maskColor)).rgb() & 0x00FFFFFFu;
        part = part.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < part.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(part.scanLine(y));
            for (int x = 0; x < part.width(); ++x) {
                if ((line[x] & 0x00FFFFFFu) == mask)
                    line[x] = 0;
            }
        }
    }
    painter.drawImage(target.topLeft(), part);
}

QImage TaviButton::snapshot() const
{
    // After the full paint, everything outside the style's shape is filled with the surface colour
    // again. The RGB32 image, which has no alpha, thus shows only the shaped button.
    QImage image(size(), QImage::Format_RGB32);
    const QColor surface = ColorValue::toColor(translate(m_surfaceColor));
    image.fill(surface);
    QPainter painter(&image);
    paintButton(painter);
    painter.setClipRegion(QRegion(rect()) - styleRegion(m_buttonStyle, width(), height()));
    painter.fillRect(rect(), surface);
    return image;
}

void TaviButton::applyStyleRegion()
{
    const QRegion region = styleRegion(m_buttonStyle, width(), height());
    // An equal mask is not set again.
    if (mask() != region)
        setMask(region);
}

void TaviButton::resizeHandling()
{
    // Each side below MinimumPixels is raised to it, and a larger side keeps its size. The resize
    // comes back through resizeEvent.
    if (width() < MinimumPixels || height() < MinimumPixels)
        resize(std::max(width(), MinimumPixels), std::max(height(), MinimumPixels));
    applyStyleRegion();
    Redraw();
}

void TaviButton::applyPointer()
{
    // A value of 99 with a mouse icon set uses the icon as the cursor, and 0 restores the
    // inherited cursor. Every other case, including 99 with no icon, maps through
    // InputCodes::cursorShape.
    if (m_mousePointer == 99 && !m_mouseIcon.isNone()) {
        const QPixmap pixmap = m_mouseIcon.kind() == ButtonPicture::Kind::Icon
                                   ? m_mouseIcon.icon().pixmap(m_mouseIcon.size())
                                   : QPixmap::fromImage(m_mouseIcon.bitmap());
        setCursor(QCursor(pixmap));
    } else if (m_mousePointer == 0) {
        unsetCursor();
    } else {
        setCursor(InputCodes::cursorShape(m_mousePointer));
    }
}

void TaviButton::showHandCursor()
{
    // With m_handPointer set, this replaces the applyPointer cursor on each press, move, release
    // and double-click.
    if (m_handPointer)
        setCursor(Qt::PointingHandCursor);
}
