/*
 * Builds the fixed-size About box on an OrlaFrames frame: two grey bars, the program's icon and
 * maker logo, name and version labels, a website link, a support link, and an Ok button that
 * accepts. The two links are ClickableLabels that the dialog filters. Moving over one colors it as
 * hovered, and a mouse release or a keyboard activation sends it to openLink. openLink builds the
 * target with webTarget() or mailTarget() and hands it to Navigate(), which calls the navigator
 * that setNavigator() can replace.
 */
#include "frmabout.h"
#include "look/placedlabel.h"

#include "controls/button/tavibutton.h"
#include "controls/clickablelabel/clickablelabel.h"
#include "controls/frame/orlaframes.h"
#include "look/commandbutton.h"
#include "look/frameinstances.h"
#include "look/programicon.h"
#include "platform/failure.h"
#include "platform/twips.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QUrl>

#ifndef SUNVEIL_WEBSITE
// Build settings may supply these three texts. These fallbacks are used otherwise.
#define SUNVEIL_WEBSITE "https://example.org/"
#endif
#ifndef SUNVEIL_SUPPORT_EMAIL
#define SUNVEIL_SUPPORT_EMAIL "support@example.org"
#endif
#ifndef SUNVEIL_CREDIT
#define SUNVEIL_CREDIT "Made by the Sunveil developers."
#endif

namespace {

// A link of the box at its place: its text is plain, as every label's.
ClickableLabel *placeLink(QWidget *parent, const QString &objectName, const QString &text,
                          QRect place)
{
    auto *link = new ClickableLabel(parent, ClickableLabel::Kind::Link);
    link->setObjectName(objectName);
    link->setText(text);
    link->setGeometry(place);
    return link;
}

// The box's font is Arial at 8.25 points, and it is bold only for the program's name.
QFont arial(bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

// The link shows only the host of the configured address. When the address parses with no host, as
// a bare name without a scheme does, the whole text is shown instead.
QString websiteHost()
{
    const QUrl url(QStringLiteral(SUNVEIL_WEBSITE));
    return url.host().isEmpty() ? QStringLiteral(SUNVEIL_WEBSITE) : url.host();
}

} // namespace

FrmAbout::FrmAbout(const AppContext &context, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
    , m_context(context)
    , m_navigator([](const QString &target) {
        // TolerantMode accepts the mail target with its spaces, encoding them rather than
        // rejecting the text.
        QDesktopServices::openUrl(QUrl(target, QUrl::TolerantMode));
    })
    , OrlaFrames1(OrlaFramesInstances::makeAboutFrame(this))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    // Modal to the window it is opened over, not to the whole program: the notification icon
    // and its menu keep answering while it is open.
    setWindowModality(Qt::WindowModal);
    // Every size and place in the box is given in twips and converted to pixels.
    setFixedSize(twipsToPixels(4935), twipsToPixels(3030));
    setFont(arial());
    if (parent)
        setWindowIcon(parent->windowIcon());
    // Moving over the frame itself, off the links, turns both links blue.
    connect(OrlaFrames1, &OrlaFrames::MouseMove, this,
            [this] { setLinkColors(linkColor(), linkColor()); });

    // These bars sit behind the website and support rows. They are made before the labels, so as
    // earlier siblings they are painted beneath them.
    for (const QRect &place : {twipsRect(1275, 825, 3135, 255), twipsRect(1275, 1185, 3135, 255)}) {
        auto *shape = new QLabel(OrlaFrames1);
        shape->setGeometry(place);
        shape->setAutoFillBackground(true);
        QPalette grey = shape->palette();
        grey.setColor(QPalette::Window, QColor(227, 227, 227));
        shape->setPalette(grey);
    }
    auto *icon = placeLabel(OrlaFrames1, QStringLiteral("ImgIcon"), QString(),
                            twipsRect(285, 1370, 480, 480));
    // Both pictures at the pixels of the screen.
    icon->setPixmap(programPicture(32, devicePixelRatioF()));
    auto *logo = placeLabel(OrlaFrames1, QStringLiteral("imgQuenbrook"), QString(),
                            twipsRect(225, 360, 660, 660));
    logo->setPixmap(makerLogo(devicePixelRatioF()));
    placeLabel(OrlaFrames1, QStringLiteral("lblInfo"), QStringLiteral("Sunveil"),
               twipsRect(1320, 360, 1635, 255))
        ->setFont(arial(true));
    placeLabel(OrlaFrames1, QStringLiteral("Label1"), QStringLiteral("Version: 1.0.0"),
               twipsRect(2880, 360, 2715, 255));
    QLabel *websiteLabel = placeLabel(OrlaFrames1, QStringLiteral("LBL(0)"),
                                      QStringLiteral("WebSite:"), twipsRect(1440, 840, 660, 195));
    lblWebsite = placeLink(OrlaFrames1, QStringLiteral("lblWebsite"), websiteHost(),
                           twipsRect(2280, 840, 1080, 195));
    websiteLabel->setBuddy(lblWebsite);
    QLabel *emailLabel = placeLabel(OrlaFrames1, QStringLiteral("LBL(1)"),
                                    QStringLiteral("Support:"), twipsRect(1440, 1200, 600, 195));
    lblEmail = placeLink(OrlaFrames1, QStringLiteral("lblEmail"),
                         QStringLiteral(SUNVEIL_SUPPORT_EMAIL), twipsRect(2280, 1200, 1395, 195));
    emailLabel->setBuddy(lblEmail);
    auto *credit = placeLabel(OrlaFrames1, QStringLiteral("lblProgrammer"),
                              QStringLiteral(SUNVEIL_CREDIT), twipsRect(1200, 1680, 3285, 390));
    credit->setWordWrap(true);
    for (ClickableLabel *link : {lblWebsite, lblEmail}) {
        // An address longer than its place is shown whole, never cut.
        link->resize(std::max(link->width(), link->sizeHint().width()), link->height());
        // Without mouse tracking, MouseMove would reach the filter only while a button is held
        // down.
        link->setMouseTracking(true);
        link->installEventFilter(this);
    }
    // The keyboard and assistive technology open them as a click does.
    connect(lblWebsite, &ClickableLabel::activated, this, [this] { openLink(lblWebsite); });
    connect(lblEmail, &ClickableLabel::activated, this, [this] { openLink(lblEmail); });
    // Both links start in the plain link color.
    setLinkColors(linkColor(), linkColor());

    TaviButton *cmdOk = placeCommandButton(this, QStringLiteral("cmdOk"), QStringLiteral("Ok"),
                                           CommandIcon::Ok, 1, twipsRect(3600, 2415, 1215, 495));
    connect(cmdOk, &TaviButton::Click, this, &QDialog::accept);
    // The box opens on its Ok button; Tab goes on to the links.
    cmdOk->setFocus();
}

// Replaces what Navigate() does with a target. The default opens the target through the desktop.
void FrmAbout::setNavigator(std::function<void(const QString &)> navigator)
{
    m_navigator = std::move(navigator);
}

void FrmAbout::Navigate(const QString &target)
{
    m_navigator(target);
}

// A mailto target for the support address, with a subject and a body filled in for the mail
// program.
QString FrmAbout::mailTarget() const
{
    return QStringLiteral("mailto:") + QStringLiteral(SUNVEIL_SUPPORT_EMAIL) +
           QStringLiteral("?subject=") + QStringLiteral("Sunveil v 1&body=") +
           QStringLiteral("Your Message...");
}

QString FrmAbout::webTarget() const
{
    QString url = QStringLiteral(SUNVEIL_WEBSITE);
    if (!url.contains(QStringLiteral("://")))
        url.prepend(QStringLiteral("http://"));
    if (!url.endsWith(u'/'))
        url += u'/';
    return url;
}

QColor FrmAbout::linkColor() const
{
    // Blue (0, 0, 255), or darker under a high-contrast desktop.
    return QApplication::palette().color(QPalette::Active, QPalette::Link);
}

QColor FrmAbout::hoverColor() const
{
    // Green (0, 128, 0), or darker under a high-contrast desktop.
    return QApplication::palette().color(QPalette::Active, QPalette::LinkVisited);
}

// The first color goes to the support link and the second to the website link, set as WindowText,
// the role a label draws its text with.
void FrmAbout::setLinkColors(const QColor &email, const QColor &website)
{
    for (const auto &[label, color] :
         {std::pair{lblEmail, email}, std::pair{lblWebsite, website}}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }
}

// Only events on the two links are handled here. A move over one gives that link the hover color
// and the other the link color. Both that event and a button release are consumed, so the label
// never sees them. Everything else goes on to QDialog.
bool FrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    const bool overLink = watched == lblEmail || watched == lblWebsite;
    if (event->type() == QEvent::MouseMove && overLink) {
        setLinkColors(watched == lblEmail ? hoverColor() : linkColor(),
                      watched == lblWebsite ? hoverColor() : linkColor());
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && overLink) {
        // Any mouse button opens the link.
        openLink(static_cast<QLabel *>(watched));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The link is told apart by pointer: the support link opens the mail target and any other opens
// the web target. Each navigation runs inside reportAndStop with the box's prompter and a text
// naming the handler.
void FrmAbout::openLink(const QLabel *link)
{
    if (link == lblEmail)
        reportAndStop(*m_context.prompter,
                      QStringLiteral(") in procedure lblEmail_MouseUp of Form frmAbout"),
                      [this] { Navigate(mailTarget()); });
    else
        reportAndStop(*m_context.prompter,
                      QStringLiteral(") in procedure lblWebSite_MouseUp of Form frmAbout"),
                      [this] { Navigate(webTarget()); });
}
