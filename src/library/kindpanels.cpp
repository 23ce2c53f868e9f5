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
    , TabStrip1(new QTabBar(window))
    , lblCat(new QLabel(QStringLiteral("0"), window))
{
    setObjectName(QStringLiteral("kindPanels"));
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setGeometry(twipsRect(2400, 120, 6495, 4695));
    TabStrip1->setDrawBase(false);
    for (const MessageKind kind : AllMessageKinds) {
        const auto i = static_cast<std::size_t>(kindIndex(kind));
        TabStrip1->addTab(QString::fromUtf16(kindInfo(kind).tabCaption));
        OrlaFrames *frame = OrlaFramesInstances::makeKindPanelFrame(window, kindIndex(kind));
        OptionsFrames.at(i) = frame;
        auto *kindPanel = new KindPanel(context, kind, frame);
        kindPanel->setGeometry(frame->rect());
        m_panels.at(i) = kindPanel;
        connect(kindPanel, &KindPanel::addCategoryRequested, this,
                &KindPanels::addCategoryRequested);
        connect(kindPanel, &KindPanel::addMessageRequested, this, &KindPanels::addMessageRequested);
    }
    lblCat->setObjectName(QStringLiteral("lblCat"));
    lblCat->hide();
    connect(TabStrip1, &QTabBar::currentChanged, this, &KindPanels::tabSwitch);
}

KindPanel &KindPanels::panel(MessageKind kind) const
{
    return *m_panels.at(static_cast<std::size_t>(kindIndex(kind)));
}

KindPanel &KindPanels::currentPanel() const
{
    MessageKind kind = MessageKind::Emphasis;
    kindFromIndex(lblCat->text().toInt(), &kind);
    return panel(kind);
}

void KindPanels::fillLists()
{
    for (KindPanel *kindPanel : m_panels)
        kindPanel->Getdir();
}

void KindPanels::selectFirstEmphasisCategory()
{
    panel(MessageKind::Emphasis).selectFirstCategory();
}

void KindPanels::restoreTicks()
{
    for (KindPanel *kindPanel : m_panels)
        kindPanel->CheckedList();
}

QList<LibraryFiles::TickEntry> KindPanels::categories(MessageKind kind) const
{
    return panel(kind).tickEntries();
}

void KindPanels::tabSwitch(int index)
{
    lblCat->setText(QString::number(index));
    for (int i = 0; i < TabStrip1->count(); ++i) {
        QWidget *frame = OptionsFrames.at(static_cast<std::size_t>(i));
        if (i == index) {
            frame->move(twipsToPixels(PanelLeft), twipsToPixels(PanelTop));
            frame->setVisible(true);
        } else {
            frame->move(twipsToPixels(PanelAwayLeft), frame->y());
            frame->setVisible(false);
        }
    }
    currentPanel().selectFirstCategory();
}
