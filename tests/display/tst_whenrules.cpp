/*
 * Tests the rules that decide when messages may be shown. It covers parsing pause lengths and
 * working out when a pause ends, quiet hours with their allowed weekdays, and the combined verdict
 * that a WhenRules gives against a FakeDesktop. It also covers the next clock change, the status
 * line and tooltip texts, and the round trip of the settings file values through WhenSettings. The
 * verdict rows check both the reason and the end time. They also record whether the desktop was
 * queried, which shows that the pause and quiet checks on the clock come before any desktop check.
 */
#include "display/cyclestatus.h"
#include "display/pauseplan.h"
#include "display/quiethours.h"
#include "display/whenrules.h"
#include "fakedesktop.h"
#include "settings/settingsfile.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Reason = ShowVerdict::Reason;

namespace {

// 2026-03-02 is a Monday. Times are UTC, so that no test depends on the machine's time zone.
QDateTime at(int day, const char *time)
{
    // Day 1 is the Monday, day 6 is Saturday and day 8 is the following Monday, so rows can name
    // weekdays by number.
    return QDateTime(QDate(2026, 3, 2).addDays(day - 1), QTime::fromString(QLatin1String(time)),
                     Qt::UTC);
}

// Builds settings with a quiet span and allowed days. If readDays returns zero, showDays keeps its
// default, which the rows without a day list rely on. The rows show that digit 1 is Monday and
// digit 7 is Sunday.
WhenSettings quiet(const char *from, const char *to, const char *days = "")
{
    WhenSettings when;
    when.quietFrom = WhenSettings::readTime(QLatin1String(from));
    when.quietTo = WhenSettings::readTime(QLatin1String(to));
    if (const quint8 read = WhenSettings::readDays(QLatin1String(days)))
        when.showDays = read;
    return when;
}

} // namespace

class TestWhenRules final : public QObject
{
    Q_OBJECT

private slots:
    // The valid rows show hours, minutes and seconds in that order, case and surrounding spaces
    // ignored, and the word tomorrow. The total must be above zero and at most 168 hours, so 169h
    // is rejected.
    void pauseLengths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("tomorrow");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("90s") << "90s" << true << false << qint64(90);
        QTest::newRow("30m") << "30m" << true << false << qint64(1800);
        QTest::newRow("1h") << "1h" << true << false << qint64(3600);
        // 2 × 3600 + 30 × 60 = 9000 seconds.
        QTest::newRow("2h30m") << "2h30m" << true << false << qint64(9000);
        QTest::newRow("1h0m5s") << "1h0m5s" << true << false << qint64(3605);
        QTest::newRow("capitals, spaces") << " 2H " << true << false << qint64(7200);
        QTest::newRow("tomorrow") << "tomorrow" << true << true << qint64(0);
        QTest::newRow("a week") << "168h" << true << false << qint64(168 * 3600);
        QTest::newRow("empty") << "" << false << false << qint64(0);
        QTest::newRow("no unit") << "30" << false << false << qint64(0);
        QTest::newRow("unknown unit") << "30x" << false << false << qint64(0);
        QTest::newRow("unit alone") << "m" << false << false << qint64(0);
        QTest::newRow("out of order") << "30m1h" << false << false << qint64(0);
        QTest::newRow("negative") << "-5m" << false << false << qint64(0);
        QTest::newRow("fraction") << "1.5h" << false << false << qint64(0);
        QTest::newRow("nothing long") << "0m" << false << false << qint64(0);
        QTest::newRow("over a week") << "169h" << false << false << qint64(0);
    }

    void pauseLengths()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(bool, tomorrow);
        QFETCH(qint64, seconds);
        QString why;
        const std::optional<PauseLength> length = PauseLength::parse(text, &why);
        QCOMPARE(length.has_value(), valid);
        // The reason text is filled exactly when parsing fails.
        QCOMPARE(why.isEmpty(), valid);
        if (valid)
            QCOMPARE(*length, (PauseLength{tomorrow, seconds}));
    }

    void pauseEnds_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("end");
        QTest::newRow("within the day") << "1h" << at(1, "14:00") << at(1, "15:00");
        QTest::newRow("across midnight") << "2h" << at(1, "23:00") << at(2, "01:00");
        // Tomorrow always ends at the next midnight. That is one second away at 23:59:59, and a
        // whole day away when started at midnight itself.
        QTest::newRow("tomorrow") << "tomorrow" << at(1, "09:15") << at(2, "00:00");
        QTest::newRow("tomorrow, just before midnight")
            << "tomorrow" << at(1, "23:59:59") << at(2, "00:00");
        QTest::newRow("tomorrow, at midnight") << "tomorrow" << at(7, "00:00") << at(8, "00:00");
    }

    void pauseEnds()
    {
        QFETCH(QString, length);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, end);
        const QDateTime until = PausePlan::endOf(*PauseLength::parse(length), now);
        QCOMPARE(until, end);
        // A pause holds from now up to, but not including, its end. A default PausePlan never
        // holds.
        QVERIFY(PausePlan(until).isPaused(now));
        QVERIFY(PausePlan(until).isPaused(end.addSecs(-1)));
        QVERIFY(!PausePlan(until).isPaused(end));
        QVERIFY(!PausePlan().isPaused(now));
    }

    void quietHours_data()
    {
        QTest::addColumn<WhenSettings>("when");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("nextShow"); // now when not quiet
        QTest::addColumn<QDateTime>("nextChange");

        // A null QDateTime in these columns stands for an empty optional. With no quiet hours
        // there is never a next change.
        QTest::newRow("none") << WhenSettings() << at(1, "03:00") << at(1, "03:00") << QDateTime();
        QTest::newRow("equal ends are none")
            << quiet("22:00", "22:00") << at(1, "22:00") << at(1, "22:00") << QDateTime();
        QTest::newRow("before the evening")
            << quiet("22:00", "07:00") << at(1, "21:59") << at(1, "21:59") << at(1, "22:00");
        QTest::newRow("evening, across midnight")
            << quiet("22:00", "07:00") << at(1, "23:30") << at(2, "07:00") << at(2, "07:00");
        QTest::newRow("after midnight")
            << quiet("22:00", "07:00") << at(2, "06:59") << at(2, "07:00") << at(2, "07:00");
        // The quiet span is half-open, so 07:00 itself shows. The next change is 22:00 the same
        // day.
        QTest::newRow("the end itself shows")
            << quiet("22:00", "07:00") << at(2, "07:00") << at(2, "07:00") << at(2, "22:00");
        QTest::newRow("within a day")
            << quiet("12:00", "13:30") << at(3, "12:00") << at(3, "13:30") << at(3, "13:30");
        // Days 12345 are Monday to Friday. Saturday at 10:00 stays quiet until Monday at midnight.
        QTest::newRow("weekend") << quiet("", "", "12345") << at(6, "10:00") << at(8, "00:00")
                                 << at(8, "00:00");
        QTest::newRow("friday, before the weekend")
            << quiet("", "", "12345") << at(5, "18:00") << at(5, "18:00") << at(6, "00:00");
        // The Friday night quiet hours run into the weekend, and Monday's own quiet hours last
        // until 07:00, so showing resumes Monday at 07:00 rather than at midnight.
        QTest::newRow("friday night into the weekend")
            << quiet("22:00", "07:00", "12345") << at(5, "23:00") << at(8, "07:00")
            << at(8, "07:00");
        // Even when only Monday is allowed, quiet hours that start on Sunday night still end at
        // 07:00 on Monday.
        QTest::newRow("sunday night, monday shows after the quiet hours")
            << quiet("22:00", "07:00", "1") << at(7, "23:00") << at(8, "07:00") << at(8, "07:00");
        // With only Wednesday allowed, Thursday at midnight waits six days, until the next
        // Wednesday at midnight.
        QTest::newRow("one day a week")
            << quiet("", "", "3") << at(4, "00:00") << at(10, "00:00") << at(10, "00:00");
    }

    void quietHours()
    {
        QFETCH(WhenSettings, when);
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, nextShow);
        QFETCH(QDateTime, nextChange);
        const QuietHours hours(when);
        // The table encodes quiet as a next show time different from now.
        QCOMPARE(hours.isQuiet(now), nextShow != now);
        QCOMPARE(hours.nextShowTime(now).value_or(QDateTime()), nextShow);
        QCOMPARE(hours.nextChange(now).value_or(QDateTime()), nextChange);
    }

    void verdicts_data()
    {
        QTest::addColumn<WhenSettings>("when");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<qint64>("idleMs"); // -1: the desktop does not say
        QTest::addColumn<int>("reason");
        QTest::addColumn<QDateTime>("until");
        QTest::addColumn<bool>("desktopAsked");

        // The settings variants below each change one field from the defaults.
        WhenSettings paused;
        paused.pauseUntil = at(1, "14:30");
        WhenSettings pausedIntoQuiet = quiet("22:00", "07:00");
        pausedIntoQuiet.pauseUntil = at(1, "23:00");
        WhenSettings noFullScreen;
        noFullScreen.holdBackFullScreen = false;
        WhenSettings away;
        away.holdBackIdleMinutes = 10;
        const qint64 minute = 60 * 1000;
        const QDateTime none;

        QTest::newRow("nothing holds") << WhenSettings() << at(1, "14:00") << false << false
                                       << qint64(-1) << int(Reason::Show) << none << true;
        QTest::newRow("paused") << paused << at(1, "14:00") << false << false << qint64(-1)
                                << int(Reason::Paused) << at(1, "14:30") << false;
        QTest::newRow("pause over") << paused << at(1, "14:30") << false << false << qint64(-1)
                                    << int(Reason::Show) << none << true;
        QTest::newRow("pause ending inside quiet hours, before")
            << pausedIntoQuiet << at(1, "22:30") << false << false << qint64(-1)
            << int(Reason::Paused) << at(1, "23:00") << false;
        // Once the pause ends at 23:00, the quiet hours already in force take over until 07:00,
        // and the desktop still is not asked.
        QTest::newRow("pause ending inside quiet hours, after")
            << pausedIntoQuiet << at(1, "23:00") << false << false << qint64(-1)
            << int(Reason::Quiet) << at(2, "07:00") << false;
        QTest::newRow("full-screen while paused")
            << paused << at(1, "14:00") << true << false << qint64(-1) << int(Reason::Paused)
            << at(1, "14:30") << false;
        // When the pause has just ended, a full-screen window that is still open holds messages
        // back.
        QTest::newRow("full-screen still on when the pause ends")
            << paused << at(1, "14:30") << true << false << qint64(-1) << int(Reason::FullScreen)
            << none << true;
        QTest::newRow("full-screen, held back by default")
            << WhenSettings() << at(1, "14:00") << true << false << qint64(-1)
            << int(Reason::FullScreen) << none << true;
        // With the full-screen check off and idle hold-back off by default, nothing needs the
        // desktop, so it is not asked.
        QTest::newRow("full-screen, not held back")
            << noFullScreen << at(1, "14:00") << true << false << qint64(-1) << int(Reason::Show)
            << none << false;
        // By default, idle time and a locked screen never hold messages back.
        QTest::newRow("idle, never by default") << WhenSettings() << at(1, "14:00") << false << true
                                                << 60 * minute << int(Reason::Show) << none << true;
        // Exactly ten minutes of idle time counts as away, and one millisecond less does not.
        QTest::newRow("idle longer than the minutes")
            << away << at(1, "14:00") << false << false << 10 * minute << int(Reason::Away) << none
            << true;
        QTest::newRow("idle shorter") << away << at(1, "14:00") << false << false << 10 * minute - 1
                                      << int(Reason::Show) << none << true;
        // A locked screen counts as away even with no idle time.
        QTest::newRow("locked") << away << at(1, "14:00") << false << true << qint64(0)
                                << int(Reason::Away) << none << true;
        // Idle time the desktop cannot report does not hold messages back.
        QTest::newRow("idle unknown") << away << at(1, "14:00") << false << false << qint64(-1)
                                      << int(Reason::Show) << none << true;
    }

    void verdicts()
    {
        QFETCH(WhenSettings, when);
        QFETCH(QDateTime, now);
        QFETCH(bool, fullScreen);
        QFETCH(bool, locked);
        QFETCH(qint64, idleMs);
        QFETCH(int, reason);
        QFETCH(QDateTime, until);
        QFETCH(bool, desktopAsked);
        FakeDesktop desktop;
        desktop.fullScreen = fullScreen;
        desktop.locked = locked;
        // When a row gives no idle time, the fake desktop keeps its own idle value, which stands
        // for not known.
        if (idleMs >= 0)
            desktop.idle = idleMs;
        const ShowVerdict verdict = WhenRules(when).verdict(now, desktop);
        QCOMPARE(int(verdict.reason), reason);
        QCOMPARE(verdict.until, until);
        // The clock answers first: the desktop is not asked while it says no.
        QCOMPARE(desktop.asked > 0, desktopAsked);
    }

    // At 12:00 the next change is the start of quiet hours. With a pause until 23:00, the pause
    // end comes first, and at 23:00 the end of quiet hours follows. With no rules there is no
    // change, given as a null QDateTime.
    void clockChanges()
    {
        WhenSettings when = quiet("22:00", "07:00");
        QCOMPARE(WhenRules(when).nextClockChange(at(1, "12:00")), at(1, "22:00"));
        when.pauseUntil = at(1, "23:00");
        QCOMPARE(WhenRules(when).nextClockChange(at(1, "12:00")), at(1, "23:00"));
        QCOMPARE(WhenRules(when).nextClockChange(at(1, "23:00")), at(2, "07:00"));
        QCOMPARE(WhenRules(WhenSettings()).nextClockChange(at(1, "12:00")), QDateTime());
    }

    void statusTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QDateTime>("until");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("tooltip");
        using Kind = CycleStatus::Kind;
        QTest::newRow("stopped") << int(Kind::Stopped) << QDateTime() << "stopped"
                                 << "Sunveil";
        QTest::newRow("running") << int(Kind::Running) << QDateTime() << "running"
                                 << "Sunveil";
        QTest::newRow("paused") << int(Kind::Paused) << at(1, "14:30") << "paused until 14:30"
                                << "Sunveil \u2014 paused until 14:30";
        QTest::newRow("quiet") << int(Kind::Quiet) << at(2, "07:00") << "quiet until 07:00"
                               << "Sunveil \u2014 quiet hours until 07:00";
        // An end on the following day shows only its time, while one six days away adds its date.
        QTest::newRow("quiet for days")
            << int(Kind::Quiet) << at(8, "07:00") << "quiet until 2026-03-09 07:00"
            << "Sunveil \u2014 quiet hours until 2026-03-09 07:00";
        QTest::newRow("full-screen")
            << int(Kind::FullScreen) << QDateTime() << "held back: full-screen window"
            << "Sunveil \u2014 held back by a full-screen window";
        QTest::newRow("away") << int(Kind::Away) << QDateTime() << "held back: idle"
                              << "Sunveil \u2014 held back while you are away";
    }

    void statusTexts()
    {
        QFETCH(int, kind);
        QFETCH(QDateTime, until);
        QFETCH(QString, line);
        QFETCH(QString, tooltip);
        // Every row is rendered at noon on day 1.
        const CycleStatus status{CycleStatus::Kind(kind), until, 3};
        QCOMPARE(status.line(at(1, "12:00")), line);
        QCOMPARE(status.tooltip(at(1, "12:00")), tooltip);
    }

    void settingsTexts_data()
    {
        // The six values are, in order, pause end, quiet start, quiet end, days, full-screen
        // hold-back and idle minutes. Only the full-screen value has a non-empty default.
        QTest::addColumn<QStringList>("file");  // the six values as read
        QTest::addColumn<QStringList>("clean"); // as the next save writes them
        const QStringList defaults{u""_s, u""_s, u""_s, u""_s, u"On"_s, u""_s};
        QTest::newRow("missing") << QStringList{QString(), QString(), QString(),
                                                QString(), QString(), QString()}
                                 << defaults;
        QTest::newRow("all set")
            << QStringList{u"2026-03-02T14:30:00"_s,
                           u"22:00"_s,
                           u"07:00"_s,
                           u"12345"_s,
                           u"Off"_s,
                           u"15"_s}
            << QStringList{
                   u"2026-03-02T14:30:00"_s, u"22:00"_s, u"07:00"_s, u"12345"_s, u"Off"_s, u"15"_s};
        // Spaces are trimmed, seconds and leading zeros are added, the days are sorted and the
        // casing of Off is set.
        QTest::newRow("loosely written")
            << QStringList{u" 2026-03-02T14:30 "_s,
                           u"7:05"_s,
                           u" 23:59 "_s,
                           u"54321"_s,
                           u"off"_s,
                           u" 5 "_s}
            << QStringList{
                   u"2026-03-02T14:30:00"_s, u"07:05"_s, u"23:59"_s, u"12345"_s, u"Off"_s, u"5"_s};
        // Each malformed value falls back to its own default.
        QTest::newRow("malformed")
            << QStringList{u"soon"_s, u"25:00"_s, u"07:00"_s, u"1238"_s, u"Maybe"_s, u"-3"_s}
            << defaults;
        // A quiet span with only one end is dropped. Zero idle minutes are written as empty.
        QTest::newRow("one end only")
            << QStringList{u""_s, u"22:00"_s, u""_s, u""_s, u"On"_s, u"0"_s} << defaults;
        // All seven days are written like the default, and a repeated day makes the whole list
        // invalid.
        QTest::newRow("every day written out")
            << QStringList{u""_s, u""_s, u""_s, u"1234567"_s, u"On"_s, u""_s} << defaults;
        QTest::newRow("a day twice")
            << QStringList{u""_s, u""_s, u""_s, u"115"_s, u"On"_s, u""_s} << defaults;
        // The idle minutes may be at most 1440, one whole day.
        QTest::newRow("too many minutes")
            << QStringList{u""_s, u""_s, u""_s, u""_s, u"On"_s, u"1441"_s} << defaults;
        QTest::newRow("a whole day of minutes")
            << QStringList{u""_s, u""_s, u""_s, u""_s, u"On"_s, u"1440"_s}
            << QStringList{u""_s, u""_s, u""_s, u""_s, u"On"_s, u"1440"_s};
    }

    void settingsTexts()
    {
        QFETCH(QStringList, file);
        QFETCH(QStringList, clean);
        SettingsValues values;
        values.pauseUntil = file.at(0);
        values.quietFrom = file.at(1);
        values.quietTo = file.at(2);
        values.showDays = file.at(3);
        values.holdBackFullScreen = file.at(4);
        values.holdBackIdleMinutes = file.at(5);
        SettingsValues written;
        // Reading into WhenSettings and writing back is what a save would store, so the output
        // must be the cleaned form.
        WhenSettings::fromFile(values).toFile(written);
        QCOMPARE(
            (QStringList{written.pauseUntil, written.quietFrom, written.quietTo, written.showDays,
                         written.holdBackFullScreen, written.holdBackIdleMinutes}),
            clean);
    }
};

QTEST_GUILESS_MAIN(TestWhenRules)
#include "tst_whenrules.moc"
