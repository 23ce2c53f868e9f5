/*
 * Drives the help window through Qt Test. Each test builds a frmHelp over a temporary folder whose
 * Help subfolder init() fills with small HTML pages and a shared stylesheet. The tests then
 * inspect the window's HelpBrowser, found by object name, and the TabBox and QLabel pairs that
 * helpTabs() lists. They click, press keys or emit anchorClicked on the browser, then check where
 * it landed through location(), documentTitle() and showsErrorPage(). Layout tests convert the
 * window's outer frame size with pixelsToTwips and twipsToPixels, so the expected rectangles
 * follow from that size rather than from fixed pixels. Every page is titled with its own file
 * name, so a title check tells which file was loaded.
 */
#include "fixtures.h"
#include "help/frmhelp.h"
#include "help/helpbrowser.h"
#include "help/helptabs.h"
#include "help/tabbox.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

using Fixtures::writeBytes;

namespace {

// Pages init() writes under Help, each titled with its own file name. Clicking a tab must land on
// one of them, so the page a tab names has to appear here for its title check to pass.
const QStringList PageFiles = {
    QStringLiteral("index.html"),      QStringLiteral("SystemRequirement.html"),
    QStringLiteral("RunProgram.html"), QStringLiteral("Settings.html"),
    QStringLiteral("Uninistall.html"), QStringLiteral("Support.html"),
};

} // namespace

// Each slot gets a fresh temporary folder from init(), so a test that deletes or rewrites a page
// leaves the other tests untouched.
class TestFrmHelp final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Replacing the optional destroys the previous test's QTemporaryDir, which removes its
        // folder, before a new one is made.
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->path();
        for (const QString &file : PageFiles)
            writePage(file, file);
        // Tests open this page before each click, so a click has to move the browser to pass, even
        // for the tab whose page is already showing.
        writePage(QStringLiteral("Other.html"), QStringLiteral("Other"));
        // One rule with a distinct colour lets pagesUseTheSharedStylesheet tell whether a page's
        // relative link to help.css was followed.
        writeBytes(m_folder + QStringLiteral("/Help/help.css"), "h1 { color: #123456; }\n");
    }

    void startsOnTheMainPage()
    {
        frmHelp window(m_folder);
        const HelpBrowser *browser = this->browser(window);
        // Without any click, the window opens index.html from the Help folder below the path given
        // to its constructor.
        QCOMPARE(browser->location().toLocalFile(), m_folder + QStringLiteral("/Help/index.html"));
        QVERIFY(browser->location().toLocalFile().endsWith(QStringLiteral("/Help/index.html")));
        QVERIFY(!browser->showsErrorPage());
        QCOMPARE(browser->documentTitle(), QStringLiteral("index.html"));
    }

    void windowAndTabs()
    {
        frmHelp window(m_folder);
        QCOMPARE(window.windowTitle(), QStringLiteral("Help"));
        QVERIFY(!window.windowIcon().isNull());
        QCOMPARE(window.size(), QSize(824, 619));
        // Centred on the screen; wider than the screen (824 pixels on 800), it starts at the
        // left edge instead of beyond it.
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // The screen width is checked first, so that on another screen size the test stops here
        // and does not fail at the position checks for the wrong reason.
        QCOMPARE(available.width(), 800);
        QCOMPARE(window.geometry().center().y(), available.center().y());
        QCOMPARE(window.x(), available.left());
        QCOMPARE(window.font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(window.font().pointSizeF(), 8.25);

        // Every entry of helpTabs() must name an existing box and caption label; QVERIFY2 prints
        // the missing name. The label, 137 pixels wide, runs past its 133-pixel box.
        for (const HelpTab &tab : helpTabs()) {
            const TabBox *box = window.findChild<TabBox *>(QString::fromLatin1(tab.boxName));
            QVERIFY2(box, tab.boxName);
            QCOMPARE(box->palette().color(QPalette::Window), tab.colour);
            QCOMPARE(box->size(), QSize(133, 33));
            QCOMPARE(box->cursor().shape(), Qt::PointingHandCursor);
            const QLabel *label = window.findChild<QLabel *>(QString::fromLatin1(tab.labelName));
            QVERIFY2(label, tab.labelName);
            QCOMPARE(label->parentWidget(), box);
            QCOMPARE(label->text(), tab.caption);
            QVERIFY(label->font().bold());
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
            QCOMPARE(label->geometry(), QRect(0, 8, 137, 17));
            QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        }
        // Captions keep trailing newlines and spaces as part of their text; the accessible name
        // check in clicksOpenTheirPage trims them for that reason.
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblSystemRequirment"))->text(),
                 QStringLiteral("System Requirements\n\n"));
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblStart"))->text(),
                 QStringLiteral("Start working "));
    }

    void clicksOpenTheirPage_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("page");

        // Rows are named after the box's object name. The page column holds the path below the
        // folder, starting with /Help/.
        for (const HelpTab &tab : helpTabs())
            QTest::newRow(tab.boxName) << QString::fromLatin1(tab.boxName)
                                       << QString::fromLatin1(tab.labelName) << tab.page;
    }

    // The box and its caption open the same page, whichever page was open before.
    void clicksOpenTheirPage()
    {
        QFETCH(QString, box);
        QFETCH(QString, label);
        QFETCH(QString, page);

        frmHelp window(m_folder);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        HelpBrowser *browser = this->browser(window);
        // The page path from the table is appended to the folder, so it must begin with the
        // separator.
        const QString expected = m_folder + page;

        browser->Navigate(m_folder + QStringLiteral("/Help/Other.html"));
        QTest::mouseClick(window.findChild<TabBox *>(box), Qt::LeftButton);
        QCOMPARE(browser->location().toLocalFile(), expected);
        // Dropping the six characters of "/Help/" leaves the file name. For example,
        // "/Help/Settings.html" gives "Settings.html", which writePage used as that page's title.
        QCOMPARE(browser->documentTitle(), page.mid(6));

        browser->Navigate(m_folder + QStringLiteral("/Help/Other.html"));
        // The caption label must navigate on its own, not only through its parent box.
        QTest::mouseClick(window.findChild<QLabel *>(label), Qt::LeftButton);
        QCOMPARE(browser->location().toLocalFile(), expected);
        QCOMPARE(browser->documentTitle(), page.mid(6));
        // From the keyboard, and pressed by assistive technology, which reads it as a page tab
        // named by its caption.
        auto *tab = window.findChild<TabBox *>(box);
        browser->Navigate(m_folder + QStringLiteral("/Help/Other.html"));
        tab->setFocus();
        // Space on the focused box opens the page just as a left click does.
        QTest::keyClick(tab, Qt::Key_Space);
        QCOMPARE(browser->location().toLocalFile(), expected);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(tab);
        QCOMPARE(face->role(), QAccessible::PageTab);
        // The caption carries trailing whitespace, so the accessible name is compared against the
        // trimmed text.
        QCOMPARE(face->text(QAccessible::Name), tab->label()->text().trimmed());
        browser->Navigate(m_folder + QStringLiteral("/Help/Other.html"));
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // QTRY_COMPARE polls, so the press action may open the page later from the event loop.
        QTRY_COMPARE(browser->location().toLocalFile(), expected);
    }

    void onlyLeftClicksOpenPages()
    {
        frmHelp window(m_folder);
        HelpBrowser *browser = this->browser(window);
        // QSignalSpy counts every change of source. A count of zero proves that neither right
        // click navigated, not merely that the page stayed the same.
        QSignalSpy opened(browser, &QTextBrowser::sourceChanged);
        QTest::mouseClick(window.findChild<TabBox *>(QStringLiteral("PicSupport")),
                          Qt::RightButton);
        QTest::mouseClick(window.findChild<QLabel *>(QStringLiteral("lblSupport")),
                          Qt::RightButton);
        QCOMPARE(opened.count(), 0);
        QTest::mouseClick(window.findChild<QLabel *>(QStringLiteral("lblSupport")), Qt::LeftButton);
        // Exactly one change, from the single left click.
        QCOMPARE(opened.count(), 1);
    }

    // The layout works from the window's outer size, frame included, as the window manager
    // reports it.
    void initialLayout()
    {
        frmHelp window(m_folder);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), QSize(824, 619));
        // Both outer sizes are in twips. Going by shortWindowKeepsTheBrowserHeight's 60 pixels for
        // 900 twips, that is 15 twips per pixel, so one 2100-twip tab step is 140 pixels.
        const int outerWidth = pixelsToTwips(window.frameGeometry().width());
        const int outerHeight = pixelsToTwips(window.frameGeometry().height());

        const HelpGeometry &twips = window.geometryInTwips();
        // The last tab's right edge sits 100 twips inside the outer right edge.
        QCOMPARE(twips.tabs.back().left + twips.tabs.back().width, outerWidth - 100);
        // 12600 is six steps of 2100. The first tab therefore starts six steps left of the outer
        // right edge, which is left of the window whenever the outer width is under 12600 twips,
        // as the next line requires.
        QCOMPARE(twips.tabs.front().left, outerWidth - 12600);
        QVERIFY(twips.tabs.front().left < 0);
        for (std::size_t i = 0; i < helpTabs().size(); ++i) {
            const QWidget *box = window.findChild<TabBox *>(QLatin1String(helpTabs()[i].boxName));
            // Tab i starts i·2100 twips right of the first, at the top. Every box is 133 by 33
            // pixels, whatever the window width.
            QCOMPARE(
                box->geometry(),
                QRect(twipsToPixels(outerWidth - 12600 + static_cast<int>(i) * 2100), 0, 133, 33));
        }
        // The browser fills the space under the 33-pixel tab row. It is 200 twips narrower than
        // the outer width and 995 twips shorter than the outer height.
        QCOMPARE(browser(window)->geometry(),
                 QRect(0, 33, twipsToPixels(outerWidth - 200), twipsToPixels(outerHeight - 995)));
    }

    void narrowerWindowMovesTheTabs()
    {
        frmHelp window(m_folder);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QWidget *first = window.findChild<TabBox *>(QStringLiteral("PicIndex"));
        const QWidget *last = window.findChild<TabBox *>(QStringLiteral("PicSupport"));
        const int lastRightBefore = last->geometry().right();
        const int firstBefore = first->x();

        // Shrinking by 424 pixels moves every tab left by the same 424 pixels, since each tab is
        // placed from the right edge.
        window.resize(400, 619);
        QTRY_COMPARE(window.width(), 400);
        const int outerWidth = pixelsToTwips(window.frameGeometry().width());
        QCOMPARE(last->geometry().right(), lastRightBefore - (824 - 400));
        // PicSupport starts one 2100-twip step inside the outer right edge.
        QCOMPARE(last->x(), twipsToPixels(outerWidth - 2100));
        QCOMPARE(first->x(), twipsToPixels(outerWidth - 12600));
        QCOMPARE(first->x(), firstBefore - (824 - 400));
        // PicStart ends wholly left of the window; its position is not held at zero.
        QVERIFY(window.findChild<TabBox *>(QStringLiteral("PicStart"))->geometry().right() < 0);
        // The browser width follows the new outer width.
        QCOMPARE(browser(window)->width(), twipsToPixels(outerWidth - 200));
    }

    void shortWindowKeepsTheBrowserHeight()
    {
        frmHelp window(m_folder);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const HelpBrowser *browser = this->browser(window);
        const int heightBefore = browser->height();
        const int twipsBefore = window.geometryInTwips().browser.height;
        // This is the frame's extra height, title bar and borders included. Subtracting it makes
        // the outer height land on exactly 60 and then 100 pixels.
        const int frameHeight = window.frameGeometry().height() - window.height();

        // An outer height of 900 twips: less than the tabs and the margin below them.
        window.resize(700, 60 - frameHeight);
        // At 900 twips the outer height minus 995 would be negative. The layout keeps the previous
        // browser height instead, both in twips and in pixels.
        QTRY_COMPARE(window.frameGeometry().height(), 60);
        QCOMPARE(browser->height(), heightBefore);
        QCOMPARE(window.geometryInTwips().browser.height, twipsBefore);
        // Only the height is held; the width still tracks the new outer width.
        QCOMPARE(browser->width(),
                 twipsToPixels(pixelsToTwips(window.frameGeometry().width()) - 200));

        // 1500 twips leave 505 for the browser.
        window.resize(700, 100 - frameHeight);
        QTRY_COMPARE(window.frameGeometry().height(), 100);
        // 1500 − 995 = 505 twips.
        QCOMPARE(window.geometryInTwips().browser.height, 505);
        // 505 twips over 15 per pixel is about 33.7, which twipsToPixels gives as 34 pixels.
        QCOMPARE(browser->height(), 34);
    }

    void missingPageShowsAnErrorPage()
    {
        // Deleting the page after init() lets the window start normally while the Support tab
        // points at a missing file.
        QVERIFY(QFile::remove(m_folder + QStringLiteral("/Help/Support.html")));
        frmHelp window(m_folder);
        HelpBrowser *browser = this->browser(window);

        QTest::mouseClick(window.findChild<TabBox *>(QStringLiteral("PicSupport")), Qt::LeftButton);
        QVERIFY(browser->showsErrorPage());
        // The location stays on the missing file, not on the error page, and the error text names
        // its full path; QVERIFY2 prints that text if it does not.
        QCOMPARE(browser->location().toLocalFile(),
                 m_folder + QStringLiteral("/Help/Support.html"));
        QVERIFY2(browser->toPlainText().contains(m_folder + QStringLiteral("/Help/Support.html")),
                 qPrintable(browser->toPlainText()));

        // Once the file is back, the same tab shows it.
        writePage(QStringLiteral("Support.html"), QStringLiteral("Support.html"));
        // The file is read again on the next click rather than the earlier failure being kept.
        QTest::mouseClick(window.findChild<QLabel *>(QStringLiteral("lblSupport")), Qt::LeftButton);
        QVERIFY(!browser->showsErrorPage());
        QCOMPARE(browser->documentTitle(), QStringLiteral("Support.html"));

        // The page that was open before the error opens again in full.
        QTest::mouseClick(window.findChild<TabBox *>(QStringLiteral("PicIndex")), Qt::LeftButton);
        QVERIFY(!browser->showsErrorPage());
        QCOMPARE(browser->documentTitle(), QStringLiteral("index.html"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Body of index.html")));
    }

    void missingHelpFolderShowsTheErrorPageAtStart()
    {
        // An empty folder has no Help subfolder, so the start page itself fails and the error page
        // shows from construction.
        QTemporaryDir empty;
        frmHelp window(empty.path());
        QVERIFY(this->browser(window)->showsErrorPage());
        QVERIFY(this->browser(window)->toPlainText().contains(empty.path() +
                                                              QStringLiteral("/Help/index.html")));
    }

    void pageNamesAreEscapedOnTheErrorPage()
    {
        QTemporaryDir dir;
        // The folder name holds HTML markup characters and is never created. The plain text must
        // show them literally, so the error page must not let <b> turn bold or & start an entity.
        const QString folder = dir.filePath(QStringLiteral("<b>x&y"));
        frmHelp window(folder);
        QVERIFY(this->browser(window)->toPlainText().contains(folder +
                                                              QStringLiteral("/Help/index.html")));
    }

    void relativeLinksStayInside()
    {
        frmHelp window(m_folder);
        HelpBrowser *browser = this->browser(window);
        QStringList opened;
        // The opener records links instead of handing them to the desktop, so the test can prove
        // that relative links never reach it.
        browser->setExternalOpener([&opened](const QUrl &url) { opened << url.toString(); });

        // A relative link resolves against the Help folder of the page being shown.
        emit browser->anchorClicked(QUrl(QStringLiteral("Settings.html")));
        QCOMPARE(browser->location().toLocalFile(),
                 m_folder + QStringLiteral("/Help/Settings.html"));
        QCOMPARE(browser->documentTitle(), QStringLiteral("Settings.html"));

        // A fragment-only link keeps the current file and sets the fragment; the anchor named end
        // from writePage exists, so no error appears.
        emit browser->anchorClicked(QUrl(QStringLiteral("#end")));
        QCOMPARE(browser->location().toLocalFile(),
                 m_folder + QStringLiteral("/Help/Settings.html"));
        QCOMPARE(browser->location().fragment(), QStringLiteral("end"));
        QVERIFY(!browser->showsErrorPage());

        // A relative link to a missing file gives the error page inside Help and is never passed
        // to the external opener.
        emit browser->anchorClicked(QUrl(QStringLiteral("Gone.html")));
        QVERIFY(browser->showsErrorPage());
        QVERIFY(browser->toPlainText().contains(QStringLiteral("/Help/Gone.html")));
        QVERIFY(opened.isEmpty());
    }

    // Back and forward (Alt+Left, Alt+Right) walk the pages opened, error pages included.
    void backAndForward()
    {
        QVERIFY(QFile::remove(m_folder + QStringLiteral("/Help/Support.html")));
        frmHelp window(m_folder);
        HelpBrowser *browser = this->browser(window);
        // After these three steps the history holds index, Support as an error page, Settings,
        // then Settings#end.
        QTest::mouseClick(window.findChild<TabBox *>(QStringLiteral("PicSupport")), Qt::LeftButton);
        emit browser->anchorClicked(QUrl(QStringLiteral("Settings.html")));
        emit browser->anchorClicked(QUrl(QStringLiteral("#end")));
        QCOMPARE(browser->documentTitle(), QStringLiteral("Settings.html"));

        // Alt+Left goes from Settings#end back to Settings without the fragment.
        QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(browser->location().fileName(), QStringLiteral("Settings.html"));
        QCOMPARE(browser->location().fragment(), QString());
        QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(browser->location().fileName(), QStringLiteral("Support.html"));
        QVERIFY(browser->showsErrorPage());
        // backward() steps back just as Alt+Left does. Leaving the error page, it returns to index
        // with its real content.
        browser->backward();
        QCOMPARE(browser->location().fileName(), QStringLiteral("index.html"));
        QVERIFY(!browser->showsErrorPage());
        QCOMPARE(browser->documentTitle(), QStringLiteral("index.html"));

        // A relative link now resolves against the page shown, not the last one opened.
        emit browser->anchorClicked(QUrl(QStringLiteral("RunProgram.html")));
        QCOMPARE(browser->location().toLocalFile(),
                 m_folder + QStringLiteral("/Help/RunProgram.html"));
    }

    void webAndMailLinksGoToTheDesktop_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("handedOver");

        // Only http, https and mailto links are handed over; the javascript and ftp rows are
        // dropped.
        QTest::newRow("web") << "https://example.org/help/" << true;
        QTest::newRow("plain web") << "http://example.org/" << true;
        QTest::newRow("mail") << "mailto:someone@example.org?subject=Sunveil" << true;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("other scheme") << "ftp://example.org/file" << false;
    }

    void webAndMailLinksGoToTheDesktop()
    {
        QFETCH(QString, link);
        QFETCH(bool, handedOver);

        frmHelp window(m_folder);
        HelpBrowser *browser = this->browser(window);
        QList<QUrl> opened;
        browser->setExternalOpener([&opened](const QUrl &url) { opened << url; });

        // Whether a link is handed over or not, the browser itself stays on index.html.
        emit browser->anchorClicked(QUrl(link));
        // Comparing whole lists checks that the opener got this one URL exactly once, or nothing.
        QCOMPARE(opened, handedOver ? QList<QUrl>{QUrl(link)} : QList<QUrl>{});
        QCOMPARE(browser->location().toLocalFile(), m_folder + QStringLiteral("/Help/index.html"));
        QCOMPARE(browser->documentTitle(), QStringLiteral("index.html"));
    }

    void pagesUseTheSharedStylesheet()
    {
        frmHelp window(m_folder);
        // The first text block is writePage's h1, so its colour shows whether the stylesheet
        // linked by relative href was applied.
        const QTextBlock heading = this->browser(window)->document()->firstBlock();
        QCOMPARE(heading.text(), QStringLiteral("Heading"));
        QCOMPARE(heading.charFormat().foreground().color(), QColor(0x12, 0x34, 0x56));
    }

private:
    void writePage(const QString &file, const QString &title)
    {
        // Each page has a title, the shared stylesheet link, an h1, a body line naming the title
        // and an anchor named end, which fragment links target.
        writeBytes(m_folder + QStringLiteral("/Help/") + file,
                   QStringLiteral("<html><head><title>%1</title>"
                                  "<link rel=\"stylesheet\" type=\"text/css\" href=\"help.css\">"
                                  "</head><body><h1>Heading</h1><p>Body of %1</p>"
                                  "<p><a name=\"end\">End</a></p></body></html>")
                       .arg(title)
                       .toUtf8());
    }

    static HelpBrowser *browser(const frmHelp &window)
    {
        // The tests rely on the browser keeping this object name.
        return window.findChild<HelpBrowser *>(QStringLiteral("WebBrowser1"));
    }

    // Held in an optional so that init() can replace the directory before each test.
    std::optional<QTemporaryDir> m_dir;
    QString m_folder;
};

QTEST_MAIN(TestFrmHelp)
#include "tst_frmhelp.moc"
