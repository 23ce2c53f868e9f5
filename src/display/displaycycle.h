#pragma once

#include "cyclestatus.h"
#include "library/messagekind.h"
#include "platform/appcontext.h"
#include "whenrules.h"

#include <QElapsedTimer>
#include <QObject>
#include <QRandomGenerator>
#include <QStringList>
#include <QTimer>

class DesktopState;
class DisplaySettings;
class KindSource;
class MessageShower;
class WallClock;

// Shows the messages of the ticked categories of the chosen kind one after another, without end,
// until it is stopped. Start builds the queue and draws the first message; the shower shows it for
// the show time and then calls onMessageHidden; after the interval the next message is drawn; an
// empty queue is built again from the message files.
//
// With a clock and a desktop attached, a message that is due asks the rules of when messages may
// show (a pause, quiet hours, a full-screen window, an absent user) and, when held back, waits for
// whatever ends that: an alarm of the wall clock or a word from the desktop, never a poll. While
// running it also wakes when the clock changes what it says (a pause ends, quiet hours begin or
// end), so that its status stays true.
class DisplayCycle final : public QObject
{
    Q_OBJECT

public:
    enum class State {
        Idle,
        Showing,
        Waiting, // the pause between two messages
        Held,    // a message is due and held back; heldBy() says by what
    };

    DisplayCycle(const AppContext &context, const KindSource &kinds,
                 const DisplaySettings &settings, MessageShower &shower, QObject *parent = nullptr);

    State state() const { return m_state; }
    bool isRunning() const { return m_state != State::Idle; }
    QStringList queue() const { return m_queue; }
    QString currentMessage() const { return m_current; }
    ShowVerdict heldBy() const { return m_held; }
    CycleStatus status() const;

    // A shuffled queue is drawn from this seed from now on (tests).
    void setRandomSeed(quint32 seed) { m_random.seed(seed); }

    // The rules of when messages may show take their time from this clock and ask this desktop.
    void attachWhen(WallClock &clock, DesktopState &desktop);

    // The Start button.
    void start();
    // The Stop button: the message on screen disappears at once.
    void stop();
    // The next message at once, whatever would hold it back; one on the screen makes way for it.
    void showNext();
    // A new kind was chosen: its queue replaces the current one; a running cycle draws from it
    // next. Gives false when the queue could not be built (the error box has been shown).
    bool switchKind();

    // The shower hid the message: the pause before the next one begins.
    void onMessageHidden();
    // The interval box changed: a pause under way is measured against the new value.
    void onIntervalChanged();
    // The settings of when messages may show changed. A pause that begins removes the message on
    // the screen; a message held back asks again.
    void onWhenChanged();

signals:
    void runningChanged(bool running);
    // The state or what the status says changed.
    void statusChanged();
    // A pause has run out: it can be forgotten.
    void pauseEnded();

private:
    void draw();
    // Fills the queue from the ticked categories of the chosen kind, in list order; gives whether
    // one was ticked. Only the first message is read now: the files are checked, and read by
    // readUnread(), so that the first message need not wait for them.
    bool buildQueue();
    // Appends the lines of the message files the build left unread.
    void readUnread();
    // In shuffled order the whole pass is read, then drawn in an order of its own; in file order
    // nothing is done.
    void shuffleQueue();
    // Completes the queue once its first message is on its way; a file that fails to read ends
    // the cycle as a failed Start does.
    void completeQueue();
    void setState(State state);
    double pauseRemainingMs() const;
    void armPause();
    void onPauseTimeout();
    // A message is due: it shows, or waits for what holds it back.
    void onDue();
    // The clock rang or the desktop spoke.
    void onWhenEvent();
    void armClock();
    bool pauseHasRunOut(const QDateTime &now) const;
    void release();
    WhenRules rules() const;

    const AppContext &m_context;
    const KindSource &m_kinds;
    const DisplaySettings &m_settings;
    MessageShower &m_shower;
    State m_state = State::Idle;
    QStringList m_queue;
    // The message files of the queue's build still to be read, in list order; of the first, the
    // first message is in the queue already.
    struct Unread
    {
        QString file;
        bool firstTaken = false;
    };
    QList<Unread> m_unread;
    QString m_current; // null until a message was shown
    QRandomGenerator m_random = QRandomGenerator::securelySeeded();
    QTimer m_pause;
    QElapsedTimer m_pauseClock;
    WallClock *m_clock = nullptr;
    DesktopState *m_desktop = nullptr;
    ShowVerdict m_held;
};
