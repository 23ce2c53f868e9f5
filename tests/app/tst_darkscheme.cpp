#include "app/frmabout.h"
#include "app/frmmain.h"
#include "controls/button/tavibutton.h"
#include "controls/frame/orlaframes.h"
#include "fixtures.h"
#include "help/frmhelp.h"
#include "library/frmaddcat.h"
#include "library/frmaddtext.h"
#include "library/frmedittext.h"
#include "library/kindpanels.h"
#include "look/palette.h"
#include "recordingprompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <cmath>

namespace {

// A dark desktop scheme (Breeze Dark's colours), as a desktop's platform theme hands it over.
QPalette darkDesktop()
{
    QPalette dark;
    const auto set = [&dark](QPalette::ColorRole role, QColor normal, QColor disabled) {
        dark.setColor(QPalette::Active, role, normal);
        dark.setColor(QPalette::Inactive, role, normal);
        dark.setColor(QPalette::Disabled, role, disabled);
    };
    set(QPalette::Window, QColor(49, 54, 59), QColor(47, 52, 56));
    set(QPalette::WindowText, QColor(252, 252, 252), QColor(110, 113, 115));
    set(QPalette::Base, QColor(35, 38, 41), QColor(33, 36, 39));
    set(QPalette::AlternateBase, QColor(49, 54, 59), QColor(47, 52, 56));
    set(QPalette::Text, QColor(252, 252, 252), QColor(101, 104, 106));
    set(QPalette::Button, QColor(49, 54, 59), QColor(47, 52, 56));
    set(QPalette::ButtonText, QColor(252, 252, 252), QColor(110, 113, 115));
    set(QPalette::Light, QColor(64, 70, 76), QColor(64, 70, 76));
    set(QPalette::Midlight, QColor(58, 63, 68), QColor(58, 63, 68));
    set(QPalette::Mid, QColor(40, 44, 48), QColor(40, 44, 48));
    set(QPalette::Dark, QColor(30, 33, 36), QColor(30, 33, 36));
    set(QPalette::Shadow, QColor(18, 20, 21), QColor(18, 20, 21));
    set(QPalette::Highlight, QColor(61, 174, 233), QColor(47, 52, 56));
    set(QPalette::HighlightedText, QColor(252, 252, 252), QColor(110, 113, 115));
    set(QPalette::Link, QColor(29, 153, 243), QColor(45, 83, 109));
    return dark;
}

// A high-contrast scheme, as people with low vision choose it: white on black, yellow and cyan
// marks, nothing in between.
QPalette highContrastDesktop()
{
    QPalette contrast;
    const auto set = [&contrast](QPalette::ColorRole role, QColor color) {
        contrast.setColor(QPalette::All, role, color);
    };
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
          QPalette::Dark, QPalette::Mid, QPalette::Shadow})
        set(role, Qt::black);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Light,
          QPalette::Midlight, QPalette::BrightText})
        set(role, Qt::white);
    set(QPalette::Highlight, QColor(0, 255, 255));
    set(QPalette::HighlightedText, Qt::black);
    set(QPalette::Link, QColor(255, 255, 0));
    contrast.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0, 255, 0));
    contrast.setColor(QPalette::Disabled, QPalette::Text, QColor(0, 255, 0));
    contrast.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0, 255, 0));
    return contrast;
}

// The relative luminance of a colour, and the contrast ratio of two, as WCAG defines them.
double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text in an area: its commonest colour (what the text is drawn on) against
// the pixel that stands out most from it (the heart of the text's strokes).
double textContrast(const QImage &image, QRect area)
{
    area &= image.rect();
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(background, it.key()));
    return best;
}

struct Text
{
    QString name;
    QRect area; // in the window
};

// Every caption and label the window shows: labels, the command buttons' captions, the frames'
// captions, tabs, check boxes and radio buttons, list entries that are not selected, pages of
// text. Disabled controls are left out.
QList<Text> textsOf(QWidget &window)
{
    QList<Text> texts;
    const auto add = [&](const QWidget *widget, QRect local, const QString &what) {
        texts.append({widget->objectName() + u' ' + what,
                      QRect(widget->mapTo(&window, local.topLeft()), local.size())});
    };
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&window) || !widget->isEnabled())
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->text().isEmpty()) {
            add(label, label->contentsRect(), label->text());
        } else if (auto *button = qobject_cast<TaviButton *>(widget)) {
            if (!button->Caption().trimmed().isEmpty())
                add(button, button->CaptionFocusRect(), button->Caption());
        } else if (auto *frame = qobject_cast<OrlaFrames *>(widget)) {
            if (!frame->Caption().isEmpty())
                add(frame, QRect(0, 0, frame->width(), frame->fontMetrics().height()),
                    frame->Caption());
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs, tabs->tabRect(i).adjusted(4, 4, -4, -4), tabs->tabText(i));
        } else if (auto *box = qobject_cast<QAbstractButton *>(widget)) {
            if (!box->text().isEmpty())
                add(box, box->rect(), box->text());
        } else if (auto *view = qobject_cast<QTextEdit *>(widget)) {
            if (!view->toPlainText().isEmpty())
                add(view->viewport(), view->viewport()->rect(), QStringLiteral("page"));
        } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
            // Entries on the list's face; a selected one shows in the scheme's selection colours.
            for (int i = 0; i < list->count(); ++i) {
                if (!list->item(i)->isSelected())
                    add(list->viewport(), list->visualItemRect(list->item(i)),
                        list->item(i)->text());
            }
        }
    }
    return texts;
}

} // namespace

// The windows under a dark or a high-contrast desktop colour scheme: they keep their light look,
// so that every caption and label stands out from what it is drawn on (a contrast of 4.5:1 at
// least, and 7:1, the enhanced level, for those who choose high contrast).
class TestDarkScheme final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_context = Fixtures::context(m_prompter, m_dir.path(), 1000);
        for (const QString &category : {QStringLiteral("Home"), QStringLiteral("Work")})
            Fixtures::makeCategory(m_context.documentsFolder, QStringLiteral("Subliminal"),
                                   category,
                                   {QStringLiteral("Breathe in"), QStringLiteral("Breathe out")});
        Fixtures::writeBytes(m_context.programFolder + QStringLiteral("/Help/index.html"),
                             "<html><body><h1>Sunveil</h1><p>Help <b>/tmp/x</b></p></body></html>");
    }

    // With the light scheme the look is the one it always was, pixel for pixel.
    void theProgramsPaletteIsTheLightOne()
    {
        FrmMain before(m_context);
        before.startUp();
        const QImage light = before.grab().toImage();
        useProgramPalette();
        FrmMain after(m_context);
        after.startUp();
        QCOMPARE(after.grab().toImage(), light);
    }

    void readableUnderADarkScheme_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("highContrast");
        QTest::addColumn<double>("least");
        for (const bool highContrast : {false, true}) {
            for (const char *name :
                 {"main window", "Add category", "Add a message", "editor", "About", "Help"})
                QTest::addRow("%s, %s", highContrast ? "high contrast" : "dark", name)
                    << QString::fromLatin1(name) << highContrast << (highContrast ? 7.0 : 4.5);
        }
    }

    void readableUnderADarkScheme()
    {
        QFETCH(QString, window);
        QFETCH(bool, highContrast);
        QFETCH(double, least);
        // The desktop's scheme arrives, then the program puts its own palette over it, as it
        // does at its start.
        QApplication::setPalette(highContrast ? highContrastDesktop() : darkDesktop());
        useProgramPalette();

        FrmMain main(m_context);
        main.startUp();
        std::unique_ptr<QWidget> dialog;
        if (window == QStringLiteral("Add category"))
            dialog =
                std::make_unique<FrmAddCat>(m_prompter, main.kindPanels().currentPanel(), &main);
        else if (window == QStringLiteral("Add a message"))
            dialog =
                std::make_unique<FrmAddText>(m_prompter, main.kindPanels().currentPanel(), &main);
        else if (window == QStringLiteral("editor"))
            dialog = std::make_unique<FrmEditText>(
                m_context, [] {}, &main);
        else if (window == QStringLiteral("About"))
            dialog = std::make_unique<FrmAbout>(m_context, &main);
        else if (window == QStringLiteral("Help"))
            dialog = std::make_unique<frmHelp>(m_context.programFolder);
        QWidget &shown = dialog ? *dialog : static_cast<QWidget &>(main);
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));

        const QImage image = shown.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QList<Text> texts = textsOf(shown);
        QVERIFY(texts.size() >= 3);
        double lowest = 21;
        QString lowestName;
        for (const Text &text : texts) {
            const double ratio = textContrast(image, text.area);
            QVERIFY2(ratio >= least,
                     qPrintable(QStringLiteral("%1: %2:1").arg(text.name).arg(ratio)));
            if (ratio < lowest) {
                lowest = ratio;
                lowestName = text.name;
            }
        }
        qInfo("%s: %lld texts, lowest contrast %.1f:1 (%s)", qPrintable(window),
              qlonglong(texts.size()), lowest, qPrintable(lowestName));
    }

private:
    QTemporaryDir m_dir;
    RecordingPrompter m_prompter;
    AppContext m_context;
};

QTEST_MAIN(TestDarkScheme)
#include "tst_darkscheme.moc"
