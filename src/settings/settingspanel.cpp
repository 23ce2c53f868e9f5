#include "settingspanel.h"
#include "look/commandbutton.h"
#include "look/fonts.h"
#include "look/placedlabel.h"

#include "controls/button/tavibutton.h"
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
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <limits>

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

QLineEdit *makeBox(QWidget *parent, const QString &name, const QString &text, QRect place)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setGeometry(place);
    return box;
}

UpDown *makeUpDown(QWidget *parent, const QString &name, int minimum, int maximum, int value,
                   QRect place)
{
    auto *upDown = new UpDown(minimum, maximum, value, parent);
    upDown->setObjectName(name);
    upDown->setGeometry(place);
    return upDown;
}

} // namespace

SettingsPanel::SettingsPanel(const AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_file(context.settingsFile)
{
    setFont(panelFont());
    buildControls();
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
    OptionShowText[0]->setChecked(true);

    placeLabel(this, QStringLiteral("lblCaption(6)"), QStringLiteral("Location Messages:"),
               twipsRect(4560, 360, 1575, 255));
    cmbLocation = new QComboBox(this);
    cmbLocation->setObjectName(QStringLiteral("cmbLocation"));
    cmbLocation->addItems({QStringLiteral("Top right"), QStringLiteral("Top left"),
                           QStringLiteral("Middle of the screen"), QStringLiteral("Bottom right"),
                           QStringLiteral("Bottom left")});
    cmbLocation->setCurrentIndex(-1);
    cmbLocation->setGeometry(twipsRect(6120, 360, 2175, 315));

    placeLabel(this, QStringLiteral("lblCaption(7)"), QStringLiteral("Font Name:"),
               twipsRect(4560, 720, 1455, 255));
    lblFont = placeLabel(this, QStringLiteral("lblFont"), QStringLiteral("Tahoma"),
                         twipsRect(6120, 720, 2295, 255));
    QFont bold = font();
    bold.setBold(true);
    lblFont->setFont(bold);
    QPalette darkBlue = lblFont->palette();
    darkBlue.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblFont->setPalette(darkBlue);
    lblFont->setCursor(Qt::PointingHandCursor);
    lblFont->installEventFilter(this);

    placeLabel(this, QStringLiteral("lblCaption(11)"), QStringLiteral("Font color:"),
               twipsRect(4560, 1080, 1455, 255));
    lblColor =
        placeLabel(this, QStringLiteral("lblColor"), QString(), twipsRect(6120, 1080, 495, 255));
    lblColor->setFrameShape(QFrame::Box);
    lblColor->setAutoFillBackground(true);
    lblColor->setCursor(Qt::PointingHandCursor);
    lblColor->installEventFilter(this);
    setColor(m_color);

    placeLabel(this, QStringLiteral("lblCaption(10)"), QStringLiteral("Font size:"),
               twipsRect(6720, 1080, 855, 255));
    UpFontSize =
        makeUpDown(this, QStringLiteral("UpFontSize"), 1, 100, 17, twipsRect(7560, 1065, 255, 300));
    txtFontSize = makeBox(this, QStringLiteral("txtFontSize"), QStringLiteral("17"),
                          twipsRect(7800, 1080, 495, 285));

    placeLabel(this, QStringLiteral("lblCaption(2)"), QStringLiteral("Display messages every"),
               twipsRect(480, 1680, 1935, 255));
    UpInvertal = makeUpDown(this, QStringLiteral("UpInvertal"), 1, 1000, 60,
                            twipsRect(2520, 1665, 255, 300));
    txtInvertal = makeBox(this, QStringLiteral("txtInvertal"), QStringLiteral("60"),
                          twipsRect(2760, 1680, 495, 285));
    placeLabel(this, QStringLiteral("lblCaption(3)"), QStringLiteral("seconds"),
               twipsRect(3360, 1680, 735, 255));

    placeLabel(this, QStringLiteral("lblCaption(4)"), QStringLiteral("Display messages for"),
               twipsRect(480, 2040, 1815, 255));
    UpShowTime =
        makeUpDown(this, QStringLiteral("UpShowTime"), 1, 100, 10, twipsRect(2520, 2025, 255, 300));
    txtShowTime = makeBox(this, QStringLiteral("txtShowTime"), QStringLiteral("10"),
                          twipsRect(2760, 2040, 495, 285));
    placeLabel(this, QStringLiteral("lblCaption(5)"), QStringLiteral("seconds"),
               twipsRect(3360, 2040, 735, 255));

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
    for (QRadioButton *option : OptionShowText) {
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked && !m_loading)
                emit kindChosen();
        });
    }
    connect(cmbLocation, &QComboBox::currentIndexChanged, this, &SettingsPanel::SaveSettings);

    const auto pair = [this](QLineEdit *box, UpDown *upDown, void (SettingsPanel::*changed)()) {
        connect(box, &QLineEdit::textChanged, this, [this, box, upDown, changed] {
            onBoxChanged(box, upDown);
            if (changed)
                emit(this->*changed)();
        });
        connect(upDown, &UpDown::valueChanged, box,
                [box](int value) { box->setText(QString::number(value)); });
    };
    pair(txtShowTime, UpShowTime, &SettingsPanel::showTimeChanged);
    pair(txtInvertal, UpInvertal, &SettingsPanel::intervalChanged);
    pair(txtFontSize, UpFontSize, &SettingsPanel::lettersChanged);

    connect(CheckStartUp, &QCheckBox::clicked, this, &SettingsPanel::startUpClicked);
    connect(cmdMoreSettings, &TaviButton::Click, this, &SettingsPanel::moreSettingsRequested);
}

void SettingsPanel::onBoxChanged(QLineEdit *box, UpDown *upDown)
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
    // The up-down follows the box when the box holds a whole number in its range; the box's text
    // is kept as typed either way.
    const std::optional<qint64> value =
        NumberText::toWholeNumber(box->text(), upDown->minimum(), upDown->maximum());
    if (value)
        upDown->setValue(int(*value));
    SaveSettings();
}

MessageKind SettingsPanel::displayKind() const
{
    MessageKind kind = MessageKind::Emphasis;
    for (int i = 0; i < 3; ++i) {
        if (OptionShowText.at(std::size_t(i))->isChecked())
            kindFromIndex(i, &kind);
    }
    return kind;
}

QString SettingsPanel::intervalText() const
{
    return txtInvertal->text();
}

QString SettingsPanel::showTimeText() const
{
    return txtShowTime->text();
}

QString SettingsPanel::fontName() const
{
    return lblFont->text();
}

QString SettingsPanel::fontSizeText() const
{
    return txtFontSize->text();
}

int SettingsPanel::location() const
{
    return cmbLocation->currentIndex();
}

void SettingsPanel::setAutoStart(const QString &state)
{
    m_autoStart = state;
    CheckStartUp->setChecked(state == QStringLiteral("On"));
}

void SettingsPanel::setWhenSettings(const WhenSettings &when)
{
    if (when == m_when)
        return;
    m_when = when;
    SaveSettings();
    emit whenChanged();
}

void SettingsPanel::setPauseUntil(const QDateTime &until)
{
    WhenSettings when = m_when;
    when.pauseUntil = until;
    setWhenSettings(when);
}

void SettingsPanel::setShowSettings(const ShowSettings &show)
{
    if (show == m_show)
        return;
    m_show = show;
    SaveSettings();
    emit showChanged();
}

std::optional<quint32> SettingsPanel::chooseColorFrom(quint32 initial) const
{
    const std::optional<quint32> chosen = m_context.prompter->chooseColor(initial);
    if (!chosen)
        return std::nullopt;
    return *chosen & 0xffffff;
}

void SettingsPanel::setColor(quint32 value)
{
    m_color = value;
    QPalette palette = lblColor->palette();
    palette.setColor(QPalette::Window, ColorValue::toColor(value));
    lblColor->setPalette(palette);
    emit lettersChanged();
}

void SettingsPanel::SaveSettings()
{
    // What is being loaded is what the file says already.
    if (m_loading)
        return;
    SettingsValues values;
    values.showTime = txtShowTime->text();
    values.invertal = txtInvertal->text();
    values.color = QString::number(m_color);
    values.font = lblFont->text();
    values.fontSize = txtFontSize->text();
    values.location = QString::number(cmbLocation->currentIndex());
    values.autoStart = m_autoStart;
    values.options = QString::number(kindIndex(displayKind()));
    m_when.toFile(values);
    m_show.toFile(values);
    m_file.save(values);
}

void SettingsPanel::LoadSettings()
{
    // Every key is read before the first value is applied. Applying a value saves nothing: a
    // start-up writes nothing it just read, so a start cut short can never leave the file half
    // written. A key missing from the file keeps the control as it is.
    const SettingsValues values = m_file.load();
    const QScopedValueRollback loading(m_loading, true);
    if (!values.showTime.isNull())
        txtShowTime->setText(values.showTime);
    if (!values.invertal.isNull())
        txtInvertal->setText(values.invertal);
    if (const auto color = NumberText::toWholeNumber(values.color, 0, 0xffffff))
        setColor(quint32(*color));
    if (!values.font.isNull())
        lblFont->setText(values.font);
    if (!values.fontSize.isNull())
        txtFontSize->setText(values.fontSize);
    if (const auto location = NumberText::toWholeNumber(values.location, -1, 4))
        cmbLocation->setCurrentIndex(int(*location));
    if (!values.autoStart.isNull())
        setAutoStart(values.autoStart);
    if (const auto option = NumberText::toWholeNumber(values.options, 0, 2))
        OptionShowText.at(std::size_t(*option))->setChecked(true);
    // A value that cannot be read is the default, written cleanly at the next save; so is a pause
    // that ran out while the program was not running.
    m_when = WhenSettings::fromFile(values);
    if (m_when.pauseUntil.isValid() && m_when.pauseUntil <= QDateTime::currentDateTime())
        m_when.pauseUntil = QDateTime();
    m_show = ShowSettings::fromFile(values);

    for (const auto &[box, upDown] :
         {std::pair{txtFontSize, UpFontSize}, std::pair{txtInvertal, UpInvertal},
          std::pair{txtShowTime, UpShowTime}}) {
        if (const auto value =
                NumberText::toWholeNumber(box->text(), upDown->minimum(), upDown->maximum()))
            upDown->setValue(int(*value));
    }
}

bool SettingsPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == lblColor || watched == lblFont)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        auto *label = static_cast<QLabel *>(watched);
        if (mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            if (watched == lblColor)
                chooseColor();
            else
                chooseFont();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SettingsPanel::chooseColor()
{
    const std::optional<quint32> chosen = m_context.prompter->chooseColor(m_color);
    if (!chosen)
        return;
    setColor(*chosen & 0xffffff);
    SaveSettings();
}

void SettingsPanel::chooseFont()
{
    // A size box that is not a number presets no size rather than refusing to open the dialog.
    const double size = NumberText::toNumber(txtFontSize->text()).value_or(0);
    const std::optional<Prompter::FontChoice> chosen =
        m_context.prompter->chooseFont(lblFont->text(), float(size));
    if (!chosen)
        return;
    // Only the name and the size are used; the style stays regular.
    txtFontSize->setText(QLocale().toString(double(float(chosen->pointSize)), 'g', 7));
    lblFont->setText(chosen->family);
    SaveSettings();
    emit lettersChanged();
}
