#pragma once

#include <QColor>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>

// The real program on the virtual display: copied into a folder of its own beside its
// Settings.ini, with a home folder (and so a documents folder) of its own.
class ProgramUnderTest final
{
public:
    explicit ProgramUnderTest(const QString &executable = QStringLiteral("sunveil"));
    ~ProgramUnderTest();

    QString programFolder() const { return m_dir.filePath(QStringLiteral("program")); }
    QString home() const { return m_dir.filePath(QStringLiteral("home")); }
    QString documents() const { return home() + QStringLiteral("/Documents"); }

    void writeSettings(const QByteArray &iniBody);
    // A category of the kind folder with its messages; ticked ones are listed in the tick file.
    void addCategory(const QString &kindFolder, const QString &name, const QStringList &messages,
                     bool ticked);

    // A variable of the program's environment, on top of the test's own.
    void setEnvironment(const QString &name, const QString &value);
    void start(const QStringList &arguments = QStringList());
    QProcess &process() { return m_process; }

    // Runs the program once more with these arguments, as a command to the running one, and
    // waits for it to end.
    struct Answer
    {
        int exitCode = -1;
        QString out;
        QString err;
    };
    Answer command(const QStringList &arguments);

private:
    QProcessEnvironment environment() const;

    QTemporaryDir m_dir;
    QString m_executable;
    QProcess m_process;
    QStringList m_ticked;
    QMap<QString, QString> m_environment;
};

// A window of the test's own under the letters, in one colour, that records where it is clicked
// (in screen pixels).
class Underneath final : public QWidget
{
public:
    Underneath(const QColor &color, const QRect &place);

    QList<QPoint> presses;

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

namespace Desktop {

// Runs xdotool and gives what it printed; empty when it failed.
QString xdotool(const QStringList &arguments);
// The id of the first window whose title is exactly this, or 0; with onlyVisible, of a mapped one.
quint64 findWindow(const QString &title, bool onlyVisible = false);
// A window with the frame the window manager put around it, in screen pixels; empty when it is
// not known.
QRect framedGeometry(quint64 window);
// Clicks at a point of a window, in its own coordinates.
void clickInWindow(quint64 window, QPoint point);
// Clicks there again and again until a window of that title is mapped (a window may be mapped
// before it takes clicks), for a minute at most; gives that window's id, or 0.
quint64 clickUntilWindow(quint64 window, QPoint point, const QString &title);
// Clicks at a point of the screen: count times, with the button (1 left, 3 right).
void clickOnScreen(QPoint point, int button = 1, int count = 1);

QImage grabScreen();
// Keeps a picture of the screen for a person to look at, as <name>.png in the folder that
// SUNVEIL_E2E_SHOTS names; nothing without it.
void keepScreenshot(const QImage &screen, const QString &name);

// The bounding box of the pixels in the area for which the test holds; empty when none.
QRect findPixels(const QImage &image, QRect area, const std::function<bool(QRgb)> &test);

// The bounding box of the pixels of exactly this colour inside the area; empty when none.
QRect findColor(const QImage &image, QColor color, QRect area);

// The colours met along a row of the image, in order, without repeats.
QList<QRgb> colorsAlong(const QImage &image, int y, int left, int right);

} // namespace Desktop
