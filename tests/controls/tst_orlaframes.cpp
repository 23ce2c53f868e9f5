/*
 * Tests the properties of OrlaFrames: the starting values it takes from its host, the
 * propertyChanged key each setter emits, the other effects of setters on palette, text format,
 * font and theme colours, the theme table, saving to and loading from a PropertyBag, the MouseMove
 * signal, and the preset frames built by OrlaFramesInstances. Host gives each test a parent window
 * with its own window colour and font, so values inherited from the host can be told apart from
 * the frame's own. Most checks read a property straight after setting it, without showing any
 * window.
 */
#include "controls/frame/orlaframes.h"
#include "controls/kit/propertybag.h"
#include "look/frameinstances.h"
#include "platform/colorvalue.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <utility>

using ColorValue::rgb;
using ColorValue::systemColor;

// Registers ThemeColors with the meta-type system, so data rows and QFETCH can carry it inside a
// QVariant.
Q_DECLARE_METATYPE(OrlaFrames::ThemeColors)

namespace {

// A window with a background colour of its own, so that "the host's" values can be told apart
// from anything else.
class Host final
{
public:
    // The window colour 12, 34, 56 set here is the value backColor() reports, and the 11-point
    // DejaVu Serif font is what a frame loading default values inherits.
    Host()
    {
        QPalette palette = m_window.palette();
        palette.setColor(QPalette::Window, QColor(12, 34, 56));
        m_window.setPalette(palette);
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPointSizeF(11);
        m_window.setFont(font);
        m_window.resize(400, 300);
    }

    QWidget *window() { return &m_window; }
    // Gives the host colour in the packed form that rgb() returns, so it can be compared directly
    // with the frame's colour getters.
    static quint32 backColor() { return rgb(12, 34, 56); }

private:
    // Held by value, so the window and every frame parented to it are deleted when the Host goes
    // out of scope.
    QWidget m_window;
};

// Collects the first argument of each recorded emission in order, so a comparison checks both
// which keys were reported and how many times.
QStringList keysOf(const QSignalSpy &spy)
{
    QStringList keys;
    for (const QList<QVariant> &arguments : spy)
        keys.append(arguments.at(0).toString());
    return keys;
}

// The event is delivered at once, so a spy connected to the target sees its result before this
// returns.
void sendMouseMove(QWidget *target, QPoint position, Qt::MouseButtons buttons,
                   Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(position), QPointF(target->mapToGlobal(position)),
                      Qt::NoButton, buttons, modifiers);
    QApplication::sendEvent(target, &event);
}

} // namespace

class TestOrlaFrames final : public QObject
{
    Q_OBJECT

private slots:
    void newInstanceTakesStartingValues()
    {
        Host host;
        OrlaFrames frame(host.window());
        frame.setObjectName(QStringLiteral("OrlaFrames7"));
        // initProperties gives a new instance its starting values: the caption is taken from the
        // object name and the back and fill colours from the host window.
        frame.initProperties();

        QCOMPARE(frame.Caption(), QStringLiteral("OrlaFrames7"));
        QCOMPARE(frame.BackColor(), Host::backColor());
        QCOMPARE(frame.FillColor(), Host::backColor());
        QCOMPARE(frame.FrameColor(), 0u);
        QCOMPARE(frame.TextColor(), 0u);
        QCOMPARE(frame.Alignment(), OrlaFrames::AlignCenter);
        QVERIFY(frame.RoundedCorner());
        QCOMPARE(frame.Style(), 0);
        QCOMPARE(frame.TextBoxColor(), rgb(255, 255, 255));
        QCOMPARE(frame.TextBoxHeight(), 22);
        QVERIFY(!frame.RoundedCornerTxtBox());
        QVERIFY(frame.Picture().isNull());
        QCOMPARE(frame.IconSize(), qint16(16));
        QCOMPARE(frame.IconAlignment(), 0);
        QCOMPARE(frame.ThemeColor(), 0);
        QCOMPARE(frame.ColorFrom(), 0u);
        QCOMPARE(frame.ColorTo(), 0u);
        // The starting theme colours equal what themeFor gives when all four arguments are zero.
        QCOMPARE(frame.themeColors(), OrlaFrames::themeFor(0, 0, 0, 0));
        // The starting AlignCenter turns into a horizontal centre, vertical centre and single-line
        // format.
        QCOMPARE(frame.textFormat(), int(Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine));
        // The caption font is the frame's own, not the host's.
        QVERIFY(frame.Font().family() != host.window()->font().family());
    }

    void everySetterButCaptionReportsItsKey()
    {
        Host host;
        OrlaFrames frame(host.window());
        QPixmap picture(8, 8);
        picture.fill(Qt::red);
        // Each entry pairs a key with the setter call that must report it; lambdas capture the
        // frame by reference so every call acts on the same instance.
        const std::pair<QString, std::function<void()>> setters[] = {
            {QStringLiteral("FrameColor"),
             [&] {
                 frame.setFrameColor(rgb(1, 2, 3));
             }},
            {QStringLiteral("BackColor"),
             [&] {
                 frame.setBackColor(rgb(1, 2, 3));
             }},
            {QStringLiteral("FillColor"),
             [&] {
                 frame.setFillColor(rgb(1, 2, 3));
             }},
            {QStringLiteral("TextColor"),
             [&] {
                 frame.setTextColor(rgb(1, 2, 3));
             }},
            {QStringLiteral("Alignment"),
             [&] {
                 frame.setAlignment(0);
             }},
            {QStringLiteral("RoundedCorner"),
             [&] {
                 frame.setRoundedCorner(false);
             }},
            {QStringLiteral("Font"),
             [&] {
                 frame.setFontFrom(QFont(QStringLiteral("DejaVu Sans")));
             }},
            {QStringLiteral("Style"),
             [&] {
                 frame.setStyleIndex(3);
             }},
            {QStringLiteral("TextBoxColor"),
             [&] {
                 frame.setTextBoxColor(rgb(1, 2, 3));
             }},
            {QStringLiteral("TextBoxHeight"),
             [&] {
                 frame.setTextBoxHeight(30);
             }},
            {QStringLiteral("RoundedCornerTxtBox"),
             [&] {
                 frame.setRoundedCornerTxtBox(true);
             }},
            {QStringLiteral("Picture"),
             [&] {
                 frame.setPicture(picture);
             }},
            {QStringLiteral("IconSize"),
             [&] {
                 frame.setIconSize(24);
             }},
            {QStringLiteral("IconAlignment"),
             [&] {
                 frame.setIconAlignment(1);
             }},
            {QStringLiteral("ThemeColor"),
             [&] {
                 frame.setThemeColor(3);
             }},
            {QStringLiteral("ColorFrom"),
             [&] {
                 frame.setColorFrom(rgb(1, 2, 3));
             }},
            {QStringLiteral("ColorTo"),
             [&] {
                 frame.setColorTo(rgb(1, 2, 3));
             }},
        };
        for (const auto &[key, set] : setters) {
            // A new spy is made for each entry, so every setter is checked on its own for exactly
            // one emission carrying its own key.
            QSignalSpy spy(&frame, &OrlaFrames::propertyChanged);
            set();
            QCOMPARE(keysOf(spy), QStringList{key});
        }

        // Setting the caption changes the value yet emits nothing, which is why it is left out of
        // the table above.
        QSignalSpy spy(&frame, &OrlaFrames::propertyChanged);
        frame.setCaption(QStringLiteral("Quiet"));
        QCOMPARE(frame.Caption(), QStringLiteral("Quiet"));
        QCOMPARE(spy.count(), 0);
    }

    // A frame is drawn when it is painted: what changed while it was hidden shows when it is shown.
    void changesWhileHiddenShowWhenShown()
    {
        Host host;
        // Made with new and owned by the host window, which deletes it with the Host.
        auto *frame = new OrlaFrames(host.window());
        frame->setGeometry(10, 10, 120, 80);
        // The frame is hidden before the host is shown, so every change below happens while it is
        // not visible.
        frame->hide();
        host.window()->show();
        frame->setBackColor(rgb(200, 100, 50));
        frame->setCaption(QStringLiteral("Later"));
        frame->resize(150, 90);
        frame->show();
        // Converted to RGB32 so that it compares with surface(), converted the same way below.
        const QImage shown = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(150, 90));
        // Pixel 149, 0 is the top-right corner at the new 150 by 90 size, and it shows the back
        // colour set while the frame was hidden.
        QCOMPARE(shown.pixelColor(149, 0), QColor(200, 100, 50));
        QCOMPARE(shown, frame->surface().convertToFormat(QImage::Format_RGB32));
    }

    void settersCarryTheirFurtherEffects()
    {
        Host host;
        OrlaFrames frame(host.window());

        // Setting the back colour also sets the palette's Window role and redraws the surface,
        // without any paint event.
        frame.setBackColor(rgb(200, 100, 50));
        QCOMPARE(frame.palette().color(QPalette::Window), QColor(200, 100, 50));
        QCOMPARE(frame.surface().pixelColor(frame.width() - 1, 0), QColor(200, 100, 50));

        // Alignment 0 gives left, 1 gives right, and any other value, 9 here, centres the caption.
        frame.setAlignment(0);
        QCOMPARE(frame.textFormat(), int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine));
        frame.setAlignment(1);
        QCOMPARE(frame.textFormat(), int(Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine));
        frame.setAlignment(9);
        QCOMPARE(frame.textFormat(), int(Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine));

        // The font is copied: family, size, bold and italic, nothing else, and later changes of
        // the caller's font do not reach the frame.
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPointSizeF(14.5);
        font.setBold(true);
        font.setItalic(true);
        font.setUnderline(true);
        // setFontFrom copies only family, size, bold and italic, so the underline set above is not
        // taken.
        frame.setFontFrom(font);
        // The caller's font is changed after the copy, and the frame must keep 14.5.
        font.setPointSizeF(30);
        QCOMPARE(frame.Font().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(frame.Font().pointSizeF(), 14.5);
        QVERIFY(frame.Font().bold());
        QVERIFY(frame.Font().italic());
        QVERIFY(!frame.Font().underline());

        // The frame colour becomes the theme's border only under theme 5; the start and end
        // colours are taken whatever the theme.
        const OrlaFrames::ThemeColors themeZero = OrlaFrames::themeFor(0, 0, 0, 0);
        // Under theme 0 the frame colour does not reach the theme's border.
        frame.setFrameColor(rgb(9, 9, 9));
        QCOMPARE(frame.themeColors().border, themeZero.border);
        frame.setColorFrom(rgb(1, 1, 1));
        frame.setColorTo(rgb(2, 2, 2));
        QCOMPARE(frame.themeColors(),
                 OrlaFrames::ThemeColors({rgb(1, 1, 1), rgb(2, 2, 2), themeZero.border}));
        // Switching to theme 5 picks up the frame colour 9, 9, 9 that was set earlier, so the
        // order of the setters does not matter.
        frame.setThemeColor(5);
        QCOMPARE(frame.themeColors(),
                 OrlaFrames::ThemeColors({rgb(1, 1, 1), rgb(2, 2, 2), rgb(9, 9, 9)}));
        // While theme 5 is selected, a later frame colour goes straight to the border.
        frame.setFrameColor(rgb(7, 7, 7));
        QCOMPARE(frame.themeColors().border, rgb(7, 7, 7));
    }

    void themeColorReportsOnlyChanges()
    {
        // No parent is needed here, as only theme properties are read.
        OrlaFrames frame;
        QSignalSpy spy(&frame, &OrlaFrames::propertyChanged);
        // A new frame is already at theme 0, so setting 0 again emits nothing.
        frame.setThemeColor(0);
        QCOMPARE(spy.count(), 0);
        frame.setThemeColor(4);
        // The second, identical call emits nothing, which leaves exactly one ThemeColor key.
        frame.setThemeColor(4);
        QCOMPARE(keysOf(spy), QStringList{QStringLiteral("ThemeColor")});
        QCOMPARE(frame.themeColors(),
                 OrlaFrames::ThemeColors({rgb(217, 172, 1), rgb(255, 239, 165), rgb(117, 91, 30)}));
    }

    // Themes 1, -1 and 99 expect the same colours, so any value outside the table falls back to
    // theme 1's set; the theme 5 row expects exactly the three colours themeTable sets before
    // choosing it.
    void themeTable_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<OrlaFrames::ThemeColors>("colors");
        const OrlaFrames::ThemeColors other{rgb(153, 151, 180), rgb(244, 244, 251),
                                            rgb(75, 75, 111)};
        QTest::newRow("0") << 0
                           << OrlaFrames::ThemeColors{rgb(129, 169, 226), rgb(221, 236, 254),
                                                      rgb(0, 0, 128)};
        QTest::newRow("1") << 1 << other;
        QTest::newRow("2") << 2
                           << OrlaFrames::ThemeColors{rgb(181, 197, 143), rgb(247, 249, 225),
                                                      rgb(63, 93, 56)};
        QTest::newRow("3") << 3
                           << OrlaFrames::ThemeColors{rgb(194, 194, 171), rgb(248, 248, 242),
                                                      rgb(145, 145, 115)};
        QTest::newRow("5") << 5
                           << OrlaFrames::ThemeColors{rgb(10, 0, 0), rgb(20, 0, 0), rgb(30, 0, 0)};
        QTest::newRow("-1") << -1 << other;
        QTest::newRow("99") << 99 << other;
    }

    void themeTable()
    {
        QFETCH(int, theme);
        QFETCH(OrlaFrames::ThemeColors, colors);
        // Start colour, end colour and frame colour are set to distinct values, so the theme 5 row
        // can show that all three are taken from them.
        OrlaFrames frame;
        frame.setColorFrom(rgb(10, 0, 0));
        frame.setColorTo(rgb(20, 0, 0));
        frame.setFrameColor(rgb(30, 0, 0));
        // Setting the theme it already has would change nothing.
        frame.setThemeColor(theme == 0 ? 1 : 0);
        // Before this call the frame holds a different theme, so this call is a real change and
        // the colours are looked up anew.
        frame.setThemeColor(theme);
        QCOMPARE(frame.themeColors(), colors);
    }

    void savedFormKeepsWhatDiffersFromDefaults()
    {
        Host host;
        OrlaFrames fresh(host.window());
        fresh.setObjectName(QStringLiteral("OrlaFrames3"));
        // Set up exactly as a new instance, so that the written bag shows how starting values
        // differ from saved defaults.
        fresh.initProperties();
        PropertyBag freshBag;
        // writeProperties stores only the values that differ from the saved defaults.
        fresh.writeProperties(freshBag);
        // A new instance differs from the saved defaults only in its own new font (the saved
        // default is the host's) and its theme start and end colours.
        QCOMPARE(freshBag.names(), QStringList({QStringLiteral("Font"), QStringLiteral("ColorFrom"),
                                                QStringLiteral("ColorTo")}));

        OrlaFrames frame(host.window());
        frame.setObjectName(QStringLiteral("OrlaFrames3"));
        QPixmap picture(4, 4);
        picture.fill(Qt::green);
        frame.setCaption(QStringLiteral("Kept"));
        frame.setFrameColor(systemColor(10));
        frame.setBackColor(systemColor(5));
        frame.setFillColor(rgb(1, 2, 3));
        frame.setTextColor(rgb(4, 5, 6));
        frame.setAlignment(0);
        frame.setRoundedCorner(false);
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPointSizeF(8.25);
        font.setItalic(true);
        frame.setFontFrom(font);
        frame.setTextBoxColor(rgb(7, 8, 9));
        frame.setTextBoxHeight(40);
        frame.setRoundedCornerTxtBox(true);
        frame.setPicture(picture);
        frame.setIconSize(32);
        frame.setIconAlignment(1);
        // 255, 158, 158 is also the saved default start colour, the value an empty bag loads in
        // savedFormReadsDefaultsAndKeysWithoutCase.
        frame.setColorFrom(rgb(255, 158, 158));
        frame.setColorTo(rgb(11, 12, 13));
        frame.setThemeColor(5);
        // A non-zero style is set last; the drawing tests show that such a style leaves the
        // colours alone, while style 0 would rewrite several of them.
        frame.setStyleIndex(2);

        PropertyBag bag;
        frame.writeProperties(bag);
        // The start colour equals its saved default and is left out.
        QVERIFY(!bag.contains(QStringLiteral("ColorFrom")));
        // Eighteen properties differ from their defaults, caption included, and leaving out
        // ColorFrom leaves 17.
        QCOMPARE(bag.names().size(), 17);

        // The loaded frame gets the same object name, so its defaults, such as the caption, come
        // out the same as those used in writing.
        OrlaFrames loaded(host.window());
        loaded.setObjectName(QStringLiteral("OrlaFrames3"));
        QSignalSpy spy(&loaded, &OrlaFrames::propertyChanged);
        loaded.readProperties(bag);
        // Reading a bag sets every value without emitting propertyChanged.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(loaded.Caption(), QStringLiteral("Kept"));
        QCOMPARE(loaded.FrameColor(), systemColor(10));
        QCOMPARE(loaded.BackColor(), systemColor(5));
        QCOMPARE(loaded.FillColor(), rgb(1, 2, 3));
        QCOMPARE(loaded.TextColor(), rgb(4, 5, 6));
        QCOMPARE(loaded.Alignment(), 0);
        QCOMPARE(loaded.textFormat(), int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine));
        QVERIFY(!loaded.RoundedCorner());
        QCOMPARE(loaded.Font().family(), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(loaded.Font().pointSizeF(), 8.25);
        QVERIFY(loaded.Font().italic());
        QCOMPARE(loaded.Style(), 2);
        QCOMPARE(loaded.TextBoxColor(), rgb(7, 8, 9));
        QCOMPARE(loaded.TextBoxHeight(), 40);
        QVERIFY(loaded.RoundedCornerTxtBox());
        QCOMPARE(loaded.Picture().toImage(), picture.toImage());
        QCOMPARE(loaded.IconSize(), qint16(32));
        QCOMPARE(loaded.IconAlignment(), 1);
        QCOMPARE(loaded.ThemeColor(), 5);
        QCOMPARE(loaded.ColorFrom(), rgb(255, 158, 158));
        QCOMPARE(loaded.ColorTo(), rgb(11, 12, 13));
        // The theme colours are worked out again after loading: theme 5 takes the start colour,
        // the end colour and the frame colour.
        QCOMPARE(loaded.themeColors(),
                 OrlaFrames::ThemeColors({rgb(255, 158, 158), rgb(11, 12, 13), systemColor(10)}));
        // The palette holds system colour 5 as drawn against the application palette, not the
        // packed value.
        QCOMPARE(loaded.palette().color(QPalette::Window),
                 ColorValue::drawnColor(systemColor(5), QApplication::palette()));
    }

    void savedFormReadsDefaultsAndKeysWithoutCase()
    {
        Host host;
        OrlaFrames frame(host.window());
        frame.setObjectName(QStringLiteral("OrlaFrames4"));
        frame.setBackColor(rgb(1, 1, 1));
        frame.setRoundedCorner(false);
        frame.setCaption(QStringLiteral("old"));

        PropertyBag empty;
        // An empty bag puts each property back to its saved default and drops what was set before:
        // the caption turns back into the object name, the colours and font come from the host.
        frame.readProperties(empty);
        QCOMPARE(frame.Caption(), QStringLiteral("OrlaFrames4"));
        QCOMPARE(frame.BackColor(), Host::backColor());
        QCOMPARE(frame.FillColor(), Host::backColor());
        QVERIFY(frame.RoundedCorner());
        QCOMPARE(frame.Alignment(), OrlaFrames::AlignCenter);
        QCOMPARE(frame.TextBoxColor(), rgb(255, 255, 255));
        QCOMPARE(frame.ColorFrom(), rgb(255, 158, 158));
        QCOMPARE(frame.ColorTo(), rgb(255, 240, 240));
        QCOMPARE(frame.Font().family(), host.window()->font().family());
        QCOMPARE(frame.Font().pointSizeF(), host.window()->font().pointSizeF());

        PropertyBag bag;
        // Names match without regard to case: writing Caption after caption replaces the value but
        // keeps the first spelling, so the bag still lists two names.
        bag.write(QStringLiteral("caption"), QStringLiteral("lower"), QVariant());
        bag.write(QStringLiteral("FRAMECOLOR"), rgb(9, 8, 7), QVariant());
        bag.write(QStringLiteral("Caption"), QStringLiteral("replaced"), QVariant());
        QCOMPARE(bag.names(),
                 QStringList({QStringLiteral("caption"), QStringLiteral("FRAMECOLOR")}));
        // The stored caption and FRAMECOLOR entries are found under Caption and FrameColor when
        // read.
        frame.readProperties(bag);
        QCOMPARE(frame.Caption(), QStringLiteral("replaced"));
        QCOMPARE(frame.FrameColor(), rgb(9, 8, 7));

        // Writing a default removes what was stored under that name.
        bag.write(QStringLiteral("Framecolor"), 0u, 0u);
        QVERIFY(!bag.contains(QStringLiteral("FrameColor")));
    }

    void mouseMovesOverTheSurfaceOnly()
    {
        Host host;
        auto *frame = new OrlaFrames(host.window());
        frame->setGeometry(10, 10, 200, 100);
        // A label that follows the mouse itself but leaves the moves to its parent, and one
        // that does not follow the mouse at all.
        auto *tracking = new QLabel(QStringLiteral("tracking"), frame);
        tracking->setGeometry(20, 20, 60, 20);
        tracking->setMouseTracking(true);
        auto *plain = new QLabel(QStringLiteral("plain"), frame);
        plain->setGeometry(100, 20, 60, 20);
        host.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.window()));

        // Each emission carries the buttons and the modifiers as qint16, then x and y as floats.
        QSignalSpy spy(frame, &OrlaFrames::MouseMove);
        sendMouseMove(frame, QPoint(150, 70), Qt::LeftButton | Qt::RightButton,
                      Qt::ShiftModifier | Qt::AltModifier);
        QCOMPARE(spy.count(), 1);
        // LeftButton with RightButton arrives as 3, and Shift with Alt as 5.
        QCOMPARE(spy.at(0).at(0).value<qint16>(), qint16(3));
        QCOMPARE(spy.at(0).at(1).value<qint16>(), qint16(5));
        QCOMPARE(spy.at(0).at(2).toFloat(), 150.0f);
        QCOMPARE(spy.at(0).at(3).toFloat(), 70.0f);

        // A move with nothing held still emits, with 0 for the buttons.
        sendMouseMove(frame, QPoint(5, 5), Qt::NoButton, Qt::NoModifier);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).value<qint16>(), qint16(0));

        // Moves sent to the child labels emit nothing from the frame, whether the label tracks the
        // mouse or not and whether a button is held or not.
        sendMouseMove(tracking, QPoint(5, 5), Qt::NoButton, Qt::NoModifier);
        sendMouseMove(plain, QPoint(5, 5), Qt::NoButton, Qt::NoModifier);
        sendMouseMove(tracking, QPoint(5, 5), Qt::MiddleButton, Qt::NoModifier);
        QCOMPARE(spy.count(), 2);
    }

    void programInstances_data()
    {
        // which chooses the factory: 0 to 2 are passed as the index to makeKindPanelFrame, 3 to 5
        // pick the other three builders.
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("windowBackground");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("visible");

        QTest::newRow("OptionsFrames(0)") << 0 << "OptionsFrames(0)"
                                          << "Emphasis message"
                                          << "Arial" << true << QRect(168, 32, 417, 281) << true;
        // Panel frames 1 and 2 are placed at x = -1333 and hidden, while frame 0 is placed in view
        // and visible.
        QTest::newRow("OptionsFrames(1)") << 1 << "OptionsFrames(1)"
                                          << "Successful messages"
                                          << "Arial" << true << QRect(-1333, 32, 417, 281) << false;
        QTest::newRow("OptionsFrames(2)") << 2 << "OptionsFrames(2)"
                                          << "Instructive message"
                                          << "Arial" << true << QRect(-1333, 32, 417, 281) << false;
        QTest::newRow("button column") << 3 << "OrlaFrames1"
                                       << ""
                                       << "Tahoma" << false << QRect(8, 8, 137, 313) << true;
        QTest::newRow("settings") << 4 << "OrlaFrames2"
                                  << "Settings"
                                  << "Tahoma" << false << QRect(8, 328, 585, 169) << true;
        QTest::newRow("about") << 5 << "OrlaFrames1"
                               << "About"
                               << "Arial" << false << QRect(8, 8, 313, 145) << true;
    }

    void programInstances()
    {
        QFETCH(int, which);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, family);
        QFETCH(bool, windowBackground);
        QFETCH(QRect, place);
        QFETCH(bool, visible);

        Host host;
        OrlaFrames *frame = nullptr;
        if (which < 3)
            frame = OrlaFramesInstances::makeKindPanelFrame(host.window(), which);
        else if (which == 3)
            frame = OrlaFramesInstances::makeButtonColumnFrame(host.window());
        else if (which == 4)
            frame = OrlaFramesInstances::makeSettingsFrame(host.window());
        else
            frame = OrlaFramesInstances::makeAboutFrame(host.window());

        QCOMPARE(frame->parentWidget(), host.window());
        QCOMPARE(frame->objectName(), name);
        QCOMPARE(frame->Caption(), caption);
        QCOMPARE(frame->Font().family(), family);
        // Every preset uses 8.25 points, neither bold nor italic.
        QCOMPARE(frame->Font().pointSizeF(), 8.25);
        QVERIFY(!frame->Font().bold());
        QVERIFY(!frame->Font().italic());
        QCOMPARE(frame->FrameColor(), systemColor(10));
        // Rows marked windowBackground expect system colour 5 for back and fill; the rest keep the
        // host's own colour.
        const quint32 back = windowBackground ? systemColor(5) : Host::backColor();
        QCOMPARE(frame->BackColor(), back);
        QCOMPARE(frame->FillColor(), back);
        QCOMPARE(frame->TextColor(), 0u);
        QCOMPARE(frame->Alignment(), OrlaFrames::AlignLeft);
        QVERIFY(frame->RoundedCorner());
        QCOMPARE(frame->Style(), 0);
        QCOMPARE(frame->geometry(), place);
        // isVisibleTo is used because the host itself is never shown, so isVisible would be false
        // for every frame.
        QCOMPARE(frame->isVisibleTo(host.window()), visible);
    }
};

// Supplies main with an application object and runs each slot, once for each row of the
// data-driven ones.
QTEST_MAIN(TestOrlaFrames)
#include "tst_orlaframes.moc"
