/*
 * Drives SettingsPanel and MoreSettingsDialog over a CurrentSettings tied to a settings file in a
 * fresh temporary folder. A RecordingPrompter answers the colour and font dialogs from queued
 * replies and counts how often they were opened. Each test acts through the widgets or the
 * CurrentSettings setters, then checks three things together: what the settings report, what the
 * controls show, and the exact bytes on disk. Together the tests establish that loading writes
 * nothing, that changes are saved at once with every key, that unreadable values fall back to
 * defaults, and that setting a value it already has neither saves nor signals.
 */
#include "controls/button/tavibutton.h"
#include "controls/updown/updown.h"
#include "display/letterpreview.h"
#include "fixtures.h"
#include "platform/twips.h"
#include "recordingprompter.h"
#include "settings/moresettingsdialog.h"
#include "settings/settingspanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

using Fixtures::readBytes;
using Fixtures::writeBytes;

class TestSettingsPanel final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A new temporary folder for every test, so no test sees a settings file left by another
        // one.
        m_dir = std::make_unique<QTemporaryDir>();
        m_prompter = RecordingPrompter();
        // The context supplies the settings file path inside the new folder. The panel is then
        // built over the new settings and prompter.
        m_context = Fixtures::context(m_prompter, m_dir->path(), 1000);
        m_settings = std::make_unique<CurrentSettings>(m_context.settingsFile);
        m_panel = std::make_unique<SettingsPanel>(*m_settings, m_prompter);
    }

    void cleanup()
    {
        // Torn down in the reverse of the order init built them: the panel before the settings it
        // was given, and the folder last.
        m_panel.reset();
        m_settings.reset();
        m_dir.reset();
    }

    void firstStartKeepsTheInitialSettings()
    {
        // No file exists yet, so every value comes from the built-in initial settings.
        m_settings->LoadSettings();
        QCOMPARE(m_settings->showTimeText(), QStringLiteral("10"));
        QCOMPARE(m_settings->intervalText(), QStringLiteral("60"));
        QCOMPARE(m_settings->fontName(), QStringLiteral("Tahoma"));
        QCOMPARE(m_settings->fontSizeText(), QStringLiteral("17"));
        // 0x0000ff is stored as 255. As the preview checks below show, it is red: the low byte
        // holds red.
        QCOMPARE(m_settings->color(), quint32(0x0000ff));
        QCOMPARE(m_settings->location(), -1);
        QCOMPARE(m_settings->displayKind(), MessageKind::Emphasis);
        // Loading writes nothing; the first change writes every key.
        QCOMPARE(readBytes(m_context.settingsFile), QByteArray("<missing>"));
        m_settings->SaveSettings();
        // SaveSettings writes all 22 keys in key order. Unset ones get their defaults:
        // AutoStart=0, HoldBackFullScreen=On, Screen=Primary, and an empty PauseUntil, QuietFrom,
        // QuietTo, ShowDays and HoldBackIdleMinutes.
        QCOMPARE(readBytes(m_context.settingsFile),
                 QByteArray("[Settings]\r\nShowTime=10\r\nInvertal=60\r\nColor=255\r\n"
                            "Font=Tahoma\r\nFontSize=17\r\nLocation=-1\r\nAutoStart=0\r\n"
                            "Options=0\r\nPauseUntil=\r\nQuietFrom=\r\nQuietTo=\r\nShowDays=\r\n"
                            "HoldBackFullScreen=On\r\nHoldBackIdleMinutes=\r\nOutline=0\r\n"
                            "OutlineColor=0\r\nShadow=0\r\nShadowColor=0\r\nFadeMs=0\r\n"
                            "Screen=Primary\r\nOrder=InOrder\r\nAnnounce=Off\r\n"));
    }

    void loadsLocationKindAndStartUp()
    {
        // An older file with only the eight panel keys. "abc" for the interval checks that a
        // non-number survives loading.
        writeBytes(m_context.settingsFile,
                   "[Settings]\r\nShowTime=5\r\nInvertal=abc\r\nColor=65280\r\nFont=Arial\r\n"
                   "FontSize=12\r\nLocation=2\r\nAutoStart=On\r\nOptions=1\r\n");
        QSignalSpy kindChosen(m_settings.get(), &CurrentSettings::kindChosen);
        m_settings->LoadSettings();
        // The kind is applied, not chosen: there is nothing to switch while loading.
        QCOMPARE(kindChosen.size(), 0);
        // Options=1 is read as the Successful kind, and Location=2 as the combo entry "Middle of
        // the screen".
        QCOMPARE(m_settings->displayKind(), MessageKind::Successful);
        QCOMPARE(child<QComboBox>("cmbLocation")->currentText(),
                 QStringLiteral("Middle of the screen"));
        QVERIFY(child<QCheckBox>("CheckStartUp")->isChecked());
        QCOMPARE(m_settings->autoStart(), QStringLiteral("On"));
        QCOMPARE(m_settings->color(), quint32(65280));
        QCOMPARE(m_settings->fontName(), QStringLiteral("Arial"));
        QCOMPARE(child<UpDown>("UpShowTime")->value(), 5);
        QCOMPARE(child<UpDown>("UpFontSize")->value(), 12);
        QCOMPARE(child<UpDown>("UpInvertal")->value(), 60); // "abc" leaves the up-down
        // The text is kept exactly as loaded even though the up-down could not take it.
        QCOMPARE(m_settings->intervalText(), QStringLiteral("abc"));
        // The file is byte for byte unchanged after loading: no missing keys are added and no keys
        // are rewritten.
        QCOMPARE(readBytes(m_context.settingsFile),
                 QByteArray("[Settings]\r\nShowTime=5\r\nInvertal=abc\r\nColor=65280\r\n"
                            "Font=Arial\r\nFontSize=12\r\nLocation=2\r\nAutoStart=On\r\n"
                            "Options=1\r\n"));
    }

    void refusedValuesAreReplaced()
    {
        // Each value is refused for a different reason: a colour that is not a number, a location
        // and an options value out of range, and a font name of 600 characters.
        writeBytes(m_context.settingsFile,
                   "[Settings]\r\nColor=abc\r\nLocation=7\r\nOptions=5\r\nFont=" +
                       QByteArray(600, 'F') + "\r\n");
        m_settings->LoadSettings();
        QCOMPARE(m_settings->color(), quint32(0x0000ff));
        QCOMPARE(m_settings->location(), -1);
        QCOMPARE(m_settings->displayKind(), MessageKind::Emphasis);
        // The 600-character name comes back cut to 499 characters instead of replaced.
        QCOMPARE(m_settings->fontName(), QString(499, u'F'));
        // They stay in the file until the next save writes what the panel holds.
        QVERIFY(readBytes(m_context.settingsFile).contains("\r\nColor=abc\r\n"));
        m_settings->SaveSettings();
        const QByteArray bytes = readBytes(m_context.settingsFile);
        QVERIFY(bytes.contains("\r\nColor=255\r\n"));
        QVERIFY(bytes.contains("\r\nLocation=-1\r\n"));
        // After the save, each refused value is replaced by the default the panel holds: 255, -1
        // and 0.
        QVERIFY(bytes.contains("\r\nOptions=0\r\n"));
    }

    void boxesAndUpDowns()
    {
        auto *box = child<QLineEdit>("txtInvertal");
        auto *upDown = child<UpDown>("UpInvertal");
        QSignalSpy intervalChanged(m_settings.get(), &CurrentSettings::intervalChanged);

        // Typed letters are kept and saved as typed; the up-down keeps its value.
        box->clear();
        // Each keystroke counts as a separate change and each one is saved, which gives at least
        // three interval signals for "a", "ab" and "abc". clear() may add one more, hence the
        // at-least check.
        QTest::keyClicks(box, QStringLiteral("abc"));
        QCOMPARE(upDown->value(), 60);
        QVERIFY(readBytes(m_context.settingsFile).contains("\r\nInvertal=abc\r\n"));
        QVERIFY(intervalChanged.size() >= 3);

        // An arrow writes the up-down's value plus one over the letters.
        upDown->stepUp();
        // The arrow steps from the up-down's own 60, not from the letters in the box, and
        // overwrites them with 61.
        QCOMPARE(box->text(), QStringLiteral("61"));
        QVERIFY(readBytes(m_context.settingsFile).contains("\r\nInvertal=61\r\n"));

        // 7.6 pasted over the show time: the up-down rounds to 8 and rewrites the box.
        auto *showTime = child<QLineEdit>("txtShowTime");
        showTime->selectAll();
        showTime->insert(QStringLiteral("7.6"));
        // 7.6 rounds to 8, which differs from the up-down's value, so the up-down moves and the
        // box is rewritten as "8".
        QCOMPARE(child<UpDown>("UpShowTime")->value(), 8);
        QCOMPARE(showTime->text(), QStringLiteral("8"));
        QVERIFY(readBytes(m_context.settingsFile).contains("ShowTime=8\r\n"));

        // Outside the range: the up-down keeps its value, the box its text.
        showTime->setText(QStringLiteral("500"));
        // 500 lies outside the show-time range, so only the text changes.
        QCOMPARE(child<UpDown>("UpShowTime")->value(), 8);
        QCOMPARE(showTime->text(), QStringLiteral("500"));
        // The arrows stop at the ends of the range.
        auto *size = child<UpDown>("UpFontSize");
        size->setValue(100);
        size->stepUp();
        // 100 is the top of the font-size range, so stepUp leaves it there.
        QCOMPARE(size->value(), 100);
        QCOMPARE(child<QLineEdit>("txtFontSize")->text(), QStringLiteral("100"));
    }

    // A number is kept as typed; one that reads as a whole number in range other than the
    // up-down's moves the up-down and is written as that number.
    void numbersFollowTheirUpDowns_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // Each row gives what is typed into the interval, the text expected to be kept, and the
        // value the up-down ends on, starting from its initial 60.
        QTest::newRow("a whole number") << "45"
                                        << "45" << 45;
        QTest::newRow("rounded") << "7.6"
                                 << "8" << 8;
        // 60.4 rounds to 60, which the up-down already holds, so nothing moves and the typed text
        // stays as it is.
        QTest::newRow("the up-down's own, not rounded") << "60.4"
                                                        << "60.4" << 60;
        QTest::newRow("letters") << "abc"
                                 << "abc" << 60;
        QTest::newRow("out of range") << "1001"
                                      << "1001" << 60;
        QTest::newRow("empty") << ""
                               << "" << 60;
    }

    void numbersFollowTheirUpDowns()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, value);
        QSignalSpy changed(m_settings.get(), &CurrentSettings::intervalChanged);
        m_settings->setIntervalText(typed);
        QCOMPARE(m_settings->intervalText(), text);
        QCOMPARE(m_settings->interval().value, value);
        QCOMPARE(child<QLineEdit>("txtInvertal")->text(), text);
        QCOMPARE(child<UpDown>("UpInvertal")->value(), value);
        // Exactly one signal per setIntervalText, even when the up-down moves and the box is
        // rewritten.
        QCOMPARE(changed.size(), 1);
        // Loaded at the next start, the saved text comes back the same.
        CurrentSettings next(m_context.settingsFile);
        next.LoadSettings();
        QCOMPARE(next.intervalText(), text);
        QCOMPARE(next.interval().value, value);
    }

    // A setting set to what it is already writes nothing and says nothing.
    void sameValuesChangeNothing()
    {
        QSignalSpy changed(m_settings.get(), &CurrentSettings::changed);
        // Every call repeats the initial value: 60, Tahoma at 17, colour 0x0000ff, location -1,
        // the Emphasis kind, and default When and Show settings.
        m_settings->setIntervalText(QStringLiteral("60"));
        m_settings->setLetters(QStringLiteral("Tahoma"), QStringLiteral("17"));
        m_settings->setColor(0x0000ff);
        m_settings->setLocation(-1);
        m_settings->chooseDisplayKind(MessageKind::Emphasis);
        m_settings->setWhenSettings(WhenSettings());
        m_settings->setShowSettings(ShowSettings());
        QCOMPARE(changed.size(), 0);
        // With nothing changed, not even the file is created.
        QVERIFY(!QFile::exists(m_context.settingsFile));
    }

    void pastedLineBreaksBecomeSpaces()
    {
        auto *box = child<QLineEdit>("txtShowTime");
        // Mixes all three line endings: CR/LF, LF alone and CR alone.
        box->setText(QStringLiteral("5\r\n[Evil]\r\nColor=0\n[Settings]\rOptions=7"));
        // Each line ending becomes one space, with a CR/LF pair counted as one. For example,
        // "\n[Settings]\rOptions=7" becomes " [Settings] Options=7".
        QCOMPARE(box->text(), QStringLiteral("5 [Evil] Color=0 [Settings] Options=7"));
        QCOMPARE(m_settings->showTimeText(), box->text());
        const QByteArray bytes = readBytes(m_context.settingsFile);
        QVERIFY(bytes.contains("\r\nShowTime=5 [Evil] Color=0 [Settings] Options=7\r\n"));
        QVERIFY(!bytes.contains("[Evil]\r\n"));
        // Options in the file keeps its real value 0. The pasted "Options=7" exists only inside
        // the ShowTime line.
        QVERIFY(bytes.contains("\r\nOptions=0\r\n"));
    }

    void locationIsSavedWhenChosen()
    {
        // Index 3 is saved as Location=3 the moment it is chosen, with no separate save step.
        child<QComboBox>("cmbLocation")->setCurrentIndex(3);
        QVERIFY(readBytes(m_context.settingsFile).contains("\r\nLocation=3\r\n"));
    }

    void dialogs()
    {
        // Cancelled: nothing changes, nothing is written.
        QTest::mouseClick(child<QLabel>("lblColor"), Qt::LeftButton);
        QTest::mouseClick(child<QLabel>("lblFont"), Qt::LeftButton);
        QCOMPARE(m_prompter.colorDialogs, 1);
        QCOMPARE(m_prompter.fontDialogs, 1);
        // The font dialog opens on the current name and size, Tahoma at 17.
        QCOMPARE(m_prompter.lastFontFamily, QStringLiteral("Tahoma"));
        QCOMPARE(m_prompter.lastFontSize, 17.0);
        QVERIFY(!QFile::exists(m_context.settingsFile));

        m_prompter.colors.append(quint32(0x123456));
        QTest::mouseClick(child<QLabel>("lblColor"), Qt::LeftButton);
        QCOMPARE(m_settings->color(), quint32(0x123456));
        // 0x123456 is saved in decimal: 0x12 × 65536 + 0x34 × 256 + 0x56 = 1179648 + 13312 + 86 =
        // 1193046.
        QVERIFY(readBytes(m_context.settingsFile).contains("\r\nColor=1193046\r\n"));

        // Bold is not taken over: only the name and the size are.
        m_prompter.fonts.append(Prompter::FontChoice{QStringLiteral("Arial"), 14, true, false});
        QTest::mouseClick(child<QLabel>("lblFont"), Qt::LeftButton);
        QCOMPARE(m_settings->fontName(), QStringLiteral("Arial"));
        QCOMPARE(m_settings->fontSizeText(), QStringLiteral("14"));
        QCOMPARE(child<UpDown>("UpFontSize")->value(), 14);
        const QByteArray bytes = readBytes(m_context.settingsFile);
        // The name and size are written on adjacent lines in key order.
        QVERIFY(bytes.contains("\r\nFont=Arial\r\nFontSize=14\r\n"));
    }

    void controlsAndCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        // Each row names a widget by its object name and gives its expected geometry in pixels and
        // its "text" property.
        QTest::newRow("option 0") << "OptionShowText(0)"
                                  << "Display emphasis messages" << QRect(32, 24, 209, 17);
        QTest::newRow("option 2") << "OptionShowText(2)"
                                  << "Display instructive message" << QRect(32, 72, 209, 17);
        QTest::newRow("location") << "lblCaption(6)"
                                  << "Location Messages:" << QRect(304, 24, 105, 17);
        QTest::newRow("interval") << "lblCaption(2)"
                                  << "Display messages every" << QRect(32, 112, 129, 17);
        QTest::newRow("show time") << "lblCaption(4)"
                                   << "Display messages for" << QRect(32, 136, 121, 17);
        QTest::newRow("start-up") << "CheckStartUp"
                                  << "launch \"Sunveil\" on startup" << QRect(304, 112, 257, 17);
        QTest::newRow("size box") << "txtFontSize"
                                  << "17" << QRect(520, 72, 33, 19);
    }

    void controlsAndCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        // Looked up by name as any QWidget so that one row can cover labels, radio buttons, check
        // boxes and line edits alike.
        auto *widget = m_panel->findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(widget->geometry(), place);
        // Reading the generic "text" property works for every widget kind listed in the data.
        QCOMPARE(widget->property("text").toString(), text);
    }

    // When messages may show: read with the rest, malformed values as their defaults, a pause
    // that ran out as none; nothing written while loading, every key at the next save.
    void whenSettingsLoadAndSave()
    {
        // The past pause, "7:00" without a leading zero, "12345x" and "lots" each test one
        // fallback: no pause, 07:00, every day, and 0 minutes.
        const QByteArray file =
            "[Settings]\r\nShowTime=10\r\nInvertal=60\r\nColor=255\r\nFont=Tahoma\r\n"
            "FontSize=17\r\nLocation=-1\r\nAutoStart=0\r\nOptions=0\r\n"
            "PauseUntil=2001-01-01T10:00:00\r\nQuietFrom=22:00\r\nQuietTo=7:00\r\n"
            "ShowDays=12345x\r\nHoldBackFullScreen=Off\r\nHoldBackIdleMinutes=lots\r\n";
        writeBytes(m_context.settingsFile, file);
        QSignalSpy changed(m_settings.get(), &CurrentSettings::whenChanged);
        m_settings->LoadSettings();
        const WhenSettings when = m_settings->whenSettings();
        // A pause that has already run out loads as an invalid date and time, meaning no pause.
        QVERIFY(!when.pauseUntil.isValid());
        QCOMPARE(when.quietFrom, QTime(22, 0));
        QCOMPARE(when.quietTo, QTime(7, 0));
        QCOMPARE(when.showDays, WhenSettings::EveryDay);
        QVERIFY(!when.holdBackFullScreen);
        QCOMPARE(when.holdBackIdleMinutes, 0);
        // Loading leaves even the malformed values untouched on disk.
        QCOMPARE(readBytes(m_context.settingsFile), file);

        WhenSettings paused = when;
        // A pause in the future, which is kept and written.
        paused.pauseUntil = QDateTime(QDate(2031, 5, 6), QTime(14, 30));
        m_settings->setWhenSettings(paused);
        QCOMPARE(changed.size(), 1);
        // Keys already present are rewritten in place, and the show keys are appended after them.
        // QuietTo is written as "07:00". Every day and 0 idle minutes are written as empty values.
        QCOMPARE(readBytes(m_context.settingsFile),
                 QByteArray("[Settings]\r\nShowTime=10\r\nInvertal=60\r\nColor=255\r\n"
                            "Font=Tahoma\r\nFontSize=17\r\nLocation=-1\r\nAutoStart=0\r\n"
                            "Options=0\r\nPauseUntil=2031-05-06T14:30:00\r\nQuietFrom=22:00\r\n"
                            "QuietTo=07:00\r\nShowDays=\r\nHoldBackFullScreen=Off\r\n"
                            "HoldBackIdleMinutes=\r\nOutline=0\r\nOutlineColor=0\r\nShadow=0\r\n"
                            "ShadowColor=0\r\nFadeMs=0\r\nScreen=Primary\r\nOrder=InOrder\r\n"
                            "Announce=Off\r\n"));
        m_settings->setWhenSettings(paused); // the same again: nothing to do
        QCOMPARE(changed.size(), 1);

        // A second panel, as at the next start, reads the pause back.
        CurrentSettings next(m_context.settingsFile);
        next.LoadSettings();
        QCOMPARE(next.whenSettings(), paused);
    }

    // The button fits into the free part of the start-up box's group: inside its outline, clear
    // of every control that was there before.
    // The groups' outlines: one light-grey pixel round, nothing inside, as wide on a screen of
    // twice the pixels.
    void outlinesAreOneGreyLine_data()
    {
        // The device pixel ratio the outline is rendered at.
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("normal screen") << qreal(1);
        QTest::newRow("twice the pixels") << qreal(2);
    }

    void outlinesAreOneGreyLine()
    {
        QFETCH(qreal, ratio);
        QWidget *shape = child<QWidget>("Shape1(0)");
        QCOMPARE(shape->geometry(), twipsRect(240, 240, 4095, 1215));
        // At ratio 2, the image has twice the pixels in each direction but the same logical size,
        // so one logical pixel covers two image pixels.
        QImage image(shape->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        // DrawChildren alone leaves out the widget's own background, so anything not drawn as the
        // outline stays transparent.
        shape->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // At ratio 1 the band is one image pixel wide, at ratio 2 two, so the line is one logical
        // pixel wide in both cases.
        const int band = int(ratio);
        const QRgb grey = qRgb(192, 192, 192);
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        for (int i = 0; i < band; ++i) {
            QCOMPARE(image.pixel(i, image.height() / 2), grey);
            QCOMPARE(image.pixel(right - i, image.height() / 2), grey);
            QCOMPARE(image.pixel(image.width() / 2, i), grey);
            QCOMPARE(image.pixel(image.width() / 2, bottom - i), grey);
            // The corner checks that the line closes around the shape rather than drawing four
            // separate edges.
            QCOMPARE(image.pixel(i, i), grey);
        }
        // The pixel just inside the band and the centre are both fully transparent, so the outline
        // has no fill and no second line.
        QCOMPARE(qAlpha(image.pixel(band, image.height() / 2)), 0);
        QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 0);
    }

    void moreSettingsButtonFitsTheFreeSpace()
    {
        auto *button = child<TaviButton>("cmdMoreSettings");
        QCOMPARE(button->Caption(), QStringLiteral("More settings\u2026"));
        // The group the start-up box sits in, in twips. The button must lie fully inside it.
        const QRect group = twipsRect(4440, 1560, 4095, 855);
        QVERIFY(group.contains(button->geometry()));
        for (QWidget *other : m_panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // The widget whose geometry equals the group's is its outline and is expected to
            // contain the button. Hidden widgets cannot overlap visibly, so they are skipped too.
            if (other != button && other->geometry() != group && !other->isHidden())
                QVERIFY2(!other->geometry().intersects(button->geometry()),
                         qPrintable(other->objectName()));
        }
        QSignalSpy requested(m_panel.get(), &SettingsPanel::moreSettingsRequested);
        // Click is emitted directly, so only the panel's forwarding to moreSettingsRequested is
        // tested, not mouse handling.
        emit button->Click();
        QCOMPARE(requested.size(), 1);
    }

    // The dialog shows the settings in force and saves each change at once.
    void moreSettingsDialogSavesAtOnce()
    {
        m_settings->LoadSettings();
        MoreSettingsDialog dialog(*m_settings, m_prompter);
        auto *quiet = dialog.findChild<QCheckBox *>(QStringLiteral("chkQuietHours"));
        auto *from = dialog.findChild<QTimeEdit *>(QStringLiteral("timQuietFrom"));
        auto *fullScreen = dialog.findChild<QCheckBox *>(QStringLiteral("chkHoldBackFullScreen"));
        auto *idle = dialog.findChild<QCheckBox *>(QStringLiteral("chkHoldBackIdle"));
        auto *minutes = dialog.findChild<QSpinBox *>(QStringLiteral("spnHoldBackIdleMinutes"));
        QVERIFY(quiet && from && fullScreen && idle && minutes);
        // Defaults: no quiet hours, so the time fields are disabled; holding back for full screen
        // is on; holding back for idle is off.
        QVERIFY(!quiet->isChecked());
        QVERIFY(!from->isEnabled());
        QVERIFY(fullScreen->isChecked());
        QVERIFY(!idle->isChecked());

        // Ticking quiet hours with none set fills in 22:00 to 07:00.
        quiet->setChecked(true); // evening to morning at first
        QCOMPARE(m_settings->whenSettings().quietFrom, QTime(22, 0));
        QCOMPARE(m_settings->whenSettings().quietTo, QTime(7, 0));
        from->setTime(QTime(21, 30));
        idle->setChecked(true);
        minutes->setValue(15);
        fullScreen->setChecked(false);
        for (int day : {6, 7})
            dialog.findChild<QCheckBox *>(QStringLiteral("chkShowDay(%1)").arg(day))
                ->setChecked(false);
        const QByteArray bytes = readBytes(m_context.settingsFile);
        // Each control change lands in the file without any explicit save. With Saturday and
        // Sunday (days 6 and 7) cleared, ShowDays reads 12345.
        QVERIFY(bytes.contains("\r\nQuietFrom=21:30\r\nQuietTo=07:00\r\nShowDays=12345\r\n"
                               "HoldBackFullScreen=Off\r\nHoldBackIdleMinutes=15\r\n"));

        // The last day cannot be taken away: messages show on one day at least.
        for (int day = 1; day <= 5; ++day)
            dialog.findChild<QCheckBox *>(QStringLiteral("chkShowDay(%1)").arg(day))
                ->setChecked(false);
        // Day n is bit n − 1. Day 5 alone is 1 << 4 = 0x10.
        QCOMPARE(m_settings->whenSettings().showDays, quint8(0x10));
        // The dialog restores the tick on the refused box, so the box matches the stored days.
        QVERIFY(dialog.findChild<QCheckBox *>(QStringLiteral("chkShowDay(5)"))->isChecked());

        // A change made elsewhere (a pause from the notification icon) shows in the dialog too.
        WhenSettings none = m_settings->whenSettings();
        // A null start and end mean no quiet hours, so the dialog must untick the box.
        none.quietFrom = none.quietTo = QTime();
        m_settings->setWhenSettings(none);
        QVERIFY(!quiet->isChecked());
    }

    // How messages show: read with the rest, a value that cannot be read as its default; nothing
    // written while loading, every key at the next save, after all the others.
    void showSettingsLoadAndSave()
    {
        // Lacks ShadowColor, FadeMs and Announce, and holds an unreadable OutlineColor and a
        // lowercase Order.
        const QByteArray file =
            "[Settings]\r\nShowTime=10\r\nInvertal=60\r\nColor=255\r\nFont=Tahoma\r\n"
            "FontSize=17\r\nLocation=-1\r\nAutoStart=0\r\nOptions=0\r\nOutline=2\r\n"
            "OutlineColor=white\r\nShadow=3\r\nScreen=HDMI-1\r\nOrder=shuffled\r\n";
        writeBytes(m_context.settingsFile, file);
        QSignalSpy changed(m_settings.get(), &CurrentSettings::showChanged);
        m_settings->LoadSettings();
        ShowSettings show = m_settings->showSettings();
        QCOMPARE(show.outline, 2);
        // "white" is not a number, so the outline colour falls back to 0.
        QCOMPARE(show.outlineColor, quint32(0));
        QCOMPARE(show.shadow, 3);
        QCOMPARE(show.fadeMs, 0);
        // A name other than the fixed choices is kept as a named screen.
        QCOMPARE(show.screen, ShowSettings::Screen::Named);
        QCOMPARE(show.screenName, QStringLiteral("HDMI-1"));
        QCOMPARE(show.order, ShowSettings::Order::Shuffled);
        QCOMPARE(readBytes(m_context.settingsFile), file);
        QCOMPARE(changed.size(), 0);

        show.fadeMs = 400;
        m_settings->setShowSettings(show);
        QCOMPARE(changed.size(), 1);
        // Keys already in the file are rewritten where they stand, with OutlineColor as 0 and
        // Order as Shuffled. Missing keys are appended in key order, the when keys first and then
        // ShadowColor, FadeMs and Announce.
        QCOMPARE(
            readBytes(m_context.settingsFile),
            QByteArray("[Settings]\r\nShowTime=10\r\nInvertal=60\r\nColor=255\r\n"
                       "Font=Tahoma\r\nFontSize=17\r\nLocation=-1\r\nAutoStart=0\r\n"
                       "Options=0\r\nOutline=2\r\nOutlineColor=0\r\nShadow=3\r\n"
                       "Screen=HDMI-1\r\nOrder=Shuffled\r\nPauseUntil=\r\nQuietFrom=\r\n"
                       "QuietTo=\r\nShowDays=\r\nHoldBackFullScreen=On\r\n"
                       "HoldBackIdleMinutes=\r\nShadowColor=0\r\nFadeMs=400\r\nAnnounce=Off\r\n"));
        m_settings->setShowSettings(show); // the same again: nothing to do
        QCOMPARE(changed.size(), 1);

        CurrentSettings next(m_context.settingsFile);
        next.LoadSettings();
        // The next start reads back the same ShowSettings, including the screen's name.
        QCOMPARE(next.showSettings(), show);
    }

    // The "How it shows" page: each change saved at once, the colours through the colour dialog,
    // the preview following the settings and the panel's letters.
    void howItShowsPageSavesAtOnce()
    {
        m_settings->LoadSettings();
        MoreSettingsDialog dialog(*m_settings, m_prompter);
        // The second page, index 1, holds the display controls.
        QCOMPARE(dialog.pages().tabText(1), QStringLiteral("How it shows"));
        auto *outline = dialog.findChild<QSpinBox *>(QStringLiteral("spnOutline"));
        auto *shadow = dialog.findChild<QSpinBox *>(QStringLiteral("spnShadow"));
        auto *fade = dialog.findChild<QSpinBox *>(QStringLiteral("spnFadeMs"));
        auto *screen = dialog.findChild<QComboBox *>(QStringLiteral("cmbScreen"));
        auto *order = dialog.findChild<QComboBox *>(QStringLiteral("cmbOrder"));
        auto *outlineColor = dialog.findChild<QLabel *>(QStringLiteral("lblOutlineColor"));
        auto *preview = dialog.findChild<LetterPreview *>(QStringLiteral("picPreview"));
        QVERIFY(outline && shadow && fade && screen && order && outlineColor && preview);
        // Off at first: today's look, on the primary screen, in order.
        QCOMPARE(outline->value(), 0);
        // At 0, the outline spin box shows "None" instead of a number.
        QCOMPARE(outline->text(), QStringLiteral("None"));
        QCOMPARE(shadow->value(), 0);
        QCOMPARE(fade->value(), 0);
        QCOMPARE(screen->currentData().toString(), QStringLiteral("Primary"));
        QCOMPARE(order->currentIndex(), 0);
        QCOMPARE(preview->look().outline, 0);
        // The stored 0x0000ff shows as red because the low byte is red.
        QCOMPARE(preview->look().colors.letters, QColor(255, 0, 0));

        outline->setValue(3);
        shadow->setValue(2);
        fade->setValue(300);
        screen->setCurrentIndex(screen->findData(QStringLiteral("All")));
        order->setCurrentIndex(1);
        // The next colour dialog answers 0x00ffff, which is saved as 65535.
        m_prompter.colors = {quint32(0x00ffff)};
        QTest::mouseClick(outlineColor, Qt::LeftButton);
        // Every control change above has already been saved. The show keys end the file in key
        // order.
        QVERIFY(readBytes(m_context.settingsFile)
                    .endsWith("\r\nOutline=3\r\nOutlineColor=65535\r\nShadow=2\r\n"
                              "ShadowColor=0\r\nFadeMs=300\r\nScreen=All\r\nOrder=Shuffled\r\n"
                              "Announce=Off\r\n"));
        // Messages told to screen readers: off at first, saved at once when ticked.
        auto *announce = dialog.findChild<QCheckBox *>(QStringLiteral("chkAnnounce"));
        QVERIFY(announce && !announce->isChecked());
        announce->click();
        QVERIFY(readBytes(m_context.settingsFile).endsWith("\r\nAnnounce=On\r\n"));
        QVERIFY(m_settings->showSettings().announce);
        // Clicked again to turn it back off before the preview checks.
        announce->click();
        QCOMPARE(preview->look().outline, 3);
        QCOMPARE(preview->look().shadow, 2);
        // 0x00ffff read with red in the low byte gives red 255, green 255, blue 0.
        QCOMPARE(preview->look().colors.outline, QColor(255, 255, 0));

        // A cancelled colour dialog changes nothing.
        const QByteArray saved = readBytes(m_context.settingsFile);
        // A nullopt reply stands for a cancelled dialog.
        m_prompter.colors = {std::nullopt};
        QTest::mouseClick(dialog.findChild<QLabel *>(QStringLiteral("lblShadowColor")),
                          Qt::LeftButton);
        QCOMPARE(readBytes(m_context.settingsFile), saved);

        // A screen by name, absent now, stays offered until another is chosen.
        ShowSettings named = m_settings->showSettings();
        named.screen = ShowSettings::Screen::Named;
        named.screenName = QStringLiteral("HDMI-7");
        // Set through the settings, not the dialog, so the combo must follow a change made
        // elsewhere.
        m_settings->setShowSettings(named);
        QCOMPARE(screen->currentData().toString(), QStringLiteral("HDMI-7"));
        QVERIFY(screen->currentText().contains(QStringLiteral("not connected")));
        // The primary screen is still offered by its own name, at index 3 or later.
        QVERIFY(screen->findData(QGuiApplication::primaryScreen()->name()) >= 3);

        // The letters' colour set in the panel shows in the preview at once.
        m_prompter.colors = {quint32(0xff0000)};
        QTest::mouseClick(child<QLabel>("lblColor"), Qt::LeftButton);
        // 0xff0000 has its high byte set, which is blue: the preview follows the panel's colour at
        // once.
        QCOMPARE(preview->look().colors.letters, QColor(0, 0, 255));
    }

private:
    template<typename T>
    T *child(const char *name) const
    {
        // Looked up by object name among the panel's descendants.
        T *widget = m_panel->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }

    // Held in a unique_ptr so that init can make a new folder and cleanup can delete it after the
    // panel and settings are gone.
    std::unique_ptr<QTemporaryDir> m_dir;
    // A fresh prompter is assigned in init, which clears queued replies and dialog counts from
    // earlier tests.
    RecordingPrompter m_prompter;
    AppContext m_context;
    std::unique_ptr<CurrentSettings> m_settings;
    std::unique_ptr<SettingsPanel> m_panel;
};

// A full application, since the panel and dialog are widgets and are rendered.
QTEST_MAIN(TestSettingsPanel)
#include "tst_settingspanel.moc"
