/*
 * Creates the per-kind message panels behind the main window's tab strip, builds their widgets
 * only when needed, and switches between them. build() makes the tab strip, the hidden lblCat
 * label and the first panel. make() creates any other panel on demand, replays fillLists() and
 * restoreTicks() on it through the m_listsFilled and m_ticksRestored flags, and threads it into
 * the Tab order. tabSwitch() writes the chosen index into lblCat, which currentPanel() reads back,
 * and moves the chosen frame into place while parking the rest. Before build(), categories()
 * answers from tick entries read from disk and cached in m_onDisk.
 */
#include "kindpanels.h"

#include "library/kindpanel.h"
#include "look/frameinstances.h"
#include "platform/twips.h"

#include "controls/frame/orlaframes.h"

#include <QLabel>
#include <QTabBar>

namespace {

// Where the panel of the chosen tab stands; the others wait far to the left, hidden.
constexpr int PanelLeft = 2520;
constexpr int PanelTop = 480;
constexpr int PanelAwayLeft = -20000;

} // namespace

KindPanels::KindPanels(const AppContext &context, QWidget *window)
    : QObject(window)
    , m_context(context)
    , m_window(window)
{
    setObjectName(QStringLiteral("kindPanels"));
}

void KindPanels::build()
{
    if (isBuilt())
        return;
    // TabStrip1 must be set before make(0) below: make() calls build(), and isBuilt() tests
    // TabStrip1, so assigning it later would recurse without end.
    TabStrip1 = new QTabBar(m_window);
    // lblCat starts at "0", so currentPanel() gives the first tab's kind until tabSwitch() writes
    // another index.
    lblCat = new QLabel(QStringLiteral("0"), m_window);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setGeometry(twipsRect(2400, 120, 6495, 4695));
    TabStrip1->setDrawBase(false);
    // Tab index, OptionsFrames index and m_panels index are the same number, in AllMessageKinds
    // order.
    for (const MessageKind kind : AllMessageKinds)
        TabStrip1->addTab(QString::fromUtf16(kindInfo(kind).tabCaption));
    lblCat->setObjectName(QStringLiteral("lblCat"));
    lblCat->hide();
    // From now on the panels are what the display reads.
    m_onDisk = {};
    make(0);
    // The connection is made after the tabs are added, so filling the strip never runs
    // tabSwitch().
    connect(TabStrip1, &QTabBar::currentChanged, this, &KindPanels::tabSwitch);
}

KindPanel &KindPanels::make(std::size_t index)
{
    build();
    // at() throws std::out_of_range for an index of 3 or more; an existing panel is returned
    // untouched.
    if (KindPanel *made = m_panels.at(index))
        return *made;
    MessageKind kind = MessageKind::Emphasis;
    kindFromIndex(int(index), &kind);
    OrlaFrames *frame = OrlaFramesInstances::makeKindPanelFrame(m_window, int(index));
    // The frame is recorded before placeInTabOrder(), which looks up this index's frame and the
    // earlier ones in OptionsFrames.
    OptionsFrames.at(index) = frame;
    auto *kindPanel = new KindPanel(m_context, kind, frame);
    kindPanel->setGeometry(frame->rect());
    m_panels.at(index) = kindPanel;
    // The requests are forwarded, so listeners connect once to KindPanels instead of to each panel
    // as it appears.
    connect(kindPanel, &KindPanel::addCategoryRequested, this, &KindPanels::addCategoryRequested);
    connect(kindPanel, &KindPanel::addMessageRequested, this, &KindPanels::addMessageRequested);
    placeInTabOrder(index);
    // A panel made late is brought to where the others are.
    if (m_listsFilled)
        kindPanel->Getdir();
    // Ticks come after the list is filled, as at start-up, because CheckedList() ticks entries
    // that are already in the list.
    if (m_ticksRestored)
        kindPanel->CheckedList();
    return *kindPanel;
}

// Tab goes through the panels in kind order, right after the tab strip, wherever their widgets
// were made.
void KindPanels::placeInTabOrder(std::size_t index)
{
    const auto inFrame = [](const QWidget *frame, const QWidget *widget) {
        return widget == frame || frame->isAncestorOf(widget);
    };
    const auto takesTab = [](const QWidget *widget) {
        return (widget->focusPolicy() & Qt::TabFocus) != 0;
    };
    // With no earlier frame made, the new panel's widgets follow the tab strip directly.
    QWidget *previous = TabStrip1;
    // Walks back to the nearest earlier index that has a frame. For example, making index 2 while
    // only 0 exists anchors on frame 0's last Tab-taking widget in the focus chain.
    for (std::size_t before = index; before-- > 0;) {
        if (const OrlaFrames *frame = OptionsFrames.at(before)) {
            // The walk ends when the focus chain wraps back to the window.
            for (QWidget *w = previous->nextInFocusChain(); w != m_window;
                 w = w->nextInFocusChain()) {
                if (inFrame(frame, w) && takesTab(w))
                    previous = w;
            }
            break;
        }
    }
    QWidget *frame = OptionsFrames.at(index);
    // The frame's widgets are collected first because setTabOrder() rewrites the very focus chain
    // the loop would be walking.
    QList<QWidget *> chain;
    for (QWidget *w = frame; inFrame(frame, w); w = w->nextInFocusChain())
        chain.append(w);
    for (QWidget *w : std::as_const(chain)) {
        if (takesTab(w)) {
            QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
}

KindPanel &KindPanels::panel(MessageKind kind) const
{
    // Reading a kind's ticks may be what first needs its panel.
    return const_cast<KindPanels *>(this)->make(static_cast<std::size_t>(kindIndex(kind)));
}

bool KindPanels::isMade(MessageKind kind) const
{
    // Unlike panel(), this never builds or makes anything, so it can be asked before build().
    return m_panels.at(static_cast<std::size_t>(kindIndex(kind))) != nullptr;
}

KindPanel &KindPanels::currentPanel() const
{
    // build() runs first so that lblCat exists before its text is read.
    const_cast<KindPanels *>(this)->build();
    MessageKind kind = MessageKind::Emphasis;
    // QString::toInt() gives 0 for text that is not a number.
    kindFromIndex(lblCat->text().toInt(), &kind);
    return panel(kind);
}

void KindPanels::fillLists()
{
    // The flag is set even when no panel exists yet, so make() fills panels made later.
    m_listsFilled = true;
    for (KindPanel *kindPanel : m_panels) {
        if (kindPanel)
            kindPanel->Getdir();
    }
}

void KindPanels::selectFirstEmphasisCategory()
{
    panel(MessageKind::Emphasis).selectFirstCategory();
}

void KindPanels::restoreTicks()
{
    m_ticksRestored = true;
    for (KindPanel *kindPanel : m_panels) {
        if (kindPanel)
            kindPanel->CheckedList();
    }
}

QList<LibraryFiles::TickEntry> KindPanels::categories(MessageKind kind) const
{
    if (isBuilt())
        return panel(kind).tickEntries();
    // Read once, as a panel reads its list once; only a panel changes the ticks.
    std::optional<QList<LibraryFiles::TickEntry>> &onDisk =
        m_onDisk.at(static_cast<std::size_t>(kindIndex(kind)));
    if (!onDisk)
        onDisk = KindPanel::entriesOnDisk(m_context, kind);
    return *onDisk;
}

void KindPanels::tabSwitch(int index)
{
    // The index is stored first so that currentPanel() at the end sees the new tab.
    lblCat->setText(QString::number(index));
    // QTabBar reports -1 when no tab is current; no panel is made for that index.
    if (index >= 0 && index < int(m_panels.size()))
        make(std::size_t(index));
    for (int i = 0; i < TabStrip1->count(); ++i) {
        QWidget *frame = OptionsFrames.at(static_cast<std::size_t>(i));
        if (frame == nullptr)
            continue;
        if (i == index) {
            frame->move(twipsToPixels(PanelLeft), twipsToPixels(PanelTop));
            frame->setVisible(true);
        } else {
            // Parked frames keep their y and move only sideways.
            frame->move(twipsToPixels(PanelAwayLeft), frame->y());
            frame->setVisible(false);
        }
    }
    // Every switch reselects the first category of the chosen panel, even when returning to a tab
    // whose selection had been changed.
    currentPanel().selectFirstCategory();
}
