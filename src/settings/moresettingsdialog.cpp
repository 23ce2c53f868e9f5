/*
 * Builds the two pages of the extra settings dialog and keeps them in step with CurrentSettings in
 * both directions. Each show function fills the widgets from a stored WhenSettings or ShowSettings
 * while m_showing is set, so the widgets' own change signals do not write back. The apply
 * functions read every widget into a copy of the stored settings and hand the whole copy to its
 * setter. The settings' change signals bring the pages back in line, so an edit made elsewhere
 * also shows here. Pausing and resuming are only requested through signals, and the pause shown
 * always comes from the stored pause end.
 */
#include "moresettingsdialog.h"

#include "controls/button/tavibutton.h"
#include "controls/clickablelabel/clickablelabel.h"
#include "display/cyclestatus.h"
#include "display/letterpreview.h"
#include "look/commandbutton.h"
#include "look/fonts.h"
#include "platform/colorvalue.h"
#include "platform/numbertext.h"
#include "platform/prompter.h"
#include "settings/currentsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// Monday comes first, and index i here is check box i and bit i of the show-day mask built in
// apply.
const char16_t *const DayNames[7] = {u"Monday", u"Tuesday",  u"Wednesday", u"Thursday",
                                     u"Friday", u"Saturday", u"Sunday"};

// Hours and minutes on a 24-hour clock, as quiet hours are set.
QTimeEdit *makeTimeEdit(QWidget *parent, const QString &name)
{
    auto *edit = new QTimeEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    return edit;
}

// These boxes run from 0, which reads "None" through the special value text, up to the given
// maximum.
QSpinBox *makeSpinBox(QWidget *parent, const QString &name, int maximum, int step,
                      const QString &suffix)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(0, maximum);
    box->setSingleStep(step);
    box->setSuffix(suffix);
    box->setSpecialValueText(QStringLiteral("None"));
    return box;
}

// A colour swatch that opens the colour dialog when clicked, as the panel's own; named by its
// tooltip for assistive technology.
ClickableLabel *makeSwatch(QWidget *parent, const QString &name, const QString &tip)
{
    auto *swatch = new ClickableLabel(parent);
    swatch->setObjectName(name);
    swatch->setToolTip(tip);
    swatch->setAccessibleName(tip);
    swatch->setFrameShape(QFrame::Box);
    swatch->setAutoFillBackground(true);
    // A fixed size keeps the swatch a small filled box instead of letting it grow with the grid.
    swatch->setFixedSize(33, 17);
    return swatch;
}

// A label that names the control beside it, as its buddy.
QLabel *labelFor(QWidget *control, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // The buddy ties the label to its control, so the label's text can serve as the control's name
    // for assistive technology.
    label->setBuddy(control);
    return label;
}

void paintSwatch(ClickableLabel *swatch, quint32 value)
{
    // The swatch paints its background from the Window role, because auto-fill is on, so painting
    // means replacing that role in a copy of its palette.
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, ColorValue::toColor(value));
    swatch->setPalette(palette);
    // The colour's name, in QColor's "#rrggbb" form, is also given as the swatch's value text.
    swatch->setValueText(ColorValue::toColor(value).name());
}

} // namespace

MoreSettingsDialog::MoreSettingsDialog(CurrentSettings &settings, Prompter &prompter,
                                       QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_prompter(prompter)
    , m_pages(new QTabWidget(this))
{
    setObjectName(QStringLiteral("frmMoreSettings"));
    setWindowTitle(QStringLiteral("Sunveil - More settings"));
    setFont(panelFont());
    m_pages->setObjectName(QStringLiteral("tabMoreSettings"));
    // Both pages are built before anything is shown, because showSettings and showLook below read
    // and write the widgets they create.
    m_pages->addTab(buildWhenPage(), QStringLiteral("When to show"));
    m_pages->addTab(buildShowPage(), QStringLiteral("How it shows"));

    cmdClose = placeCommandButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"),
                                  CommandIcon::Ok, 1, QRect(0, 0, 100, 33));
    cmdClose->setFixedSize(100, 33);
    // Close only accepts, since each change has already been handed to the settings as it was
    // made.
    connect(cmdClose, &TaviButton::Click, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);

    // The pages are filled once from the stored settings, then follow every later change to them,
    // whether made here or elsewhere.
    showSettings(m_settings.whenSettings());
    connect(&m_settings, &CurrentSettings::whenChanged, this,
            [this] { showSettings(m_settings.whenSettings()); });
    showLook(m_settings.showSettings());
    connect(&m_settings, &CurrentSettings::showChanged, this,
            [this] { showLook(m_settings.showSettings()); });
    // The preview also uses the panel's font, size and colour, so it is redrawn when those change.
    connect(&m_settings, &CurrentSettings::lettersChanged, this, &MoreSettingsDialog::showPreview);
    // Screens plugged in or taken away while the dialog is open are offered, or no longer.
    const auto screensChanged = [this] {
        fillScreens(m_settings.showSettings());
    };
    // fillScreens reads the stored choice, so it stays selected. Added screens are offered at
    // once; for a removal, the list is rebuilt by a queued call once control is back in the event
    // loop.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, screensChanged);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, screensChanged, Qt::QueuedConnection);
}

QWidget *MoreSettingsDialog::buildWhenPage()
{
    auto *page = new QWidget;

    auto *pause = new QGroupBox(QStringLiteral("Pause"), page);
    lblPause = new QLabel(pause);
    lblPause->setObjectName(QStringLiteral("lblPause"));
    cmbPause = new QComboBox(pause);
    cmbPause->setObjectName(QStringLiteral("cmbPause"));
    // Items go in the order of pauseChoices(), which the Pause button's handler relies on to find
    // the chosen length by index.
    for (const PauseChoice &choice : pauseChoices())
        cmbPause->addItem(choice.caption);
    cmdPause = new QPushButton(QStringLiteral("Pause"), pause);
    cmdPause->setObjectName(QStringLiteral("cmdPause"));
    cmdResume = new QPushButton(QStringLiteral("Resume"), pause);
    cmdResume->setObjectName(QStringLiteral("cmdResume"));
    auto *pauseRow = new QHBoxLayout;
    pauseRow->addWidget(labelFor(cmbPause, QStringLiteral("Show no messages for"), pause));
    pauseRow->addWidget(cmbPause);
    pauseRow->addWidget(cmdPause);
    pauseRow->addWidget(cmdResume);
    pauseRow->addStretch();
    auto *pauseLayout = new QVBoxLayout(pause);
    pauseLayout->addWidget(lblPause);
    pauseLayout->addLayout(pauseRow);
    connect(cmdPause, &QPushButton::clicked, this, [this] {
        // The combo's index picks the same place in a fresh pauseChoices() list. The bounds check
        // makes the click do nothing when no item is chosen (index -1).
        const QList<PauseChoice> choices = pauseChoices();
        const int index = cmbPause->currentIndex();
        if (index >= 0 && index < choices.size())
            emit pauseRequested(choices.at(index).length);
    });
    connect(cmdResume, &QPushButton::clicked, this, &MoreSettingsDialog::resumeRequested);

    auto *quiet = new QGroupBox(QStringLiteral("Quiet hours"), page);
    chkQuietHours = new QCheckBox(QStringLiteral("Show no messages from"), quiet);
    chkQuietHours->setObjectName(QStringLiteral("chkQuietHours"));
    timQuietFrom = makeTimeEdit(quiet, QStringLiteral("timQuietFrom"));
    timQuietTo = makeTimeEdit(quiet, QStringLiteral("timQuietTo"));
    // A check box, not a label, stands before this time edit, so the edit is named for assistive
    // technology directly.
    timQuietFrom->setAccessibleName(QStringLiteral("Quiet from"));
    auto *hours = new QHBoxLayout;
    hours->addWidget(chkQuietHours);
    hours->addWidget(timQuietFrom);
    hours->addWidget(labelFor(timQuietTo, QStringLiteral("to"), quiet));
    hours->addWidget(timQuietTo);
    hours->addStretch();
    auto *days = new QHBoxLayout;
    days->addWidget(new QLabel(QStringLiteral("Show messages on:"), quiet));
    for (int day = 0; day < 7; ++day) {
        // The boxes show short names such as "Mon" and the full name in the tooltip. Object names
        // count from 1, as the days passed to showsOn do.
        QCheckBox *box = new QCheckBox(QString::fromUtf16(DayNames[day]).left(3), quiet);
        box->setObjectName(QStringLiteral("chkShowDay(%1)").arg(day + 1));
        box->setToolTip(QString::fromUtf16(DayNames[day]));
        chkShowDay.at(std::size_t(day)) = box;
        days->addWidget(box);
    }
    days->addStretch();
    auto *quietLayout = new QVBoxLayout(quiet);
    quietLayout->addLayout(hours);
    quietLayout->addLayout(days);

    auto *holdBack = new QGroupBox(QStringLiteral("Hold messages back"), page);
    chkHoldBackFullScreen =
        new QCheckBox(QStringLiteral("While the active window is full-screen (a video, a game, "
                                     "a presentation)"),
                      holdBack);
    chkHoldBackFullScreen->setObjectName(QStringLiteral("chkHoldBackFullScreen"));
    chkHoldBackIdle = new QCheckBox(
        QStringLiteral("While the screen is locked, or I have been away for more than"), holdBack);
    chkHoldBackIdle->setObjectName(QStringLiteral("chkHoldBackIdle"));
    spnHoldBackIdleMinutes = new QSpinBox(holdBack);
    spnHoldBackIdleMinutes->setObjectName(QStringLiteral("spnHoldBackIdleMinutes"));
    // At least one minute, because apply stores zero minutes to mean this hold-back is off, and
    // the check box says that instead.
    spnHoldBackIdleMinutes->setRange(1, WhenSettings::MaxIdleMinutes);
    // Ten minutes until a stored value replaces it. The box keeps its value while the hold-back is
    // off, so ticking it again brings back the last number.
    spnHoldBackIdleMinutes->setValue(10);
    spnHoldBackIdleMinutes->setAccessibleName(QStringLiteral("Away for more than"));
    spnHoldBackIdleMinutes->setAccessibleDescription(QStringLiteral("minutes"));
    auto *idle = new QHBoxLayout;
    idle->addWidget(chkHoldBackIdle);
    idle->addWidget(spnHoldBackIdleMinutes);
    idle->addWidget(new QLabel(QStringLiteral("minutes"), holdBack));
    idle->addStretch();
    auto *holdBackLayout = new QVBoxLayout(holdBack);
    holdBackLayout->addWidget(chkHoldBackFullScreen);
    holdBackLayout->addLayout(idle);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(pause);
    layout->addWidget(quiet);
    layout->addWidget(holdBack);
    layout->addStretch();

    // Every control on this page leads to apply, which reads them all at once. The guard in apply
    // keeps the filling of the page from being taken as an edit.
    const auto changed = [this] {
        apply();
    };
    connect(chkQuietHours, &QCheckBox::toggled, this, changed);
    connect(timQuietFrom, &QTimeEdit::timeChanged, this, changed);
    connect(timQuietTo, &QTimeEdit::timeChanged, this, changed);
    for (QCheckBox *box : chkShowDay)
        connect(box, &QCheckBox::toggled, this, changed);
    connect(chkHoldBackFullScreen, &QCheckBox::toggled, this, changed);
    connect(chkHoldBackIdle, &QCheckBox::toggled, this, changed);
    connect(spnHoldBackIdleMinutes, &QSpinBox::valueChanged, this, changed);
    return page;
}

void MoreSettingsDialog::setRunning(bool running)
{
    // Only the label and the enabled states depend on this flag; the pause end itself is read
    // again from the settings.
    m_running = running;
    showPause(m_settings.whenSettings().pauseUntil);
}

void MoreSettingsDialog::setClock(std::function<QDateTime()> now)
{
    // A clock set from outside lets the pause's end be told against a time other than the
    // system's, and the label is redrawn with it at once.
    m_now = std::move(now);
    showPause(m_settings.whenSettings().pauseUntil);
}

void MoreSettingsDialog::showPause(const QDateTime &until)
{
    // An invalid end means no pause.
    const bool paused = until.isValid();
    if (paused) {
        // The end is told relative to the clock's current time, through CycleStatus::clockText.
        lblPause->setText(
            QStringLiteral("Paused until %1.").arg(CycleStatus::clockText(until, m_now())));
    } else if (m_running) {
        lblPause->setText(QStringLiteral("Not paused."));
    } else {
        lblPause->setText(QStringLiteral("Not paused. Only a running display can be paused: "
                                         "press Start first."));
    }
    // Pausing needs a running display, but resuming needs only a pause, so a pause left over while
    // stopped can still be ended.
    cmbPause->setEnabled(m_running);
    cmdPause->setEnabled(m_running);
    cmdResume->setEnabled(paused);
}

void MoreSettingsDialog::showSettings(const WhenSettings &when)
{
    // While this is set, the widget signals below reach apply and find it returning at once. The
    // rollback restores the earlier value on every exit, so a show function called inside another
    // leaves the flag still set.
    const QScopedValueRollback showing(m_showing, true);
    showPause(when.pauseUntil);
    // Quiet hours count as on only when both ends are valid times; apply stores two invalid times
    // to mean off.
    chkQuietHours->setChecked(when.quietFrom.isValid() && when.quietTo.isValid());
    // When quiet hours are off, the edits keep what they show, so ticking the box again offers the
    // last span. Only when both show the same time, as both do at 00:00 on the first fill, are
    // they replaced.
    if (chkQuietHours->isChecked()) {
        timQuietFrom->setTime(when.quietFrom);
        timQuietTo->setTime(when.quietTo);
    } else if (timQuietFrom->time() == timQuietTo->time()) {
        // Evening to morning, ready for the tick.
        timQuietFrom->setTime(QTime(22, 0));
        timQuietTo->setTime(QTime(7, 0));
    }
    timQuietFrom->setEnabled(chkQuietHours->isChecked());
    timQuietTo->setEnabled(chkQuietHours->isChecked());
    // The boxes count from 0, while the days passed to showsOn count from 1.
    for (int day = 1; day <= 7; ++day)
        chkShowDay.at(std::size_t(day - 1))->setChecked(when.showsOn(day));
    chkHoldBackFullScreen->setChecked(when.holdBackFullScreen);
    // Zero idle minutes means off. Otherwise the spin box takes the stored number; when off, it
    // keeps its own.
    chkHoldBackIdle->setChecked(when.holdBackIdleMinutes > 0);
    if (when.holdBackIdleMinutes > 0)
        spnHoldBackIdleMinutes->setValue(when.holdBackIdleMinutes);
    spnHoldBackIdleMinutes->setEnabled(chkHoldBackIdle->isChecked());
}

void MoreSettingsDialog::apply()
{
    // While showSettings fills the page, the half-filled state must not be stored.
    if (m_showing)
        return;
    // Starting from the stored settings lets fields this page has no control for, such as the
    // pause end, pass through unchanged.
    WhenSettings when = m_settings.whenSettings();
    // Unticked quiet hours store invalid times, whatever the edits still show.
    when.quietFrom = chkQuietHours->isChecked() ? timQuietFrom->time() : QTime();
    when.quietTo = chkQuietHours->isChecked() ? timQuietTo->time() : QTime();
    quint8 days = 0;
    for (int day = 0; day < 7; ++day) {
        // Box i sets bit i. For example, Monday and Wednesday ticked give 1 | 4 = 5.
        if (chkShowDay.at(std::size_t(day))->isChecked())
            days |= quint8(1u << day);
    }
    // Messages show on one day at least: the last day unticked stays ticked.
    when.showDays = days != 0 ? days : m_settings.whenSettings().showDays;
    when.holdBackFullScreen = chkHoldBackFullScreen->isChecked();
    // Unticked stores 0 minutes, while the spin box keeps its value for next time.
    when.holdBackIdleMinutes = chkHoldBackIdle->isChecked() ? spnHoldBackIdleMinutes->value() : 0;
    m_settings.setWhenSettings(when);
    // The page is shown again from what was stored, not from the boxes. This re-ticks a refused
    // last day and makes the time edits follow the check box, even if no change signal arrives.
    showSettings(m_settings.whenSettings());
}

QWidget *MoreSettingsDialog::buildShowPage()
{
    auto *page = new QWidget;

    auto *letters = new QGroupBox(QStringLiteral("Letters"), page);
    // The maxima come from ShowSettings, so the boxes cannot offer values beyond them. The fade
    // box steps by 100 ms.
    spnOutline = makeSpinBox(letters, QStringLiteral("spnOutline"), ShowSettings::MaxOutline, 1,
                             QStringLiteral(" pixels"));
    lblOutlineColor = makeSwatch(letters, QStringLiteral("lblOutlineColor"),
                                 QStringLiteral("The outline's colour"));
    spnShadow = makeSpinBox(letters, QStringLiteral("spnShadow"), ShowSettings::MaxShadow, 1,
                            QStringLiteral(" pixels"));
    lblShadowColor = makeSwatch(letters, QStringLiteral("lblShadowColor"),
                                QStringLiteral("The shadow's colour"));
    spnFadeMs = makeSpinBox(letters, QStringLiteral("spnFadeMs"), ShowSettings::MaxFadeMs, 100,
                            QStringLiteral(" ms"));
    // showPreview draws the preview from the stored settings, not from these boxes directly.
    picPreview = new LetterPreview(letters);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    auto *compositing =
        new QLabel(QStringLiteral("Smooth edges and the fade need a desktop that composites "
                                  "windows; elsewhere the letters have sharp edges."),
                   letters);
    compositing->setWordWrap(true);

    auto *grid = new QGridLayout(letters);
    grid->addWidget(labelFor(spnOutline, QStringLiteral("Outline around the letters:"), letters), 0,
                    0);
    grid->addWidget(spnOutline, 0, 1);
    grid->addWidget(lblOutlineColor, 0, 2);
    grid->addWidget(labelFor(spnShadow, QStringLiteral("Shadow below and right of them:"), letters),
                    1, 0);
    grid->addWidget(spnShadow, 1, 1);
    grid->addWidget(lblShadowColor, 1, 2);
    grid->addWidget(labelFor(spnFadeMs, QStringLiteral("Fade in and out:"), letters), 2, 0);
    grid->addWidget(spnFadeMs, 2, 1);
    grid->addWidget(compositing, 3, 0, 1, 4);
    grid->addWidget(picPreview, 4, 0, 1, 4);
    // Column 3 is empty and takes the spare width, keeping the boxes and swatches at their natural
    // size on the left.
    grid->setColumnStretch(3, 1);

    auto *where = new QGroupBox(QStringLiteral("Where and in which order"), page);
    cmbScreen = new QComboBox(where);
    cmbScreen->setObjectName(QStringLiteral("cmbScreen"));
    cmbOrder = new QComboBox(where);
    cmbOrder->setObjectName(QStringLiteral("cmbOrder"));
    // Each item carries the Order's value as an int, which applyLook turns back into the enum.
    cmbOrder->addItem(QStringLiteral("In order, as the files hold them"),
                      QVariant::fromValue(int(ShowSettings::Order::InOrder)));
    cmbOrder->addItem(QStringLiteral("Shuffled, each message once a round"),
                      QVariant::fromValue(int(ShowSettings::Order::Shuffled)));
    auto *form = new QFormLayout(where);
    form->addRow(QStringLiteral("Show messages on:"), cmbScreen);
    form->addRow(QStringLiteral("Order:"), cmbOrder);
    chkAnnounce =
        new QCheckBox(QStringLiteral("Tell each message to screen readers, to be spoken"), where);
    chkAnnounce->setObjectName(QStringLiteral("chkAnnounce"));
    form->addRow(chkAnnounce);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(letters);
    layout->addWidget(where);
    layout->addStretch();

    // Every value control on this page leads to applyLook, which stores the whole look. Colours go
    // through chooseColor instead, because they are picked in a dialog.
    for (QSpinBox *box : {spnOutline, spnShadow, spnFadeMs})
        connect(box, &QSpinBox::valueChanged, this, &MoreSettingsDialog::applyLook);
    connect(cmbScreen, &QComboBox::currentIndexChanged, this, &MoreSettingsDialog::applyLook);
    connect(cmbOrder, &QComboBox::currentIndexChanged, this, &MoreSettingsDialog::applyLook);
    connect(chkAnnounce, &QCheckBox::toggled, this, &MoreSettingsDialog::applyLook);
    // The member pointer picks which of the two colours the dialog edits.
    connect(lblOutlineColor, &ClickableLabel::activated, this,
            [this] { chooseColor(&ShowSettings::outlineColor); });
    connect(lblShadowColor, &ClickableLabel::activated, this,
            [this] { chooseColor(&ShowSettings::shadowColor); });
    return page;
}

void MoreSettingsDialog::fillScreens(const ShowSettings &show)
{
    const QScopedValueRollback showing(m_showing, true);
    // Clearing and refilling emit currentIndexChanged, which the guard keeps from reaching
    // applyLook as a choice.
    cmbScreen->clear();
    // The first three items carry fixed data that applyLook recognises; every other item's data is
    // a screen name.
    cmbScreen->addItem(QStringLiteral("The primary screen"), QStringLiteral("Primary"));
    cmbScreen->addItem(QStringLiteral("The screen under the mouse pointer"),
                       QStringLiteral("Mouse"));
    cmbScreen->addItem(QStringLiteral("Every screen"), QStringLiteral("All"));
    QStringList present;
    for (const QScreen *screen : QGuiApplication::screens())
        present.append(screen->name());
    for (const QString &name : std::as_const(present))
        cmbScreen->addItem(QStringLiteral("The screen %1").arg(name), name);
    // A named screen that is not connected still gets an item, so the choice survives until the
    // screen returns. For example, with screens DP-1 and HDMI-1 present and HDMI-2 stored, items 0
    // to 2 are fixed, DP-1 is 3, HDMI-1 is 4 and the absent HDMI-2 is 5.
    if (show.screen == ShowSettings::Screen::Named && !present.contains(show.screenName))
        cmbScreen->addItem(QStringLiteral("The screen %1 (not connected: the primary screen "
                                          "meanwhile)")
                               .arg(show.screenName),
                           show.screenName);
    switch (show.screen) {
    case ShowSettings::Screen::Primary:
        cmbScreen->setCurrentIndex(0);
        break;
    case ShowSettings::Screen::Mouse:
        cmbScreen->setCurrentIndex(1);
        break;
    case ShowSettings::Screen::All:
        cmbScreen->setCurrentIndex(2);
        break;
    case ShowSettings::Screen::Named:
        // findData finds the named item added above. The max keeps a named choice off the first
        // three items, even if a name matched their data.
        cmbScreen->setCurrentIndex(std::max(3, cmbScreen->findData(show.screenName)));
        break;
    }
}

void MoreSettingsDialog::showLook(const ShowSettings &show)
{
    // This is guarded as showSettings is. fillScreens sets the flag again, and on return restores
    // it to true, not false.
    const QScopedValueRollback showing(m_showing, true);
    spnOutline->setValue(show.outline);
    spnShadow->setValue(show.shadow);
    spnFadeMs->setValue(show.fadeMs);
    paintSwatch(lblOutlineColor, show.outlineColor);
    paintSwatch(lblShadowColor, show.shadowColor);
    fillScreens(show);
    cmbOrder->setCurrentIndex(show.order == ShowSettings::Order::Shuffled ? 1 : 0);
    chkAnnounce->setChecked(show.announce);
    // The preview follows the stored look, which showPreview reads again itself.
    showPreview();
}

void MoreSettingsDialog::showPreview()
{
    // It reads the stored settings rather than the widgets, so lettersChanged can call it as well.
    const ShowSettings show = m_settings.showSettings();
    LetterPreview::Look look;
    look.text = QStringLiteral("Sunveil");
    // The panel's font, at most as large as the preview holds.
    look.font = QFont(m_settings.fontName());
    // A size text that gives no number falls back to 17, and the result is held between 6 and 26
    // points. For example, "40" draws at 26 and "3" at 6.
    const double size = NumberText::toNumber(m_settings.fontSizeText()).value_or(17);
    look.font.setPointSizeF(std::clamp(size, 6.0, 26.0));
    // The colours are for the letters, the outline and the shadow, in that order. The letters take
    // the panel's colour; the other two take the look's.
    look.colors = {ColorValue::toColor(m_settings.color()), ColorValue::toColor(show.outlineColor),
                   ColorValue::toColor(show.shadowColor)};
    look.outline = show.outline;
    look.shadow = show.shadow;
    picPreview->setLook(look);
}

void MoreSettingsDialog::applyLook()
{
    if (m_showing)
        return;
    // Starting from the stored look and overwriting every field this page shows lets the colours,
    // set only through chooseColor, pass through.
    ShowSettings show = m_settings.showSettings();
    show.outline = spnOutline->value();
    show.shadow = spnShadow->value();
    show.fadeMs = spnFadeMs->value();
    const QString screen = cmbScreen->currentData().toString();
    // Only a named screen keeps a name; the three fixed choices store an empty one.
    show.screenName.clear();
    if (screen == QStringLiteral("Primary")) {
        show.screen = ShowSettings::Screen::Primary;
    } else if (screen == QStringLiteral("Mouse")) {
        show.screen = ShowSettings::Screen::Mouse;
    } else if (screen == QStringLiteral("All")) {
        show.screen = ShowSettings::Screen::All;
    } else {
        show.screen = ShowSettings::Screen::Named;
        show.screenName = screen;
    }
    show.order = ShowSettings::Order(cmbOrder->currentData().toInt());
    show.announce = chkAnnounce->isChecked();
    // If the settings report the change, showLook fills the page again under the guard, so this
    // does not run a second time.
    m_settings.setShowSettings(show);
}

void MoreSettingsDialog::chooseColor(quint32 ShowSettings::*color)
{
    ShowSettings show = m_settings.showSettings();
    // An empty result means the colour dialog gave no choice, and nothing is stored then.
    const std::optional<quint32> chosen = m_prompter.chooseColor(show.*color);
    if (!chosen)
        return;
    // Only the low 24 bits are kept, the 0x00BBGGRR form the settings use. For example, 0xff123456
    // is stored as 0x123456.
    show.*color = *chosen & 0xffffff;
    m_settings.setShowSettings(show);
}
