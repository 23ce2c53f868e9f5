/*
 * Helpers for end-to-end tests that drive the real program on an X display. ProgramUnderTest
 * builds a private temporary tree: a program folder with a fresh copy of the executable and its
 * Settings.ini, and a home folder whose Documents holds message categories. It starts the program
 * there with HOME and the XDG folders pointed into that tree, and can run a second copy as a
 * command. The environment is built each time start or command runs, so setEnvironment must come
 * before them. The Desktop functions call xdotool, xwininfo and xprop to find, measure and click
 * windows, and read the screen back as RGB32 images to locate colours.
 */
#include "desktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Missing parent folders are created, so nested category paths work; a file that cannot be
    // opened ends the whole test run.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

} // namespace

ProgramUnderTest::ProgramUnderTest(const QString &executable)
    : m_executable(executable)
{
    // Both folders live in m_dir, a QTemporaryDir that is removed when the object goes.
    QDir().mkpath(programFolder());
    QDir().mkpath(documents());
}

ProgramUnderTest::~ProgramUnderTest()
{
    if (m_process.state() != QProcess::NotRunning) {
        // Killed rather than asked to quit, then given up to ten seconds to end.
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

void ProgramUnderTest::writeSettings(const QByteArray &iniBody)
{
    // The body should use CRLF line ends too, to match the header line written before it.
    writeFile(programFolder() + QStringLiteral("/Settings.ini"), "[Settings]\r\n" + iniBody);
}

void ProgramUnderTest::addCategory(const QString &kindFolder, const QString &name,
                                   const QStringList &messages, bool ticked)
{
    const QString kind = documents() + QStringLiteral("/Sunveil/") + kindFolder;
    QByteArray text;
    // An empty message list writes an empty text.txt.
    for (const QString &message : messages)
        text += message.toUtf8() + "\r\n";
    writeFile(kind + u'/' + name + QStringLiteral("/text.txt"), text);
    if (ticked)
        m_ticked.append(name);
    QByteArray ticks;
    for (const QString &category : std::as_const(m_ticked))
        ticks += "\r\n" + category.toUtf8();
    writeFile(kind + QStringLiteral("/Checked.txt"), ticks + "\r\n");
}

void ProgramUnderTest::setEnvironment(const QString &name, const QString &value)
{
    m_environment.insert(name, value);
}

QProcessEnvironment ProgramUnderTest::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home() + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home() + QStringLiteral("/.local/share"));
    // Removed so the test's own value is not passed on.
    environment.remove(QStringLiteral("XDG_DOCUMENTS_DIR"));
    // Entries from setEnvironment go in last, so they override the variables set above, HOME
    // included.
    for (auto it = m_environment.cbegin(); it != m_environment.cend(); ++it)
        environment.insert(it.key(), it.value());
    return environment;
}

void ProgramUnderTest::start(const QStringList &arguments)
{
    const QString binDir = qEnvironmentVariable("SUNVEIL_BIN_DIR");
    const QString target = programFolder() + u'/' + m_executable;
    // QFile::copy does not overwrite, so any copy left from an earlier start is removed first.
    QFile::remove(target);
    if (!QFile::copy(binDir + u'/' + m_executable, target))
        qFatal("cannot copy %s from %s", qPrintable(m_executable), qPrintable(binDir));

    m_process.setProcessEnvironment(environment());
    // The program's output and errors show up in the test's own output.
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.setWorkingDirectory(programFolder());
    m_process.start(target, arguments);
    if (!m_process.waitForStarted(30000))
        qFatal("cannot start %s", qPrintable(target));
}

ProgramUnderTest::Answer ProgramUnderTest::command(const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.setWorkingDirectory(programFolder());
    process.start(programFolder() + u'/' + m_executable, arguments);
    Answer answer;
    // After a minute the command is killed, and the Answer keeps exitCode -1 with empty out and
    // err.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return answer;
    }
    // A crash also reports -1, not its exit code.
    answer.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    answer.out = QString::fromUtf8(process.readAllStandardOutput());
    answer.err = QString::fromUtf8(process.readAllStandardError());
    return answer;
}

Underneath::Underneath(const QColor &color, const QRect &place)
    : QWidget(nullptr, Qt::FramelessWindowHint)
{
    // findWindow looks the window up by this title.
    setWindowTitle(QStringLiteral("Underneath"));
    setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
    setGeometry(place);
}

void Underneath::mousePressEvent(QMouseEvent *event)
{
    // Global position, so it compares directly with the screen points given to clickOnScreen.
    presses.append(event->globalPosition().toPoint());
}

namespace Desktop {

QString xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // A timeout, a failure to start or a non-zero exit all give an empty string.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

quint64 findWindow(const QString &title, bool onlyVisible)
{
    QStringList arguments{QStringLiteral("search")};
    if (onlyVisible)
        arguments.append(QStringLiteral("--onlyvisible"));
    // Escaped and anchored, so "Sunveil" does not match a window titled "Sunveil V1.0".
    arguments << QStringLiteral("--name") << u'^' + QRegularExpression::escape(title) + u'$';
    const QString found = xdotool(arguments);
    // Only the first id printed is used; no output gives 0.
    return found.split(u'\n', Qt::SkipEmptyParts).value(0).toULongLong();
}

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

namespace {

// The window without its frame, in screen pixels; empty when it is not known.
QRect clientGeometry(quint64 window)
{
    const QString info =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    // A label missing from the output gives 0, because toInt of an empty capture is 0.
    const auto number = [&info](const QString &label) {
        const QRegularExpression pattern(QRegularExpression::escape(label) +
                                         QStringLiteral(":\\s*(-?\\d+)"));
        return pattern.match(info).captured(1).toInt();
    };
    if (info.isEmpty())
        return QRect();
    return QRect(number(QStringLiteral("Absolute upper-left X")),
                 number(QStringLiteral("Absolute upper-left Y")), number(QStringLiteral("Width")),
                 number(QStringLiteral("Height")));
}

} // namespace

QRect framedGeometry(quint64 window)
{
    const QRect client = clientGeometry(window);
    if (client.isEmpty())
        return QRect();
    // Left, right, top and bottom of the frame.
    const QStringList extents =
        run(QStringLiteral("xprop"),
            {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_FRAME_EXTENTS")})
            .section(u'=', 1)
            .split(u',', Qt::SkipEmptyParts);
    // Without exactly four extents, the client rectangle stands alone.
    if (extents.size() != 4)
        return client;
    // xprop prints "... = left, right, top, bottom". With a client at (10, 30) sized 100 x 50 and
    // extents 2, 2, 20, 2, the framed rectangle is at (8, 10) sized 104 x 72.
    return client.adjusted(-extents.at(0).trimmed().toInt(), -extents.at(2).trimmed().toInt(),
                           extents.at(1).trimmed().toInt(), extents.at(3).trimmed().toInt());
}

void clickInWindow(quint64 window, QPoint point)
{
    const QRect client = clientGeometry(window);
    if (!client.isEmpty())
        clickOnScreen(client.topLeft() + point);
}

quint64 clickUntilWindow(quint64 window, QPoint point, const QString &title)
{
    const QDeadlineTimer deadline(60000);
    for (;;) {
        // The search runs before the deadline check, so a window found just as time runs out still
        // counts.
        if (const quint64 found = findWindow(title, true))
            return found;
        if (deadline.hasExpired())
            return 0;
        clickInWindow(window, point);
        // Waits 200 ms between clicks while still processing events.
        QTest::qWait(200);
    }
}

void clickOnScreen(QPoint point, int button, int count)
{
    // Waiting for the pointer to arrive where it already is would wait for a move that never
    // comes.
    const QString where = xdotool({QStringLiteral("getmouselocation"), QStringLiteral("--shell")});
    // The trailing newline keeps X=10 from matching a line X=100.
    const bool there = where.contains(QStringLiteral("X=%1\n").arg(point.x())) &&
                       where.contains(QStringLiteral("Y=%1\n").arg(point.y()));
    QStringList arguments{QStringLiteral("mousemove")};
    if (!there)
        arguments.append(QStringLiteral("--sync"));
    // A single xdotool call moves the pointer and then clicks count times.
    arguments << QString::number(point.x()) << QString::number(point.y()) << QStringLiteral("click")
              << QStringLiteral("--repeat") << QString::number(count) << QString::number(button);
    xdotool(arguments);
}

QImage grabScreen()
{
    // Window id 0 grabs the whole root window. RGB32 lets findPixels read scan lines as QRgb.
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

void keepScreenshot(const QImage &screen, const QString &name)
{
    const QString folder = qEnvironmentVariable("SUNVEIL_E2E_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        screen.save(folder + u'/' + name + QStringLiteral(".png"));
}

QRect findPixels(const QImage &image, QRect area, const std::function<bool(QRgb)> &test)
{
    QRect found;
    // The area is clipped to the image first, so scan lines are never read out of range.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // Alpha is forced to opaque so tests can compare pixels with QColor::rgb().
            if (test(line[x] | 0xff000000))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

QRect findColor(const QImage &image, QColor color, QRect area)
{
    const QRgb wanted = color.rgb();
    return findPixels(image, area, [wanted](QRgb pixel) { return pixel == wanted; });
}

QList<QRgb> colorsAlong(const QImage &image, int y, int left, int right)
{
    QList<QRgb> colors;
    for (int x = left; x <= right; ++x) {
        const QRgb pixel = image.pixel(x, y) | 0xff000000;
        // Runs collapse: black, black, green, green, black gives black, green, black.
        if (colors.isEmpty() || colors.last() != pixel)
            colors.append(pixel);
    }
    return colors;
}

} // namespace Desktop
