/*
 * Tests the About dialog. Each test gets a fresh dialog that has been shown and exposed, and its
 * link navigator is swapped for a lambda that records every opened target in m_opened. The tests
 * check the title, size, label texts and icon sizes, the hover colours of the two link labels,
 * that either mouse button opens a link, and that Escape and the OK button both hide the dialog.
 */
#include "app/frmabout.h"
#include "fixtures.h"
#include "look/palette.h"
#include "recordingprompter.h"

#include <QLabel>
#include <QTest>

class TestFrmAbout final : public QObject
{
    Q_OBJECT

private slots:
    // The program's own palette, as the program puts it over the desktop's at its start.
    void initTestCase() { useProgramPalette(); }

    // A new context and dialog for each test keep hover colours and recorded targets from carrying
    // over between tests.
    void init()
    {
        m_context = Fixtures::context(m_prompter, QString(), 1000);
        m_opened.clear();
        m_about = std::make_unique<FrmAbout>(m_context);
        // Set before show, so clicks are recorded instead of reaching a real browser or mail
        // program.
        m_about->setNavigator([this](const QString &target) { m_opened.append(target); });
        m_about->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_about.get()));
    }

    void cleanup() { m_about.reset(); }

    void windowAndTexts()
    {
        QCOMPARE(m_about->windowTitle(), QStringLiteral("About"));
        QCOMPARE(m_about->size(), QSize(329, 202));
        QCOMPARE(label("lblInfo")->text(), QStringLiteral("Sunveil"));
        QVERIFY(label("lblInfo")->font().bold());
        QCOMPARE(label("Label1")->text(), QStringLiteral("Version: 1.0.0"));
        QCOMPARE(label("LBL(0)")->text(), QStringLiteral("WebSite:"));
        QCOMPARE(label("LBL(1)")->text(), QStringLiteral("Support:"));
        QCOMPARE(label("imgQuenbrook")->pixmap().size(), QSize(44, 44));
        QCOMPARE(label("ImgIcon")->pixmap().size(), QSize(32, 32));
    }

    // The link under the mouse turns green (0,128,0) and the other stays blue (0,0,255). Moving to
    // (5,5) on the frame puts both back to blue.
    void hoverColours()
    {
        const auto color = [this](const char *name) {
            return label(name)->palette().color(QPalette::WindowText);
        };
        QTest::mouseMove(label("lblEmail"));
        QCOMPARE(color("lblEmail"), QColor(0, 128, 0));
        QCOMPARE(color("lblWebsite"), QColor(0, 0, 255));
        QTest::mouseMove(m_about->findChild<QWidget *>(QStringLiteral("OrlaFrames1")),
                         QPoint(5, 5));
        QCOMPARE(color("lblEmail"), QColor(0, 0, 255));
        QCOMPARE(color("lblWebsite"), QColor(0, 0, 255));
        QTest::mouseMove(label("lblWebsite"));
        QCOMPARE(color("lblWebsite"), QColor(0, 128, 0));
        QCOMPARE(color("lblEmail"), QColor(0, 0, 255));
    }

    // The empty prompter shows that opening either link reported nothing to the user.
    void linksOpenWithAnyButton()
    {
        QTest::mouseClick(label("lblEmail"), Qt::LeftButton);
        QTest::mouseClick(label("lblWebsite"), Qt::RightButton);
        QCOMPARE(
            m_opened,
            QStringList({QStringLiteral(
                             "mailto:support@example.org?subject=Sunveil v 1&body=Your Message..."),
                         QStringLiteral("https://example.org/")}));
        QVERIFY(m_prompter.messages.isEmpty());
    }

    // The dialog is shown again after Escape so that the OK button is tested on a visible dialog.
    void escapeAndOkClose()
    {
        QTest::keyClick(m_about.get(), Qt::Key_Escape);
        QVERIFY(!m_about->isVisible());
        m_about->show();
        QTest::mouseClick(m_about->findChild<QWidget *>(QStringLiteral("cmdOk")), Qt::LeftButton);
        QVERIFY(!m_about->isVisible());
    }

private:
    // qFatal stops the run and names the missing label, rather than handing a null pointer to the
    // test.
    QLabel *label(const char *name) const
    {
        auto *found = m_about->findChild<QLabel *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no label %s", name);
        return found;
    }

    RecordingPrompter m_prompter;
    AppContext m_context;
    QStringList m_opened;
    std::unique_ptr<FrmAbout> m_about;
};

QTEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
