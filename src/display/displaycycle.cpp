/*
 * Runs the message cycle. start builds a queue from the ticked categories of the chosen kind, and
 * draw takes the next message and shows it through the MessageShower. After the message is hidden,
 * a single-shot timer waits out the interval, then onDue asks the when-rules whether showing is
 * allowed now. If it is not, the cycle is held and the desktop is watched until a clock alarm or
 * desktop change calls back. At first only one message is read; the remaining files are read
 * later.
 */
#include "displaycycle.h"

#include "library/kindsource.h"
#include "messageshower.h"
#include "settings/displaysettings.h"

#include "library/libraryfiles.h"
#include "library/librarypaths.h"
#include "pauseplan.h"
#include "platform/desktopstate.h"
#include "platform/failure.h"
#include "platform/numbertext.h"
#include "platform/prompter.h"
#include "platform/sunveilerror.h"
#include "platform/wallclock.h"
#include "shuffledpass.h"

#include <algorithm>
#include <limits>

namespace {

const QString Title = QStringLiteral("Sunveil");

// Any kind other than Successful or Instructive gets the emphasis text.
QString nothingTickedWarning(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Successful:
        return QStringLiteral("Please select a successful messages");
    case MessageKind::Instructive:
        return QStringLiteral("Please select an instructive messages");
    case MessageKind::Emphasis:
        break;
    }
    return QStringLiteral("Please select an emphasis messages");
}

} // namespace

DisplayCycle::DisplayCycle(const AppContext &context, const KindSource &kinds,
                           const DisplaySettings &settings, MessageShower &shower, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_kinds(kinds)
    , m_settings(settings)
    , m_shower(shower)
{
    // The timer is single-shot, so armPause has to start each wait itself.
    m_pause.setSingleShot(true);
    m_pause.setTimerType(Qt::CoarseTimer);
    connect(&m_pause, &QTimer::timeout, this, &DisplayCycle::onPauseTimeout);
}

void DisplayCycle::attachWhen(WallClock &clock, DesktopState &desktop)
{
    // Attaching again first cancels the old clock's alarm, stops the old desktop watch and drops
    // both connections, so only the new pair calls onWhenEvent.
    if (m_clock) {
        m_clock->cancel();
        disconnect(m_clock, nullptr, this, nullptr);
    }
    if (m_desktop) {
        m_desktop->watch(DesktopState::Watch::Nothing);
        disconnect(m_desktop, nullptr, this, nullptr);
    }
    m_clock = &clock;
    m_desktop = &desktop;
    connect(&clock, &WallClock::alarm, this, &DisplayCycle::onWhenEvent);
    connect(&desktop, &DesktopState::changed, this, &DisplayCycle::onWhenEvent);
}

WhenRules DisplayCycle::rules() const
{
    return WhenRules(m_settings.whenSettings());
}

void DisplayCycle::setState(State state)
{
    const bool wasRunning = isRunning();
    const bool changed = m_state != state;
    m_state = state;
    // Leaving Held clears the held verdict and stops the desktop watch; entering or staying in
    // Held keeps them.
    if (state != State::Held && m_held.reason != ShowVerdict::Reason::Show) {
        m_held = {};
        if (m_desktop)
            m_desktop->watch(DesktopState::Watch::Nothing);
    }
    armClock();
    if (wasRunning != isRunning())
        emit runningChanged(isRunning());
    if (changed)
        emit statusChanged();
}

void DisplayCycle::armClock()
{
    if (!m_clock)
        return;
    const QDateTime next = isRunning() ? rules().nextClockChange(m_clock->now()) : QDateTime();
    if (next.isValid())
        m_clock->wakeAt(next);
    else
        m_clock->cancel();
}

void DisplayCycle::release()
{
    m_held = {};
    if (m_desktop)
        m_desktop->watch(DesktopState::Watch::Nothing);
}

bool DisplayCycle::buildQueue()
{
    m_queue.clear();
    m_unread.clear();
    bool found = false;
    const MessageKind kind = m_settings.displayKind();
    // Only the first ticked category whose file has a line puts a message in the queue now. Each
    // later ticked file is checked for readability at once and listed in m_unread to be read whole
    // later.
    for (const LibraryFiles::TickEntry &category : m_kinds.categories(kind)) {
        if (!category.ticked)
            continue;
        found = true;
        // A category without a message file simply has no messages yet.
        const QString file =
            LibraryPaths::messageFile(m_context.documentsFolder, kind, category.name);
        if (!m_queue.isEmpty()) {
            LibraryFiles::checkExistingReadable(file);
            m_unread.append({file, false});
        } else if (const std::optional<QString> first = LibraryFiles::firstExistingLine(file)) {
            m_queue.append(*first);
            m_unread.append({file, true});
        }
    }
    return found;
}

void DisplayCycle::readUnread()
{
    while (!m_unread.isEmpty()) {
        QStringList lines = LibraryFiles::readExistingLines(m_unread.first().file);
        if (m_unread.first().firstTaken && !lines.isEmpty())
            lines.removeFirst();
        m_queue.append(lines);
        m_unread.removeFirst();
    }
}

void DisplayCycle::shuffleQueue()
{
    if (m_settings.showSettings().order != ShowSettings::Order::Shuffled)
        return;
    // The order is drawn over the whole pass, so every file is read first.
    readUnread();
    const std::optional<QString> previous =
        m_current.isNull() ? std::nullopt : std::optional<QString>(m_current);
    m_queue = shuffledPass(m_queue, m_random, previous);
}

void DisplayCycle::completeQueue()
{
    // Nothing to do once every file is read or the cycle is Idle, for example when stop has run
    // before the deferred call.
    if (m_unread.isEmpty() || m_state == State::Idle)
        return;
    reportAndStop(*m_context.prompter,
                  QStringLiteral(") in procedure cmdStart_Click of Form frmMain"), [this] {
                      try {
                          // On a read error the cycle is stopped first, and then the error is
                          // passed on to reportAndStop.
                          readUnread();
                      } catch (const SunveilError &) {
                          stop();
                          throw;
                      }
                  });
}

void DisplayCycle::start()
{
    m_pause.stop();
    setState(State::Showing);
    bool found = false;
    const bool built = reportAndStop(
        *m_context.prompter, QStringLiteral(") in procedure cmdStart_Click of Form frmMain"), [&] {
            found = buildQueue();
            shuffleQueue();
        });
    // When reportAndStop returns false, the partly built file list is dropped and the cycle goes
    // Idle.
    if (!built) {
        m_unread.clear();
        setState(State::Idle);
        return;
    }
    if (!found) {
        setState(State::Idle);
        m_context.prompter->tell(Prompter::Icon::Exclamation, Title,
                                 nothingTickedWarning(m_settings.displayKind()));
        return;
    }
    if (m_queue.isEmpty()) {
        // Drawing from an empty queue would only rebuild it again, without end.
        setState(State::Idle);
        m_context.prompter->tell(Prompter::Icon::Exclamation, Title,
                                 QStringLiteral("The selected categories hold no messages."));
        return;
    }
    // The first message is due at once; the rest of the queue is read once it is on the screen,
    // or at once when it is held back.
    onDue();
    if (m_state == State::Held)
        completeQueue();
    else if (!m_unread.isEmpty())
        QTimer::singleShot(0, this, &DisplayCycle::completeQueue);
}

void DisplayCycle::draw()
{
    // When the queue has run out but files are still unread, they are read first; if reading
    // stopped the cycle, nothing is drawn.
    if (m_queue.isEmpty() && !m_unread.isEmpty()) {
        completeQueue();
        if (m_state == State::Idle)
            return;
    }
    // An empty queue starts a new pass, which rebuilds and, when set, reshuffles the messages from
    // the files.
    if (m_queue.isEmpty()) {
        start();
        return;
    }
    m_current = m_queue.takeFirst();
    setState(State::Showing);
    m_shower.showMessage(m_current);
}

void DisplayCycle::stop()
{
    m_pause.stop();
    release();
    m_unread.clear();
    m_shower.removeMessage();
    setState(State::Idle);
}

void DisplayCycle::showNext()
{
    if (!isRunning())
        return;
    m_pause.stop();
    release();
    // Only a message that is actually on screen is removed; a held or waiting cycle goes straight
    // to draw.
    if (m_state == State::Showing)
        m_shower.removeMessage();
    draw();
}

void DisplayCycle::onDue()
{
    // Without a clock and desktop there are no rules to ask, so the message is drawn at once.
    if (!m_clock || !m_desktop) {
        draw();
        return;
    }
    const QDateTime now = m_clock->now();
    const bool pauseRanOut = pauseHasRunOut(now);
    const ShowVerdict verdict = rules().verdict(now, *m_desktop);
    if (verdict.mayShow()) {
        release();
        draw();
    } else {
        // setState emits statusChanged only when the state changes, so a held cycle whose reason
        // changes, for example from FullScreen to Away, emits it here.
        const bool reasonChanged = m_state == State::Held && !(m_held == verdict);
        m_held = verdict;
        m_desktop->watch(verdict.watch());
        setState(State::Held);
        if (reasonChanged)
            emit statusChanged();
    }
    if (pauseRanOut)
        emit pauseEnded();
}

bool DisplayCycle::pauseHasRunOut(const QDateTime &now) const
{
    const QDateTime until = m_settings.whenSettings().pauseUntil;
    // True only when a pause end is set and PausePlan no longer counts now as paused.
    return until.isValid() && !PausePlan(until).isPaused(now);
}

void DisplayCycle::onWhenEvent()
{
    if (!isRunning() || !m_clock)
        return;
    // A held cycle runs onDue again, which may draw now that the alarm or desktop change has come.
    if (m_state == State::Held) {
        onDue();
        return;
    }
    const bool pauseRanOut = pauseHasRunOut(m_clock->now());
    armClock();
    emit statusChanged();
    if (pauseRanOut)
        emit pauseEnded();
}

void DisplayCycle::onWhenChanged()
{
    if (isRunning() && m_clock) {
        if (m_state == State::Held) {
            onDue();
            return;
        }
        if (m_state == State::Showing &&
            PausePlan(m_settings.whenSettings().pauseUntil).isPaused(m_clock->now())) {
            // Pausing takes the message off the screen; its place in the queue is kept.
            m_shower.removeMessage();
            setState(State::Waiting);
            m_pauseClock.start();
            armPause();
            return;
        }
    }
    armClock();
    emit statusChanged();
}

CycleStatus DisplayCycle::status() const
{
    CycleStatus status;
    status.queued = m_queue.size();
    if (!isRunning())
        return status;
    status.kind = CycleStatus::Kind::Running;
    // Desktop holds take their reason from the held verdict; otherwise the clock rules choose
    // Paused, Quiet or Running, and their until is copied in every case.
    if (m_state == State::Held && m_held.reason == ShowVerdict::Reason::FullScreen) {
        status.kind = CycleStatus::Kind::FullScreen;
    } else if (m_state == State::Held && m_held.reason == ShowVerdict::Reason::Away) {
        status.kind = CycleStatus::Kind::Away;
    } else if (m_clock) {
        const ShowVerdict clock = rules().byClock(m_clock->now());
        if (clock.reason == ShowVerdict::Reason::Paused)
            status.kind = CycleStatus::Kind::Paused;
        else if (clock.reason == ShowVerdict::Reason::Quiet)
            status.kind = CycleStatus::Kind::Quiet;
        status.until = clock.until;
    }
    return status;
}

bool DisplayCycle::switchKind()
{
    return reportAndStop(*m_context.prompter,
                         QStringLiteral(") in procedure OptionShowText_Click of Form frmMain"),
                         [&] {
                             // Unlike start, every file is read at once, and a pass with no ticked
                             // category or no messages is not refused.
                             buildQueue();
                             readUnread();
                             shuffleQueue();
                         });
}

void DisplayCycle::onMessageHidden()
{
    if (m_state != State::Showing)
        return;
    setState(State::Waiting);
    // m_pauseClock measures the wait, so a later interval change re-arms the timer only for the
    // time that is left.
    m_pauseClock.start();
    armPause();
}

void DisplayCycle::onIntervalChanged()
{
    if (m_state == State::Waiting)
        armPause();
}

double DisplayCycle::pauseRemainingMs() const
{
    // An interval that is not a number, or not above zero, draws at once.
    const double seconds = NumberText::toNumber(m_settings.intervalText()).value_or(0);
    // Example: an interval of 5 with secondMs 1000, after 2000 ms have passed, leaves 3000 ms;
    // zero or less means the wait is over.
    return std::max(0.0, seconds) * m_context.secondMs - double(m_pauseClock.elapsed());
}

void DisplayCycle::armPause()
{
    // A very long pause is waited for in steps a timer can hold.
    const double step =
        std::clamp(pauseRemainingMs(), 0.0, double(std::numeric_limits<int>::max() / 2));
    // One step lasts at most int max / 2 ms, about 12.4 days; onPauseTimeout keeps re-arming until
    // no time is left.
    m_pause.start(int(step));
}

void DisplayCycle::onPauseTimeout()
{
    if (m_state != State::Waiting)
        return;
    // A timeout after a clipped step still finds time left and re-arms; otherwise the next message
    // is due.
    if (pauseRemainingMs() > 0)
        armPause();
    else
        onDue();
}
