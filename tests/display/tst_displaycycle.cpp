/*
 * Tests DisplayCycle, which reads the messages of the ticked categories of one kind from a
 * temporary documents folder, hands them one at a time to a MessageShower and waits the interval
 * between them. Each test writes category folders and a Checked.txt tick file, then drives the
 * cycle through start, stop, onMessageHidden, showNext, switchKind and the change notices,
 * watching the recording shower, the recording prompter and the cycle's state. init builds fresh
 * fakes and a new cycle before every test. attachWhen connects a fake wall clock and a fake
 * desktop, whose moveTo and setFullScreen act on the cycle before they return. QTRY_COMPARE waits
 * where the cycle goes on from the event loop.
 */
#include "diskkindsource.h"
#include "display/displaycycle.h"
#include "display/messageshower.h"
#include "fakedesktop.h"
#include "fakedisplaysettings.h"
#include "fixtures.h"
#include "recordingprompter.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using Fixtures::makeCategory;
using Fixtures::writeBytes;

namespace {

// Records what would be on the screen; the test decides when a message's time is over.
struct RecordingShower final : MessageShower
{
    // Every text given to showMessage, in order; removed counts removeMessage calls.
    QStringList shown;
    int removed = 0;
    void showMessage(const QString &message) override { shown.append(message); }
    void removeMessage() override { ++removed; }
};

} // namespace

class TestDisplayCycle final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A new temporary directory per test, so files written by one test never reach the next.
        m_dir = std::make_unique<QTemporaryDir>();
        m_prompter = RecordingPrompter();
        m_shower = RecordingShower();
        m_settings = FakeDisplaySettings();
        m_desktop.fullScreen = false;
        m_desktop.watching = DesktopState::Watch::Nothing;
        m_clock.alarmAt = QDateTime();
        m_context = Fixtures::context(m_prompter, m_dir->path());
        m_source = std::make_unique<DiskKindSource>(m_dir->path());
        // Built last because it refers to the context, source, settings and shower; those members
        // must stay alive while it exists.
        m_cycle = std::make_unique<DisplayCycle>(m_context, *m_source, m_settings, m_shower);
    }

    void cleanup()
    {
        // The cycle is reset before the directory it reads from is deleted.
        m_cycle.reset();
        m_dir.reset();
    }

    // Folders sort without regard to case, so gamma would come last, but it is not ticked and
    // never shows. The empty line in Alpha is skipped, giving A1, A2, B1; after B1 the queue is
    // built again from the files, so A1 and A2 follow.
    void showsTheQueueAndBuildsItAgain()
    {
        makeCategory(documents(), QStringLiteral("Subliminal"), QStringLiteral("Alpha"),
                     {QStringLiteral("A1"), QStringLiteral(""), QStringLiteral("A2")});
        makeCategory(documents(), QStringLiteral("Subliminal"), QStringLiteral("Beta"),
                     {QStringLiteral("B1")});
        makeCategory(documents(), QStringLiteral("Subliminal"), QStringLiteral("gamma"),
                     {QStringLiteral("G1")}); // not ticked
        tick(QStringLiteral("Subliminal"), "\r\nAlpha\r\nBeta\r\n");
        QSignalSpy running(m_cycle.get(), &DisplayCycle::runningChanged);

        m_cycle->start();
        QCOMPARE(m_shower.shown, QStringList{QStringLiteral("A1")});
        QCOMPARE(m_cycle->state(), DisplayCycle::State::Showing);
        // runningChanged fires once, with true, when the cycle starts.
        QCOMPARE(running.size(), 1);
        QCOMPARE(running.first().first().toBool(), true);

        for (const char *next : {"A2", "B1", "A1", "A2"}) {
            // Reporting the message gone moves the cycle to Waiting; with an interval of "0" the
            // next message shows from the event loop, hence QTRY_COMPARE.
            m_cycle->onMessageHidden();
            QCOMPARE(m_cycle->state(), DisplayCycle::State::Waiting);
            QTRY_COMPARE(m_shower.shown.last(), QString::fromLatin1(next));
        }
        QCOMPARE(m_shower.shown,
                 QStringList({QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("B1"),
                              QStringLiteral("A1"), QStringLiteral("A2")}));
        QVERIFY(m_prompter.messages.isEmpty());
    }

    // Only empty lines are dropped: a line of spaces and a repeated text each keep their place in
    // file order.
    void duplicatesAndSpacesTakeTheirTurn()
    {
        makeCategory(documents(), QStringLiteral("Subliminal"), QStringLiteral("a"),
                     {QStringLiteral("same"), QStringLiteral("   "), QStringLiteral("same")});
        makeCategory(documents(), QStringLiteral("Subliminal"), QStringLiteral("b"),
                     {QStringLiteral("same")});
        tick(QStringLiteral("Subliminal"), "\r\na\r\nb\r\n");
        m_cycle->start();
        // The queue leaves out the message on screen: it ends as a's two remaining lines and then
        // b's line.
        QCOMPARE(m_cycle->currentMessage(), QStringLiteral("same"));
        // The files after the first message's are read once it is on its way.
        QTRY_COMPARE(m_cycle->queue(), QStringList({QStringLiteral("   "), QStringLiteral("same"),
                                                    QStringLiteral("same")}));
    }

    // A file that can no longer be read when the rest of the queue is read ends the cycle as a
    // failed Start does: the message goes, the error is told.
    void aFileUnreadableAfterStartEndsTheCycle()
    {
        makeCategory(documents(), QStringLiteral("Subliminal"), QStringLiteral("A"),
                     {QStringLiteral("A1")});
        const QString b = makeCategory(documents(), QStringLiteral("Subliminal"),
                                       QStringLiteral("B"), {QStringLiteral("B1")});
        tick(QStringLiteral("Subliminal"), "\r\nA\r\nB\r\n");
        QSignalSpy running(m_cycle.get(), &DisplayCycle::runningChanged);
        m_cycle->start();
        QCOMPARE(m_shower.shown, QStringList{QStringLiteral("A1")});
        // Replacing B's text file with a directory makes it unreadable after A1 is already on the
        // screen.
        QVERIFY(QFile::remove(b + QStringLiteral("/text.txt")));
        QVERIFY(QDir().mkpath(b + QStringLiteral("/text.txt")));
        // The cycle stops by itself: the shown message is removed, runningChanged fires a second
        // time, and the error names the start handler.
        QTRY_COMPARE(m_cycle->state(), DisplayCycle::State::Idle);
        QCOMPARE(m_shower.removed, 1);
        QCOMPARE(running.size(), 2);
        QCOMPARE(m_prompter.texts(),
                 QStringList{QStringLiteral(
                     "Error 75 (Path/File access error) in procedure cmdStart_Click of "
                     "Form frmMain")});
    }

    void nothingTickedWarns_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("warning");
        // Each row gives a kind index and the warning for that kind; only the article and
        // adjective differ.
        QTest::newRow("emphasis") << 0 << "Please select an emphasis messages";
        QTest::newRow("successful") << 1 << "Please select a successful messages";
        QTest::newRow("instructive") << 2 << "Please select an instructive messages";
    }

    void nothingTickedWarns()
    {
        QFETCH(int, kind);
        QFETCH(QString, warning);
        // Ticks of another kind do not count.
        makeCategory(documents(), QStringLiteral("success"), QStringLiteral("Work"),
                     {QStringLiteral("S1")});
        makeCategory(documents(), QStringLiteral("advice"), QStringLiteral("Work"),
                     {QStringLiteral("I1")});
        makeCategory(documents(), QStringLiteral("Subliminal"), QStringLiteral("Work"),
                     {QStringLiteral("E1")});
        // The tick goes to a kind other than the chosen one: success for emphasis and instructive,
        // Subliminal for successful. The chosen kind then has nothing ticked, while the other kind
        // does.
        if (kind != 1)
            tick(QStringLiteral("success"), "\r\nWork\r\n");
        else
            tick(QStringLiteral("Subliminal"), "\r\nWork\r\n");
        kindFromIndex(kind, &m_settings.kind);
        QSignalSpy running(m_cycle.get(), &DisplayCycle::runningChanged);

        m_cycle->start();
        QCOMPARE(m_prompter.messages.size(), 1);
        const Prompter::Message &box = m_prompter.messages.first();
        QCOMPARE(box.icon, Prompter::Icon::Exclamation);
        QCOMPARE(box.title, QStringLiteral("Sunveil"));
        QCOMPARE(box.text, warning);
        QCOMPARE(m_cycle->state(), DisplayCycle::State::Idle);
        QCOMPARE(running.size(), 2); // on for the build, off again
        QVERIFY(m_shower.shown.isEmpty());
    }

    // A ticked category with no text.txt adds nothing and raises no prompt; the cycle goes on to
    // the next ticked category.
    void categoryWithoutMessageFileIsNoError()
    {
        makeCategory(documents(), QStringLiteral("Subliminal"), QStringLiteral("Empty"));
        makeCategory(documents(), QStringLiteral("Subliminal"), QStringLiteral("Full"),
                     {QStringLiteral("F1")});
        tick(QStringLiteral("Subliminal"), "\r\nEmpty\r\nFull\r\n");
        m_cycle->start();
        QVERIFY(m_prompter.messages.isEmpty());
        QCOMPARE(m_shower.shown, QStringList{QStringLiteral("F1")});
    }

    // A missing file and a file of only empty lines both give no messages, so start warns with an
    // exclamation icon and stays Idle with nothing shown.
    void tickedCategoriesWithoutMessagesEndTheCycle()
    {
        makeCategory(documents(), QStringLiteral("Subliminal"), QStringLiteral("Empty"));
        writeBytes(
            makeCategory(documents(), QStringLiteral("Subliminal"), QStringLiteral("Blank")) +
                QStringLiteral("/text.txt"),
            "\r\n\r\n");
        tick(QStringLiteral("Subliminal"), "\r\nBlank\r\nEmpty\r\n");
        m_cycle->start();
        QCOMPARE(m_prompter.texts(),
                 QStringList{QStringLiteral("The selected categories hold no messages.")});
        QCOMPARE(m_prompter.messages.first().icon, Prompter::Icon::Exclamation);
        QCOMPARE(m_cycle->state(), DisplayCycle::State::Idle);
        QVERIFY(m_shower.shown.isEmpty());
    }

    // B's text.txt is a directory. Reading stops there, with A's message queued and C never read,
    // and the error box carries no icon, unlike the warnings.
    void unreadableMessageFileReportsAndStops()
    {
        makeCategory(documents(), QStringLiteral("Subliminal"), QStringLiteral("A"),
                     {QStringLiteral("A1")});
        QDir().mkpath(makeCategory(documents(), QStringLiteral("Subliminal"), QStringLiteral("B")) +
                      QStringLiteral("/text.txt"));
        makeCategory(documents(), QStringLiteral("Subliminal"), QStringLiteral("C"),
                     {QStringLiteral("C1")});
        tick(QStringLiteral("Subliminal"), "\r\nA\r\nB\r\nC\r\n");
        m_cycle->start();
        QCOMPARE(m_prompter.texts(),
                 QStringList{QStringLiteral(
                     "Error 75 (Path/File access error) in procedure cmdStart_Click of "
                     "Form frmMain")});
        QCOMPARE(m_prompter.messages.first().icon, Prompter::Icon::None);
        QCOMPARE(m_cycle->state(), DisplayCycle::State::Idle);
        QCOMPARE(m_cycle->queue(),
                 QStringList{QStringLiteral("A1")}); // what was read before the failure
        // Nothing shows because the failure ends the start before the first message goes up.
        QVERIFY(m_shower.shown.isEmpty());
    }

    // Shuffled: each pass shows every message of the ticked categories once, in an order of its
    // own, and never the last of one pass first in the next. The whole pass is read before its
    // first message is drawn.
    void shuffledPasses()
    {
        makeCategory(documents(), QStringLiteral("Subliminal"), QStringLiteral("A"),
                     {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")});
        makeCategory(documents(), QStringLiteral("Subliminal"), QStringLiteral("B"),
                     {QStringLiteral("B1"), QStringLiteral("B2")});
        tick(QStringLiteral("Subliminal"), "\r\nA\r\nB\r\n");
        const QStringList all{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"),
                              QStringLiteral("B1"), QStringLiteral("B2")};
        // Shuffled order reads every ticked file before drawing, so right after start the queue
        // holds the other four of the five messages.
        m_settings.show.order = ShowSettings::Order::Shuffled;
        // A fixed seed makes the draws the same on every run.
        m_cycle->setRandomSeed(7);
        m_cycle->start();
        QCOMPARE(m_cycle->queue().size(), 4); // read in full already
        QStringList orders;
        const int passes = 30;
        // Each round reports the message hidden and waits for the next one, until 30 passes of 5
        // messages have been shown.
        while (m_shower.shown.size() < passes * 5) {
            const qsizetype shown = m_shower.shown.size();
            m_cycle->onMessageHidden();
            QTRY_COMPARE(m_shower.shown.size(), shown + 1);
        }
        for (int pass = 0; pass < passes; ++pass) {
            // Each block of five must be a permutation of all five messages.
            QStringList order = m_shower.shown.mid(pass * 5, 5);
            orders.append(order.join(u','));
            std::sort(order.begin(), order.end());
            QCOMPARE(order, all);
        }
        // No message shows twice in a row, including across the border between two passes.
        for (qsizetype i = 1; i < m_shower.shown.size(); ++i)
            QVERIFY(m_shower.shown.at(i) != m_shower.shown.at(i - 1));
        // Not the same order again and again.
        orders.removeDuplicates();
        // More than 15 distinct orders in 30 passes shows that the draw changes from pass to pass.
        QVERIFY(orders.size() > passes / 2);

        // Stopped and started again, it does not begin with the message it ended on either; in
        // file order it begins where the files do.
        for (quint32 seed = 1; seed <= 20; ++seed) {
            const QString last = m_shower.shown.last();
            m_cycle->stop();
            m_cycle->setRandomSeed(seed);
            m_cycle->start();
            QVERIFY(m_shower.shown.last() != last);
        }
        m_cycle->stop();
        m_settings.show.order = ShowSettings::Order::InOrder;
        m_cycle->start();
        // In file order a restart begins again with A1, the first line of the first ticked folder.
        QCOMPARE(m_shower.shown.last(), QStringLiteral("A1"));
    }

    // A kind switch in shuffled order draws the new kind's queue in an order of its own.
    void kindSwitchShuffles()
    {
        QStringList messages;
        // Twelve messages make a shuffled queue equal to file order one chance in 12 factorial, so
        // the inequality below checks the shuffle.
        for (int i = 1; i <= 12; ++i)
            messages.append(QStringLiteral("S%1").arg(i));
        makeCategory(documents(), QStringLiteral("success"), QStringLiteral("S"), messages);
        tick(QStringLiteral("success"), "\r\nS\r\n");
        m_settings.kind = MessageKind::Successful;
        m_settings.show.order = ShowSettings::Order::Shuffled;
        m_cycle->setRandomSeed(3);
        // switchKind on a cycle that was never started still builds the new kind's queue and
        // returns true.
        QVERIFY(m_cycle->switchKind());
        QStringList queue = m_cycle->queue();
        QVERIFY(queue != messages);
        std::sort(queue.begin(), queue.end());
        std::sort(messages.begin(), messages.end());
        QCOMPARE(queue, messages);
    }

    // Switching kind leaves the current message on the screen and changes only what follows: S1
    // comes after E1, and E2 is never shown.
    void kindSwitchKeepsTheMessageAndDrawsTheNewKindNext()
    {
        makeCategory(documents(), QStringLiteral("Subliminal"), QStringLiteral("E"),
                     {QStringLiteral("E1"), QStringLiteral("E2")});
        makeCategory(documents(), QStringLiteral("success"), QStringLiteral("S"),
                     {QStringLiteral("S1")});
        tick(QStringLiteral("Subliminal"), "\r\nE\r\n");
        tick(QStringLiteral("success"), "\r\nS\r\n");
        m_cycle->start();
        m_settings.kind = MessageKind::Successful;
        QVERIFY(m_cycle->switchKind());
        QCOMPARE(m_shower.removed, 0);
        QCOMPARE(m_cycle->state(), DisplayCycle::State::Showing);
        m_cycle->onMessageHidden();
        QTRY_COMPARE(m_shower.shown, QStringList({QStringLiteral("E1"), QStringLiteral("S1")}));
    }

    // Ticks are read again only when the queue is rebuilt. E2 still shows from the old queue, and
    // the empty tick file ends the cycle with the emphasis warning at the rebuild after E2.
    void untickingEverythingEndsAtTheRebuild()
    {
        makeCategory(documents(), QStringLiteral("Subliminal"), QStringLiteral("E"),
                     {QStringLiteral("E1"), QStringLiteral("E2")});
        tick(QStringLiteral("Subliminal"), "\r\nE\r\n");
        m_cycle->start();
        tick(QStringLiteral("Subliminal"), "\r\n");
        m_cycle->onMessageHidden();
        QTRY_COMPARE(m_shower.shown, QStringList({QStringLiteral("E1"), QStringLiteral("E2")}));
        m_cycle->onMessageHidden();
        QTRY_COMPARE(m_cycle->state(), DisplayCycle::State::Idle);
        QCOMPARE(m_prompter.texts(),
                 QStringList{QStringLiteral("Please select an emphasis messages")});
    }

    // The interval text is read each time a message goes; text that is not a number means no
    // pause.
    void pauseFollowsTheIntervalBox()
    {
        makeCategory(documents(), QStringLiteral("Subliminal"), QStringLiteral("E"),
                     {QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E3")});
        tick(QStringLiteral("Subliminal"), "\r\nE\r\n");
        m_cycle->start();

        // Not a number: the next message comes at once.
        m_settings.interval = QStringLiteral("abc");
        m_cycle->onMessageHidden();
        QTRY_COMPARE(m_shower.shown.size(), 2);

        // A pause of an hour of test seconds is cut short when the box changes.
        m_settings.interval = QStringLiteral("360000");
        m_cycle->onMessageHidden();
        QTest::qWait(50);
        QCOMPARE(m_shower.shown.size(), 2);
        QCOMPARE(m_cycle->state(), DisplayCycle::State::Waiting);
        m_settings.interval = QString();
        m_cycle->onIntervalChanged();
        QTRY_COMPARE(m_shower.shown.size(), 3);
    }

    // stop removes the shown message and returns to Idle. A later start builds the queue afresh,
    // so E1 shows again rather than the cycle going on from its old place.
    void stopRemovesTheMessageAndStartBeginsAgain()
    {
        makeCategory(documents(), QStringLiteral("Subliminal"), QStringLiteral("E"),
                     {QStringLiteral("E1"), QStringLiteral("E2")});
        tick(QStringLiteral("Subliminal"), "\r\nE\r\n");
        m_cycle->start();
        m_cycle->onMessageHidden();
        QTRY_COMPARE(m_shower.shown.size(), 2);
        m_cycle->stop();
        QCOMPARE(m_shower.removed, 1);
        QCOMPARE(m_cycle->state(), DisplayCycle::State::Idle);
        m_cycle->onMessageHidden(); // a late notice changes nothing
        QCOMPARE(m_cycle->state(), DisplayCycle::State::Idle);
        m_cycle->start();
        QCOMPARE(m_shower.shown.last(), QStringLiteral("E1"));
    }

    // A read failure in switchKind returns false and reports the kind-switch handler's name
    // instead of the start handler's.
    void kindSwitchFailureIsReported()
    {
        QDir().mkpath(makeCategory(documents(), QStringLiteral("Subliminal"), QStringLiteral("B")) +
                      QStringLiteral("/text.txt"));
        tick(QStringLiteral("Subliminal"), "\r\nB\r\n");
        QVERIFY(!m_cycle->switchKind());
        QCOMPARE(m_prompter.texts(),
                 QStringList{QStringLiteral(
                     "Error 75 (Path/File access error) in procedure OptionShowText_Click "
                     "of Form frmMain")});
    }

    // A pause takes the message off the screen, keeps the place in the queue and ends by itself at
    // its wall-clock moment.
    void pauseHoldsAndEndsByItself()
    {
        attachWhen();
        makeMessages({QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E3")});
        QSignalSpy ended(m_cycle.get(), &DisplayCycle::pauseEnded);
        m_cycle->start();
        QCOMPARE(m_shower.shown, QStringList{QStringLiteral("E1")});

        // A one-hour pause takes E1 down at once. The cycle becomes Held only once the interval
        // has passed, and it sets the clock's alarm to the pause's end.
        m_settings.when.pauseUntil = m_clock.time.addSecs(3600);
        m_cycle->onWhenChanged();
        QCOMPARE(m_shower.removed, 1);
        QTRY_COMPARE(m_cycle->state(), DisplayCycle::State::Held); // the interval passed
        QCOMPARE(m_cycle->heldBy().reason, ShowVerdict::Reason::Paused);
        QCOMPARE(m_cycle->status().line(m_clock.time), QStringLiteral("paused until 12:00"));
        QCOMPARE(m_clock.alarmAt, m_settings.when.pauseUntil);
        QCOMPARE(m_shower.shown.size(), 1);

        // Moving the clock acts only on reaching alarmAt; at the pause's end E2, next in the
        // queue, shows and pauseEnded fires once.
        m_clock.moveTo(m_clock.time.addSecs(1800)); // nothing rings before the moment
        QCOMPARE(m_shower.shown.size(), 1);
        m_clock.moveTo(m_settings.when.pauseUntil);
        QCOMPARE(m_shower.shown, QStringList({QStringLiteral("E1"), QStringLiteral("E2")}));
        QCOMPARE(ended.size(), 1);
        QCOMPARE(m_cycle->state(), DisplayCycle::State::Showing);
    }

    void resumeBringsTheNextMessage()
    {
        attachWhen();
        makeMessages({QStringLiteral("E1"), QStringLiteral("E2")});
        // A pause already in force at start holds the cycle before anything shows.
        m_settings.when.pauseUntil = m_clock.time.addSecs(7200);
        m_cycle->start(); // a start with a pause in force waits for it
        QCOMPARE(m_cycle->state(), DisplayCycle::State::Held);
        QVERIFY(m_shower.shown.isEmpty());
        // Clearing the pause and calling onWhenChanged releases the hold at once, shows E1 and
        // clears the alarm.
        m_settings.when.pauseUntil = QDateTime();
        m_cycle->onWhenChanged();
        QCOMPARE(m_shower.shown, QStringList{QStringLiteral("E1")});
        QVERIFY(!m_clock.alarmAt.isValid());
    }

    void fullScreenHoldsUntilItEnds()
    {
        attachWhen();
        makeMessages({QStringLiteral("E1"), QStringLiteral("E2")});
        // While held for full screen the cycle has the desktop watch for it. The queued count
        // includes messages not yet shown: 2 before E1 goes up, 1 after.
        m_desktop.fullScreen = true;
        m_cycle->start();
        QCOMPARE(m_cycle->state(), DisplayCycle::State::Held);
        QCOMPARE(m_desktop.watching, DesktopState::Watch::FullScreen);
        QCOMPARE(m_cycle->status().line(m_clock.time),
                 QStringLiteral("held back: full-screen window"));
        QCOMPARE(m_cycle->status().queued, 2);

        m_desktop.setFullScreen(true); // another full-screen window: still held
        QVERIFY(m_shower.shown.isEmpty());
        m_desktop.setFullScreen(false);
        QCOMPARE(m_shower.shown, QStringList{QStringLiteral("E1")});
        QCOMPARE(m_desktop.watching, DesktopState::Watch::Nothing);
        QCOMPARE(m_cycle->status().line(m_clock.time), QStringLiteral("running"));
        QCOMPARE(m_cycle->status().queued, 1);
    }

    // Full-screen ends while paused: the pause still decides, then the message shows.
    void fullScreenEndingWhilePaused()
    {
        // The pause outranks full screen. Once paused, the desktop is no longer watched, so the
        // end of full screen changes nothing, and E1 shows only when the clock reaches the pause's
        // end.
        attachWhen();
        makeMessages({QStringLiteral("E1")});
        m_desktop.fullScreen = true;
        m_cycle->start();
        m_settings.when.pauseUntil = m_clock.time.addSecs(600);
        m_cycle->onWhenChanged();
        QCOMPARE(m_cycle->heldBy().reason, ShowVerdict::Reason::Paused);
        QCOMPARE(m_desktop.watching, DesktopState::Watch::Nothing);
        m_desktop.setFullScreen(false);
        QVERIFY(m_shower.shown.isEmpty());
        m_clock.moveTo(m_settings.when.pauseUntil);
        QCOMPARE(m_shower.shown, QStringList{QStringLiteral("E1")});
    }

    // Quiet hours that begin while a message is on the screen let it finish; the cycle goes on
    // when they end.
    void quietHoursLetTheMessageFinish()
    {
        // Quiet hours from 12:00 to 13:00 set the alarm to their start on the clock's day. At
        // 12:00 the status changes but E1 stays up; only the next message waits, Held, until
        // 13:00.
        attachWhen();
        makeMessages({QStringLiteral("E1"), QStringLiteral("E2")});
        m_cycle->start();
        QSignalSpy status(m_cycle.get(), &DisplayCycle::statusChanged);
        m_settings.when.quietFrom = QTime(12, 0);
        m_settings.when.quietTo = QTime(13, 0);
        m_cycle->onWhenChanged();
        QCOMPARE(m_clock.alarmAt, QDateTime(m_clock.time.date(), QTime(12, 0), Qt::UTC));
        m_clock.moveTo(m_clock.alarmAt); // the quiet hours begin
        QVERIFY(status.size() >= 2);
        QCOMPARE(m_shower.removed, 0);
        QCOMPARE(m_cycle->status().line(m_clock.time), QStringLiteral("quiet until 13:00"));
        QCOMPARE(m_cycle->status().tooltip(m_clock.time),
                 QStringLiteral("Sunveil \u2014 quiet hours until 13:00"));
        m_cycle->onMessageHidden();
        QTRY_COMPARE(m_cycle->state(), DisplayCycle::State::Held);
        m_clock.moveTo(QDateTime(m_clock.time.date(), QTime(13, 0), Qt::UTC));
        QCOMPARE(m_shower.shown, QStringList({QStringLiteral("E1"), QStringLiteral("E2")}));
    }

    // showNext ignores a hold: held for full screen it shows E1 and stops watching the desktop;
    // with E1 up it removes it and shows E2 without waiting. While stopped it does nothing, and
    // stop clears the alarm.
    void showNextSkipsWhatHoldsAndWhatShows()
    {
        attachWhen();
        makeMessages({QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E3")});
        m_desktop.fullScreen = true;
        m_cycle->start();
        m_cycle->showNext();
        QCOMPARE(m_shower.shown, QStringList{QStringLiteral("E1")});
        QCOMPARE(m_desktop.watching, DesktopState::Watch::Nothing);
        m_cycle->showNext();
        QCOMPARE(m_shower.removed, 1);
        QCOMPARE(m_shower.shown, QStringList({QStringLiteral("E1"), QStringLiteral("E2")}));

        m_cycle->stop();
        m_cycle->showNext(); // nothing while stopped
        QCOMPARE(m_shower.shown.size(), 2);
        QCOMPARE(m_cycle->status().line(m_clock.time), QStringLiteral("stopped"));
        QVERIFY(!m_clock.alarmAt.isValid());
    }

private:
    QString documents() const { return m_dir->path(); }
    // Sets the fake clock to 11:00 UTC so the pause and quiet times in the tests fall on the hour;
    // it needs the cycle that init builds.
    void attachWhen()
    {
        m_clock.time = QDateTime(QDate(2026, 3, 2), QTime(11, 0), Qt::UTC);
        m_cycle->attachWhen(m_clock, m_desktop);
    }
    void makeMessages(const QStringList &messages)
    {
        makeCategory(documents(), QStringLiteral("Subliminal"), QStringLiteral("E"), messages);
        tick(QStringLiteral("Subliminal"), "\r\nE\r\n");
    }
    // Writes the kind folder's Checked.txt with the bytes exactly as given, CRLF line ends
    // included.
    void tick(const QString &kindFolder, const QByteArray &bytes)
    {
        writeBytes(documents() + QStringLiteral("/Sunveil/") + kindFolder +
                       QStringLiteral("/Checked.txt"),
                   bytes);
    }

    // Members are destroyed in reverse order, so m_cycle, declared last, goes before the fakes it
    // refers to.
    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingPrompter m_prompter;
    RecordingShower m_shower;
    FakeDisplaySettings m_settings;
    AppContext m_context;
    std::unique_ptr<DiskKindSource> m_source;
    FakeWallClock m_clock;
    FakeDesktop m_desktop;
    std::unique_ptr<DisplayCycle> m_cycle;
};

QTEST_GUILESS_MAIN(TestDisplayCycle)
#include "tst_displaycycle.moc"
