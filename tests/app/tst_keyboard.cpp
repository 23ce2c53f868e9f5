/*
 * Opens each of five dialogs over a main window that starts up with one category, named Home,
 * holding the message Breathe. It walks the dialog's focus chain to list the controls Tab reaches,
 * and it checks which control has the keyboard when the dialog opens. init builds a new folder,
 * context and window before every row, and cleanup removes them afterwards, so every row starts
 * from the same files. Escape must then hide the dialog with a Rejected result, and the prompter
 * must record no message.
 */
#include "app/frmabout.h"
#include "app/frmmain.h"
#include "fixtures.h"
#include "library/frmaddcat.h"
#include "library/frmaddtext.h"
#include "library/frmedittext.h"
#include "library/kindpanels.h"
#include "recordingprompter.h"
#include "settings/moresettingsdialog.h"

#include <QDialog>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The controls Tab reaches in a window, in order, from the first.
QStringList tabOrder(QWidget &window)
{
    QStringList order;
    // Goes once round the chain, from the control after the window back to the window itself. A
    // control counts only if Tab can focus it, it would show with the window and it is enabled, so
    // hidden or greyed controls drop out.
    for (QWidget *w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&window) && w->isEnabled())
            order << w->objectName();
    }
    return order;
}

} // namespace

// Every dialog works from the keyboard alone: Tab reaches its controls in the order they are
// read, and Escape closes it as its Cancel (or Ok) does, changing nothing.
class TestKeyboard final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A new folder for every row, so files left by one dialog cannot reach the next.
        m_dir = std::make_unique<QTemporaryDir>();
        m_context = Fixtures::context(m_prompter, m_dir->path(), 1000);
        Fixtures::makeCategory(m_context.documentsFolder, u"Subliminal"_s, u"Home"_s,
                               {u"Breathe"_s});
        m_window = std::make_unique<FrmMain>(m_context);
        m_window->startUp();
    }

    void cleanup()
    {
        // The window is destroyed before the folder whose path its context holds.
        m_window.reset();
        m_dir.reset();
    }

    void dialogs_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("first"); // what has the keyboard when it opens
        const QStringList addDialog{u"txtNewDir"_s, u"cmdNewDir"_s, u"cmdCancel"_s};
        QTest::newRow("Add category") << u"Add category"_s << addDialog << u"txtNewDir"_s;
        QTest::newRow("Add a message") << u"Add a message"_s << addDialog << u"txtNewDir"_s;
        QTest::newRow("editor") << u"editor"_s
                                << QStringList(
                                       {u"lstDir"_s, u"lstCat"_s, u"lstTitle"_s, u"cmdClose"_s})
                                << u"lstDir"_s;
        // The box opens on Ok; Tab reaches the links above it first.
        QTest::newRow("About") << u"About"_s
                               << QStringList({u"lblWebsite"_s, u"lblEmail"_s, u"cmdOk"_s})
                               << u"cmdOk"_s;
        // An empty order and an empty first name skip both of those checks, so only Escape is
        // tested here.
        QTest::newRow("More settings") << u"More settings"_s << QStringList() << QString();
    }

    void dialogs()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, order);
        QFETCH(QString, first);
        std::unique_ptr<QDialog> shown;
        // The dialogs that need a panel take the one the window shows now.
        KindPanel &panel = m_window->kindPanels().currentPanel();
        if (dialog == u"Add category")
            shown = std::make_unique<FrmAddCat>(m_prompter, panel, m_window.get());
        else if (dialog == u"Add a message")
            shown = std::make_unique<FrmAddText>(m_prompter, panel, m_window.get());
        else if (dialog == u"editor")
            shown = std::make_unique<FrmEditText>(
                m_context, [] {}, m_window.get());
        else if (dialog == u"About")
            shown = std::make_unique<FrmAbout>(m_context, m_window.get());
        else
            shown = std::make_unique<MoreSettingsDialog>(m_window->settings(), m_prompter,
                                                         m_window.get());
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        if (!order.isEmpty())
            QCOMPARE(tabOrder(*shown), order);
        if (!first.isEmpty())
            QCOMPARE(shown->focusWidget()->objectName(), first);

        // Escape goes to the control with focus, or to the dialog itself when no control has it.
        QTest::keyClick(shown->focusWidget() ? shown->focusWidget() : shown.get(), Qt::Key_Escape);
        QVERIFY(!shown->isVisible());
        QCOMPARE(shown->result(), int(QDialog::Rejected));
        // Nothing was prompted while the dialog opened and closed.
        QVERIFY(m_prompter.messages.isEmpty());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingPrompter m_prompter;
    AppContext m_context;
    std::unique_ptr<FrmMain> m_window;
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
