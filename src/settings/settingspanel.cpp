#include "settingspanel.h"
#include "look/commandbutton.h"
#include "look/fonts.h"
#include "look/placedlabel.h"

#include "controls/button/tavibutton.h"
#include "controls/clickablelabel/clickablelabel.h"
#include "controls/updown/updown.h"
#include "platform/colorvalue.h"
#include "platform/numbertext.h"
#include "platform/prompter.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>

#include <tuple>

namespace {

// A light-grey line round its rectangle, nothing inside; painted by hand, as a style sheet would
// bring Qt's style-sheet machinery into the start of the window for four lines.
class Outline final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Four bands one pixel wide, so that the line scales with the screen as a border does.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor grey(192, 192, 192);
        const qreal w = width();
        const qreal h = height();
        painter.fillRect(QRectF(0, 0, w, 1), grey);
        painter.fillRect(QRectF(0, h - 1, w, 1), grey);
        painter.fillRect(QRectF(0, 1, 1, h - 2), grey);
        painter.fillRect(QRectF(w - 1, 1, 1, h - 2), grey);
    }
};

// The text with each line break (CR LF, a lone CR or LF) and NUL made a space.
QString oneLine(const QString &text)
{
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar &c : line) {
        if (c == u'\r' || c == u'\n' || c == QChar(u'\0'))
            c = u' ';
    }
    return line;
}

QLineEdit *makeBox(QWidget *parent, const QString &name, QRect place)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    return box;
}

UpDown *makeUpDown(QWidget *parent, const QString &name, const CurrentSettings::Number &number,
                   QRect place)
{
    auto *upDown = new UpDown(number.minimum, number.maximum, number.value, parent);
    upDown->setObjectName(name);
    upDown->setGeometry(place);
    return upDown;
}

// A label that opens a dialog: the keyboard reaches it in its place, a screen reader reads it as
// a button named for what it chooses.
ClickableLabel *makePicker(QWidget *parent, const QString &objectName,
                           const QString &accessibleName, QRect place)
{
    auto *label = new ClickableLabel(parent);
    label->setObjectName(objectName);
    label->setAccessibleName(accessibleName);
    label->setGeometry(place);
    return label;
}

// The label's text names the controls beside it for assistive technology: the box (its buddy,
// as Qt reads it) and the up-down that steps it; `unit` describes both.
void nameByLabel(QLabel *label, QLineEdit *box, UpDown *upDown, const QString &unit = QString())
{
    label->setBuddy(box);
    QString name = label->text();
    if (name.endsWith(u':'))
        name.chop(1);
    upDown->setAccessibleName(name);
    box->setAccessibleDescription(unit);
    upDown->setAccessibleDescription(unit);
}

} // namespace

SettingsPanel::SettingsPanel(CurrentSettings &settings, Prompter &prompter, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_prompter(prompter)
{
    setFont(panelFont());
    buildControls();
    showSettings();
    connectControls();
}

void SettingsPanel::buildControls()
{
    // Four light-grey outlines group the controls; they lie below everything else.
    int shapes = 0;
    for (const QRect &place : {twipsRect(240, 240, 4095, 1215), twipsRect(4440, 240, 4095, 1215),
                               twipsRect(240, 1560, 4095, 855), twipsRect(4440, 1560, 4095, 855)}) {
        auto *shape = new Outline(this);
        shape->setObjectName(QStringLiteral("Shape1(%1)").arg(shapes++));
        shape->setGeometry(place);
    }

    for (int i = 0; i < 3; ++i) {
        MessageKind kind = MessageKind::Emphasis;
        kindFromIndex(i, &kind);
        auto *option = new QRadioButton(QString::fromUtf16(kindInfo(kind).optionCaption), this);
        option->setObjectName(QStringLiteral("OptionShowText(%1)").arg(i));
        option->setGeometry(twipsRect(480, 360 + 360 * i, 3135, 255));
        OptionShowText.at(std::size_t(i)) = option;
    }

    QLabel *locationLabel =
        placeLabel(this, QStringLiteral("lblCaption(6)"), QStringLiteral("Location Messages:"),
                   twipsRect(4560, 360, 1575, 255));
    cmbLocation = new QComboBox(this);
    locationLabel->setBuddy(cmbLocation);
    cmbLocation->setObjectName(QStringLiteral("cmbLocation"));
    cmbLocation->addItems({QStringLiteral("Top right"), QStringLiteral("Top left"),
                           QStringLiteral("Middle of the screen"), QStringLiteral("Bottom right"),
                           QStringLiteral("Bottom left")});
    cmbLocation->setCurrentIndex(-1);
    cmbLocation->setGeometry(twipsRect(6120, 360, 2175, 315));

    placeLabel(this, QStringLiteral("lblCaption(7)"), QStringLiteral("Font Name:"),
               twipsRect(4560, 720, 1455, 255));
    lblFont = makePicker(this, QStringLiteral("lblFont"), QStringLiteral("Font name"),
                         twipsRect(6120, 720, 2295, 255));
    lblFont->setText(QStringLiteral("Tahoma"));
    QFont bold = font();
    bold.setBold(true);
    lblFont->setFont(bold);
    QPalette darkBlue = lblFont->palette();
    darkBlue.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblFont->setPalette(darkBlue);

    placeLabel(this, QStringLiteral("lblCaption(11)"), QStringLiteral("Font color:"),
               twipsRect(4560, 1080, 1455, 255));
    lblColor = makePicker(this, QStringLiteral("lblColor"), QStringLiteral("Font color"),
                          twipsRect(6120, 1080, 495, 255));
    lblColor->setFrameShape(QFrame::Box);
    lblColor->setAutoFillBackground(true);

    QLabel *sizeLabel = placeLabel(this, QStringLiteral("lblCaption(10)"),
                                   QStringLiteral("Font size:"), twipsRect(6720, 1080, 855, 255));
    UpFontSize = makeUpDown(this, QStringLiteral("UpFontSize"), m_settings.fontSize(),
                            twipsRect(7560, 1065, 255, 300));
    txtFontSize = makeBox(this, QStringLiteral("txtFontSize"), twipsRect(7800, 1080, 495, 285));
    nameByLabel(sizeLabel, txtFontSize, UpFontSize);

    QLabel *intervalLabel =
        placeLabel(this, QStringLiteral("lblCaption(2)"), QStringLiteral("Display messages every"),
                   twipsRect(480, 1680, 1935, 255));
    UpInvertal = makeUpDown(this, QStringLiteral("UpInvertal"), m_settings.interval(),
                            twipsRect(2520, 1665, 255, 300));
    txtInvertal = makeBox(this, QStringLiteral("txtInvertal"), twipsRect(2760, 1680, 495, 285));
    QLabel *intervalUnit = placeLabel(this, QStringLiteral("lblCaption(3)"),
                                      QStringLiteral("seconds"), twipsRect(3360, 1680, 735, 255));
    nameByLabel(intervalLabel, txtInvertal, UpInvertal, intervalUnit->text());

    QLabel *showLabel =
        placeLabel(this, QStringLiteral("lblCaption(4)"), QStringLiteral("Display messages for"),
                   twipsRect(480, 2040, 1815, 255));
    UpShowTime = makeUpDown(this, QStringLiteral("UpShowTime"), m_settings.showTime(),
                            twipsRect(2520, 2025, 255, 300));
    txtShowTime = makeBox(this, QStringLiteral("txtShowTime"), twipsRect(2760, 2040, 495, 285));
    QLabel *showUnit = placeLabel(this, QStringLiteral("lblCaption(5)"), QStringLiteral("seconds"),
                                  twipsRect(3360, 2040, 735, 255));
    nameByLabel(showLabel, txtShowTime, UpShowTime, showUnit->text());

    CheckStartUp = new QCheckBox(QStringLiteral("launch \"Sunveil\" on startup"), this);
    CheckStartUp->setObjectName(QStringLiteral("CheckStartUp"));
    CheckStartUp->setGeometry(twipsRect(4560, 1680, 3855, 255));

    // Below the start-up box, in the free part of its group.
    cmdMoreSettings = placeCommandButton(this, QStringLiteral("cmdMoreSettings"),
                                         QStringLiteral("More settings\u2026"), CommandIcon::Edit,
                                         1, twipsRect(4560, 2010, 2055, 345));
}

void SettingsPanel::connectControls()
{
    for (int i = 0; i < 3; ++i) {
        connect(OptionShowText.at(std::size_t(i)), &QRadioButton::toggled, this,
                [this, i](bool on) {
                    MessageKind kind = MessageKind::Emphasis;
                    if (on && kindFromIndex(i, &kind))
                        m_settings.chooseDisplayKind(kind);
                });
    }
    connect(cmbLocation, &QComboBox::currentIndexChanged, &m_settings,
            &CurrentSettings::setLocation);

    const auto pair = [this](QLineEdit *box, UpDown *upDown,
                             void (CurrentSettings::*take)(const QString &)) {
        connect(box, &QLineEdit::textChanged, this, [this, box, take] { onBoxChanged(box, take); });
        // An arrow writes its value into the box, which hands it on.
        connect(upDown, &UpDown::valueChanged, box,
                [box](int value) { box->setText(QString::number(value)); });
    };
    pair(txtShowTime, UpShowTime, &CurrentSettings::setShowTimeText);
    pair(txtInvertal, UpInvertal, &CurrentSettings::setIntervalText);
    pair(txtFontSize, UpFontSize, &CurrentSettings::setFontSizeText);

    connect(&m_settings, &CurrentSettings::changed, this, &SettingsPanel::showSettings);
    connect(CheckStartUp, &QCheckBox::clicked, this, &SettingsPanel::startUpClicked);
    connect(cmdMoreSettings, &TaviButton::Click, this, &SettingsPanel::moreSettingsRequested);
    connect(lblColor, &ClickableLabel::activated, this, &SettingsPanel::chooseColor);
    connect(lblFont, &ClickableLabel::activated, this, &SettingsPanel::chooseFont);
}

void SettingsPanel::onBoxChanged(QLineEdit *box, void (CurrentSettings::*take)(const QString &))
{
    // A value is one line of the settings file: line breaks pasted into a box become spaces
    // before the text is shown or saved. Setting the clean text comes back here.
    const QString clean = oneLine(box->text());
    if (clean != box->text()) {
        const int cursor = box->cursorPosition();
        box->setText(clean);
        box->setCursorPosition(std::min(cursor, int(clean.size())));
        return;
    }
    (m_settings.*take)(clean);
}

void SettingsPanel::showSettings()
{
    OptionShowText.at(std::size_t(kindIndex(m_settings.displayKind())))->setChecked(true);
    cmbLocation->setCurrentIndex(m_settings.location());
    lblFont->setText(m_settings.fontName());
    QPalette palette = lblColor->palette();
    palette.setColor(QPalette::Window, ColorValue::toColor(m_settings.color()));
    lblColor->setPalette(palette);
    lblColor->setValueText(ColorValue::toColor(m_settings.color()).name());
    // A box is set only when its text differs, so that the cursor stays where the user typed.
    for (const auto &[box, upDown, number] :
         {std::tuple{txtShowTime, UpShowTime, &m_settings.showTime()},
          std::tuple{txtInvertal, UpInvertal, &m_settings.interval()},
          std::tuple{txtFontSize, UpFontSize, &m_settings.fontSize()}}) {
        if (box->text() != number->text)
            box->setText(number->text);
        const QSignalBlocker quiet(upDown);
        upDown->setValue(number->value);
    }
    CheckStartUp->setChecked(m_settings.autoStart() == QStringLiteral("On"));
}

void SettingsPanel::chooseColor()
{
    if (const std::optional<quint32> chosen = m_prompter.chooseColor(m_settings.color()))
        m_settings.setColor(*chosen & 0xffffff);
}

void SettingsPanel::chooseFont()
{
    // A size box that is not a number presets no size rather than refusing to open the dialog.
    const double size = NumberText::toNumber(m_settings.fontSizeText()).value_or(0);
    const std::optional<Prompter::FontChoice> chosen =
        m_prompter.chooseFont(m_settings.fontName(), float(size));
    if (!chosen)
        return;
    // Only the name and the size are used; the style stays regular.
    m_settings.setLetters(chosen->family,
                          QLocale().toString(double(float(chosen->pointSize)), 'g', 7));
}
