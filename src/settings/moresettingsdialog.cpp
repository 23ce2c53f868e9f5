#include "moresettingsdialog.h"

#include "controls/button/tavibutton.h"
#include "look/commandbutton.h"
#include "look/fonts.h"
#include "settings/settingspanel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

const char16_t *const DayNames[7] = {u"Monday", u"Tuesday",  u"Wednesday", u"Thursday",
                                     u"Friday", u"Saturday", u"Sunday"};

QTimeEdit *makeTimeEdit(QWidget *parent, const QString &name)
{
    auto *edit = new QTimeEdit(parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    return edit;
}

} // namespace

MoreSettingsDialog::MoreSettingsDialog(SettingsPanel &panel, QWidget *parent)
    : QDialog(parent)
    , m_panel(panel)
    , m_pages(new QTabWidget(this))
{
    setObjectName(QStringLiteral("frmMoreSettings"));
    setWindowTitle(QStringLiteral("Sunveil - More settings"));
    setFont(panelFont());
    m_pages->setObjectName(QStringLiteral("tabMoreSettings"));
    m_pages->addTab(buildWhenPage(), QStringLiteral("When to show"));

    cmdClose = placeCommandButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"),
                                  CommandIcon::Ok, 1, QRect(0, 0, 100, 33));
    cmdClose->setFixedSize(100, 33);
    connect(cmdClose, &TaviButton::Click, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);

    showSettings(m_panel.whenSettings());
    connect(&m_panel, &SettingsPanel::whenChanged, this,
            [this] { showSettings(m_panel.whenSettings()); });
}

QWidget *MoreSettingsDialog::buildWhenPage()
{
    auto *page = new QWidget;

    auto *quiet = new QGroupBox(QStringLiteral("Quiet hours"), page);
    chkQuietHours = new QCheckBox(QStringLiteral("Show no messages from"), quiet);
    chkQuietHours->setObjectName(QStringLiteral("chkQuietHours"));
    timQuietFrom = makeTimeEdit(quiet, QStringLiteral("timQuietFrom"));
    timQuietTo = makeTimeEdit(quiet, QStringLiteral("timQuietTo"));
    auto *hours = new QHBoxLayout;
    hours->addWidget(chkQuietHours);
    hours->addWidget(timQuietFrom);
    hours->addWidget(new QLabel(QStringLiteral("to"), quiet));
    hours->addWidget(timQuietTo);
    hours->addStretch();
    auto *days = new QHBoxLayout;
    days->addWidget(new QLabel(QStringLiteral("Show messages on:"), quiet));
    for (int day = 0; day < 7; ++day) {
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
    spnHoldBackIdleMinutes->setRange(1, WhenSettings::MaxIdleMinutes);
    spnHoldBackIdleMinutes->setValue(10);
    auto *idle = new QHBoxLayout;
    idle->addWidget(chkHoldBackIdle);
    idle->addWidget(spnHoldBackIdleMinutes);
    idle->addWidget(new QLabel(QStringLiteral("minutes"), holdBack));
    idle->addStretch();
    auto *holdBackLayout = new QVBoxLayout(holdBack);
    holdBackLayout->addWidget(chkHoldBackFullScreen);
    holdBackLayout->addLayout(idle);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(quiet);
    layout->addWidget(holdBack);
    layout->addStretch();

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

void MoreSettingsDialog::showSettings(const WhenSettings &when)
{
    const QScopedValueRollback showing(m_showing, true);
    chkQuietHours->setChecked(when.quietFrom.isValid() && when.quietTo.isValid());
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
    for (int day = 1; day <= 7; ++day)
        chkShowDay.at(std::size_t(day - 1))->setChecked(when.showsOn(day));
    chkHoldBackFullScreen->setChecked(when.holdBackFullScreen);
    chkHoldBackIdle->setChecked(when.holdBackIdleMinutes > 0);
    if (when.holdBackIdleMinutes > 0)
        spnHoldBackIdleMinutes->setValue(when.holdBackIdleMinutes);
    spnHoldBackIdleMinutes->setEnabled(chkHoldBackIdle->isChecked());
}

void MoreSettingsDialog::apply()
{
    if (m_showing)
        return;
    WhenSettings when = m_panel.whenSettings();
    when.quietFrom = chkQuietHours->isChecked() ? timQuietFrom->time() : QTime();
    when.quietTo = chkQuietHours->isChecked() ? timQuietTo->time() : QTime();
    quint8 days = 0;
    for (int day = 0; day < 7; ++day) {
        if (chkShowDay.at(std::size_t(day))->isChecked())
            days |= quint8(1u << day);
    }
    // Messages show on one day at least: the last day unticked stays ticked.
    when.showDays = days != 0 ? days : m_panel.whenSettings().showDays;
    when.holdBackFullScreen = chkHoldBackFullScreen->isChecked();
    when.holdBackIdleMinutes = chkHoldBackIdle->isChecked() ? spnHoldBackIdleMinutes->value() : 0;
    m_panel.setWhenSettings(when);
    showSettings(m_panel.whenSettings());
}
