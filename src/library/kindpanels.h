#pragma once

#include "library/kindsource.h"
#include "library/messagekind.h"
#include "platform/appcontext.h"

#include <QObject>

#include <array>
#include <optional>

class KindPanel;
class OrlaFrames;
class QLabel;
class QTabBar;
class QWidget;

// The three kind panels behind the tab strip of the main window: the tab strip `TabStrip1`, the
// panel frames `OptionsFrames(0)` to `OptionsFrames(2)` with a KindPanel each, and the hidden
// label `lblCat` that says which kind is chosen. The widgets are the window's children, at their
// places on it; this class owns the logic. The display cycle reads the panels' ticks through it.
// Nothing is made until the window needs the panels (`build`): then the first kind's panel; another
// is made when it is first asked for (its tab chosen, its ticks read), filled as the others were,
// and takes its place in the Tab order. Before the panels are built, the ticks the display reads
// are those on disk, read once per kind as a panel reads them.
class KindPanels final : public QObject, public KindSource
{
    Q_OBJECT

public:
    KindPanels(const AppContext &context, QWidget *window);

    // Makes the tab strip and the first kind's panel on the window; once.
    void build();
    bool isBuilt() const { return TabStrip1 != nullptr; }
    // The kind's panel, made when first asked for (the panels built first).
    KindPanel &panel(MessageKind kind) const;
    bool isMade(MessageKind kind) const;
    // The panel of the chosen tab, as `lblCat` says.
    KindPanel &currentPanel() const;

    // Start-up: every category list filled from disk; then the first Emphasis category selected;
    // then every panel's ticks restored.
    void fillLists();
    void selectFirstEmphasisCategory();
    void restoreTicks();

    QList<LibraryFiles::TickEntry> categories(MessageKind kind) const override;

signals:
    // A panel's Add button for categories or messages was pressed.
    void addCategoryRequested();
    void addMessageRequested();

private:
    void tabSwitch(int index);
    KindPanel &make(std::size_t index);
    void placeInTabOrder(std::size_t index);

    const AppContext &m_context;
    QWidget *m_window;
    QTabBar *TabStrip1 = nullptr;
    QLabel *lblCat = nullptr;
    std::array<OrlaFrames *, 3> OptionsFrames{};
    std::array<KindPanel *, 3> m_panels{};
    // What the display read of each kind before the panels were built.
    mutable std::array<std::optional<QList<LibraryFiles::TickEntry>>, 3> m_onDisk;
    bool m_listsFilled = false;
    bool m_ticksRestored = false;
};
