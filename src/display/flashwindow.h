#pragma once

#include "letterlayers.h"
#include "platform/appcontext.h"
#include "settings/showsettings.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainterPath>
#include <QRegion>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>

class DisplaySettings;
class QScreen;

// One message on the screen as bare letters: a frameless window above all others, shaped to the
// outline of the text and filled with the chosen colour, so everything around the letters stays
// visible and takes the clicks. Around the letters the window is also transparent, for
// compositors that ignore its shape. An outline and a shadow, when chosen, are part of the shape.
// Where the desktop composites windows, the edges are smooth, the message may fade in and out,
// and only the letters themselves take the pointer. It stays for the show time, then hides and
// says so.
class FlashWindow final : public QWidget
{
    Q_OBJECT

public:
    FlashWindow(const AppContext &context, const DisplaySettings &settings);

    // Where a message goes: the screen (its area) and whether the desktop composites windows.
    struct Surface
    {
        QRect screen;
        bool composited = false;
        QScreen *qscreen = nullptr; // the screen the area is of, when known
    };
    // The primary screen, not composited.
    static Surface primarySurface();

    // Reads the appearance settings, places and shapes the window and shows the message.
    void present(const QString &message, const Surface &surface);
    void present(const QString &message) { present(message, primarySurface()); }
    // The show-time box changed: the message stays until the first whole second past the new time.
    void onShowTimeChanged();
    // Takes the message off the screen at once, without a word: its screen has gone.
    void withdraw();

    QString message() const { return m_message; }
    // Whether the message shown is told to assistive technology (the Announce setting).
    bool announces() const { return m_show.announce; }
    // Where the letters start on the screen: 10 pixels right of and below the placed corner.
    QPointF letterOrigin() const { return m_letterOrigin; }
    QColor color() const { return m_colors.letters; }
    QFont textFont() const { return m_font; }
    bool isShowing() const { return m_showing; }
    bool isComposited() const { return m_letters.composited; }
    // Where the window takes the pointer, in its own coordinates: all it is shaped to, or, where
    // the desktop composites windows, the letters alone.
    QRegion inputShape() const;

    static constexpr double MaxPointSize = 1000;

signals:
    void messageHidden();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Reads the font name and size; the font and its metrics are made again only when they changed.
    void readFont();
    // Reads the colours, the outline, the shadow and the fade.
    void readLook();
    // Measures the message's letters, unless the message and the font are those of the previous
    // message.
    void measureLetters();
    // The area of the screen the letters, their outline and shadow cover when the letters start at
    // the origin, and their shape in it; made again only when something they depend on changed.
    void shapeLetters(const QPointF &origin, const QRect &screenRect, bool composited);
    // With smooth edges, the letters drawn once for the paints to come.
    void drawSmoothLetters();
    // Where the window takes the pointer, told to the desktop once it is shown.
    void applyInputShape();
    void fadeIn();
    // The show time is over: the message fades out, where it fades, and then goes.
    void finishShowing();
    void onFadeFinished();
    void hideMessage();
    qint64 hideAtSecond() const;
    void armShowTime();
    void onShowTimeout();

    const AppContext &m_context;
    const DisplaySettings &m_settings;
    QString m_message;
    QFont m_font;
    QString m_fontName;
    double m_pointSize = 17;
    std::optional<QFontMetricsF> m_metrics;
    ShowSettings m_show;

    // What the previous message's letters were measured and shaped from, and what came of it.
    struct Letters
    {
        bool measured = false;
        QString text;
        QFont font;
        qreal advance = 0;
        bool shaped = false;
        QPointF origin;
        QRect screen;
        int outlineWidth = 0;
        int shadow = 0;
        bool composited = false;
        LetterLayers layers; // on the screen
        QRect area;
        LayerRegions regions; // in the area's own coordinates
        QRegion shape;        // in the area's own coordinates
    };
    Letters m_letters;

    // The letters with smooth edges, drawn for these colours at this pixel ratio.
    struct Smooth
    {
        bool drawn = false;
        LayerColors colors;
        qreal pixelRatio = 1;
        QImage image;
    };
    Smooth m_smooth;

    LayerColors m_colors{Qt::red, Qt::black, Qt::black};
    QPointF m_letterOrigin;
    bool m_showing = false;
    bool m_inputShaped = false;
    bool m_fadingOut = false;
    QTimer m_showTimer;
    QElapsedTimer m_shownClock;
    QVariantAnimation m_fade;
};
