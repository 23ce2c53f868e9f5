#pragma once

#include "platform/appcontext.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <optional>

class DisplaySettings;

// One message on the screen as bare letters: a frameless window above all others, shaped to the
// outline of the text and filled with the chosen colour, so everything around the letters stays
// visible and takes the clicks. Around the letters the window is also transparent, for
// compositors that ignore its shape. It stays for the show time, then hides and says so.
class FlashWindow final : public QWidget
{
    Q_OBJECT

public:
    FlashWindow(const AppContext &context, const DisplaySettings &settings);

    // Reads the appearance settings, places and shapes the window and shows the message.
    void present(const QString &message);
    // The show-time box changed: the message stays until the first whole second past the new time.
    void onShowTimeChanged();

    QString message() const { return m_message; }
    // Where the letters start on the screen: 10 pixels right of and below the placed corner.
    QPointF letterOrigin() const { return m_letterOrigin; }
    QColor color() const { return m_color; }
    QFont textFont() const { return m_font; }
    bool isShowing() const { return m_showing; }

    static constexpr double MaxPointSize = 1000;

signals:
    void messageHidden();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Reads the font name and size; the font and its metrics are made again only when they changed.
    void readFont();
    // Measures the message's letters and takes their outline, unless the message and the font are
    // those of the previous message.
    void measureLetters();
    // The area of the screen the letters cover when they start at the origin, and their shape in
    // it; made again only when something they depend on changed.
    void shapeLetters(const QPointF &origin, const QRect &screenRect);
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

    // What the previous message's letters were measured and shaped from, and what came of it.
    struct Letters
    {
        bool measured = false;
        QString text;
        QFont font;
        qreal advance = 0;
        QPainterPath outline; // the letters starting at (0, 0)
        bool shaped = false;
        QPointF origin;
        QRect screen;
        QRect area;
        QRegion shape; // in the area's own coordinates
    };
    Letters m_letters;

    QColor m_color = Qt::red;
    QPointF m_letterOrigin;
    bool m_showing = false;
    QTimer m_showTimer;
    QElapsedTimer m_shownClock;
};
