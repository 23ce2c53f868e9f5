/*
 * Holds the stored properties of the owner-drawn push button and turns each change into a
 * PropertyChanged signal plus a repaint or a re-layout. Redraw is the hub. It folds the check-box
 * value into the pressed state, picks the surface colour for styles that show the host around
 * them, reapplies the style's outline and lays out the content only while the button is visible.
 * Access keys are grabbed from the caption as Alt shortcuts. savedForm lists the properties that
 * loading and saving walk through, and loaded values are then clamped into range.
 */
#include "controls/button/tavibutton.h"

#include "controls/button/tavibuttonaccessible.h"
#include "controls/kit/accessiblefactory.h"
#include "controls/kit/savedform.h"
#include "platform/colorvalue.h"
#include "platform/prompter.h"

#include <QAccessible>
#include <QApplication>

namespace {

constexpr quint32 White = ColorValue::rgbHex(0xFFFFFF);
const QString DefaultCaption = QStringLiteral("tavibutton");

} // namespace

TaviButton::TaviButton(QWidget *parent, const QString &instanceName)
    : QWidget(parent)
{
    setObjectName(instanceName);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // MinimumPixels rounds 220 twips up at 15 per pixel: (220 + 14) / 15 = 15 pixels.
    setMinimumSize(MinimumPixels, MinimumPixels);

    // A new button: the designer's defaults, then the style's colours.
    QFont tahoma = font();
    tahoma.setFamily(QStringLiteral("Tahoma"));
    setFont(tahoma);
    // The caption starts as the instance name; the defaults of style 0 then set the colours and
    // the focus flag.
    m_caption = instanceName;
    ApplyStyleDefaults();
    UpdateAccessKey();
    watchHost();
    installAccessibleFactory<TaviButton, TaviButtonAccessible>();
}

TaviButton::~TaviButton()
{
    // The host is held weakly, so a host destroyed first leaves it null; the button is skipped
    // when it is its own watched widget.
    if (m_watchedHost && m_watchedHost != this)
        m_watchedHost->removeEventFilter(this);
}

// Properties ----------------------------------------------------------------------------------

void TaviButton::setButtonStyle(int style)
{
    // Out-of-range styles are clamped, then the new style's colours and focus flag replace the
    // current ones, so a custom BackColor or ForeColor is lost on a style change.
    m_buttonStyle = qBound(0, style, ButtonStyleCount - 1);
    emit PropertyChanged(QStringLiteral("ButtonStyle"));
    ApplyStyleDefaults();
    applyStyleRegion();
    Redraw();
}

void TaviButton::setBackColor(quint32 color)
{
    m_backColor = color;
    emit PropertyChanged(QStringLiteral("BackColor"));
    Redraw();
}

void TaviButton::setForeColor(quint32 color)
{
    m_foreColor = color;
    emit PropertyChanged(QStringLiteral("ForeColor"));
    resizeHandling();
}

void TaviButton::setCaption(const QString &caption)
{
    m_caption = caption;
    emit PropertyChanged(QStringLiteral("Caption"));
    UpdateAccessKey();
    Redraw();
    // Assistive technology rereads the name, which comes from the caption with its access-key
    // marker dropped.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void TaviButton::setCaptionAlign(int align)
{
    m_captionAlign = qBound(0, align, 2);
    emit PropertyChanged(QStringLiteral("CaptionAlign"));
    Redraw();
}

void TaviButton::setPicture(const ButtonPicture &picture)
{
    m_picture = picture;
    emit PropertyChanged(QStringLiteral("Picture"));
    if (m_picture.isNone())
        resizeHandling();
    else
        Redraw();
}

void TaviButton::setPictureHover(const ButtonPicture &picture)
{
    // With no normal picture, the hover picture also becomes the normal one, so the button shows
    // it without the pointer over it.
    if (m_picture.isNone()) {
        m_picture = picture;
        emit PropertyChanged(QStringLiteral("Picture"));
    }
    m_pictureHover = picture;
    emit PropertyChanged(QStringLiteral("PictureHover"));
    if (m_pictureHover.isNone())
        resizeHandling();
    else
        Redraw();
}

void TaviButton::setPictureSize(int size)
{
    m_pictureSize = qBound(0, size, 3);
    emit PropertyChanged(QStringLiteral("PictureSize"));
    Redraw();
}

void TaviButton::setPictureAlign(int align)
{
    m_pictureAlign = qBound(0, align, 8);
    emit PropertyChanged(QStringLiteral("PictureAlign"));
    if (!m_picture.isNone())
        Redraw();
}

void TaviButton::setUseMaskColor(bool use)
{
    m_useMaskColor = use;
    emit PropertyChanged(QStringLiteral("UseMaskColor"));
    if (!m_picture.isNone())
        Redraw();
}

void TaviButton::setMaskColor(quint32 color)
{
    m_maskColor = color;
    emit PropertyChanged(QStringLiteral("MaskColor"));
    Redraw();
}

void TaviButton::setCheckBoxMode(bool on)
{
    m_checkBoxMode = on;
    emit PropertyChanged(QStringLiteral("CheckBoxMode"));
    // Leaving check-box mode drops a pressed look left by a checked value.
    if (!on)
        m_state = ButtonState::Normal;
    Redraw();
}

void TaviButton::setValue(bool value)
{
    if (m_checkBoxMode) {
        m_value = value;
        emit PropertyChanged(QStringLiteral("Value"));
        // Unchecking resets the look; checking leaves it to Redraw, which forces Down.
        if (!value)
            m_state = ButtonState::Normal;
    } else {
        // Only a two-state button keeps a value.
        m_state = ButtonState::Normal;
    }
    Redraw();
    announceState();
}

void TaviButton::press()
{
    if (!isEnabled())
        return;
    // Toggles before Redraw so the drawn look and the announcement both follow the new value.
    if (m_checkBoxMode)
        m_value = !m_value;
    Redraw();
    announceState();
    emit Click();
}

void TaviButton::announceState()
{
    QAccessible::State changed;
    // Only the flags that changed are set: pressed always, checked only in check-box mode.
    changed.checked = m_checkBoxMode;
    changed.pressed = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void TaviButton::setShowFocusRect(bool show)
{
    m_showFocusRect = show;
    emit PropertyChanged(QStringLiteral("ShowFocusRect"));
}

void TaviButton::setHandPointer(bool hand)
{
    m_handPointer = hand;
    emit PropertyChanged(QStringLiteral("HandPointer"));
    // Only switching the hand off reapplies the pointer here.
    if (!hand)
        applyPointer();
}

void TaviButton::setMousePointer(qint16 pointer)
{
    m_mousePointer = pointer;
    emit PropertyChanged(QStringLiteral("MousePointer"));
    applyPointer();
}

void TaviButton::setMouseIcon(const ButtonPicture &icon)
{
    m_mouseIcon = icon;
    // An icon sets the pointer number to 99, and no icon sets it back to 0.
    m_mousePointer = icon.isNone() ? 0 : 99;
    emit PropertyChanged(QStringLiteral("MouseIcon"));
    applyPointer();
}

void TaviButton::setDisplayAsDefault(bool isDefault)
{
    m_displayAsDefault = isDefault;
    hostFlagChanged(QStringLiteral("DisplayAsDefault"));
}

// Behaviour -----------------------------------------------------------------------------------

void TaviButton::ApplyStyleDefaults()
{
    // Each overwritten value emits its own change, so a style switch is saved with the colours it
    // brought.
    const StyleDefaults defaults = styleDefaultsFor(m_buttonStyle);
    m_backColor = defaults.backColor;
    m_foreColor = defaults.foreColor;
    m_showFocusRect = defaults.showFocusRect;
    emit PropertyChanged(QStringLiteral("BackColor"));
    emit PropertyChanged(QStringLiteral("ForeColor"));
    emit PropertyChanged(QStringLiteral("ShowFocusRect"));
    Redraw();
}

void TaviButton::UpdateAccessKey()
{
    // The previous grab is released first, so a caption change never leaves the old key bound; 0
    // means nothing is grabbed.
    if (m_accessKeyShortcut != 0) {
        releaseShortcut(m_accessKeyShortcut);
        m_accessKeyShortcut = 0;
    }
    m_accessKey = accessKeyOf(m_caption);
    if (!m_accessKey.isNull()) {
        // Qt's letter keys carry upper-case codes, so 's' is upper-cased to grab Alt+S.
        const int key = m_accessKey.toUpper().unicode();
        m_accessKeyShortcut =
            grabShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key))));
    }
}

void TaviButton::Redraw()
{
    // A checked two-state button is drawn pressed, except in styles 0, 3 and 9; nothing here
    // returns it to Normal, which the setters do.
    if (m_checkBoxMode && m_value && m_buttonStyle != 0 && m_buttonStyle != 3 && m_buttonStyle != 9)
        m_state = ButtonState::Down;

    // Styles 3 and 5 show the host's colour around their face; style 14 does so while it is
    // marked as focused or default. Style 3's caption turns white while pressed.
    switch (m_buttonStyle) {
    case 3:
        m_surfaceColor = hostBackColor();
        m_foreColor = m_state == ButtonState::Down ? White : SystemColor::ButtonText;
        break;
    case 5:
        m_surfaceColor = hostBackColor();
        break;
    case 14:
        // Otherwise style 14 keeps whatever surface colour it had last.
        if ((m_hasFocus || m_shownAsDefault) && m_state != ButtonState::Down)
            m_surfaceColor = hostBackColor();
        break;
    default:
        break;
    }

    applyStyleRegion();
    // A button that is not on the screen is laid out when it is shown.
    m_laidOut = false;
    if (isVisible())
        layOut();
    update();
}

void TaviButton::layOut()
{
    // The previous focus rectangle stays when the new layout gives none.
    const ContentLayout content = layout();
    if (content.captionFocusRect)
        m_captionFocusRect = *content.captionFocusRect;
    m_laidOut = true;
}

void TaviButton::About(Prompter &prompter) const
{
    prompter.tell(Prompter::Icon::Information, QStringLiteral("About"),
                  QStringLiteral("TaviButton\nA Multistyle Button Control\n\n"
                                 "Written for Sunveil by its developers"));
}

void TaviButton::AccessKeyPress(int keyAscii)
{
    if (!isEnabled())
        return;
    // The access key takes over from a press begun with the space bar: both press flags are
    // cleared.
    if (m_isSpaceDown) {
        m_isSpaceDown = false;
        m_isMouseDown = false;
    }
    // Key codes 27 and 13 are Esc and Enter.
    if (m_checkBoxMode) {
        // A default or cancel button in check-box mode neither toggles nor clicks.
        if (keyAscii == 27 || keyAscii == 13)
            return;
        m_value = !m_value;
        if (!m_value)
            m_state = ButtonState::Normal;
        Redraw();
    }
    // Let the new look paint before the click runs.
    const QPointer<TaviButton> self(this);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (self)
        emit Click();
}

// Saved form ----------------------------------------------------------------------------------

// The stored properties in the order they are written, with the keys the saved form spells them
// by (reading ignores case).
SavedForm TaviButton::savedForm() const
{
    // The font default is the host's font, or the application's when there is no parent.
    const QFont hostFont = parentWidget() ? parentWidget()->font() : QApplication::font();
    const QVariant noPicture = QVariant::fromValue(ButtonPicture());
    // Each entry holds the key, the property name it reads and writes, and the default value.
    return {
        {QStringLiteral("ButtonStyle"), "ButtonStyle", 1},
        {QStringLiteral("ShowFocusRect"), "ShowFocusRect", false},
        {QStringLiteral("Enabled"), "enabled", true},
        {QStringLiteral("Font"), "font", hostFont},
        {QStringLiteral("BackColor"), "BackColor", SystemColor::ButtonFace},
        {QStringLiteral("Caption"), "Caption", DefaultCaption},
        {QStringLiteral("ForeColor"), "ForeColor", SystemColor::ButtonText},
        {QStringLiteral("CheckBoxMode"), "CheckBoxMode", false},
        {QStringLiteral("Value"), "Value", false},
        {QStringLiteral("MousePointer"), "MousePointer", QVariant::fromValue(qint16(0))},
        {QStringLiteral("HandPointer"), "HandPointer", false},
        {QStringLiteral("MouseIcon"), "MouseIcon", noPicture},
        {QStringLiteral("Picture"), "Picture", noPicture},
        {QStringLiteral("PictureHover"), "PictureHover", noPicture},
        {QStringLiteral("PictureAlign"), "PictureAlign", 1},
        {QStringLiteral("pictureSize"), "PictureSize", 0},
        {QStringLiteral("UseMaskCOlor"), "UseMaskColor", false},
        {QStringLiteral("MaskColor"), "MaskColor", ColorValue::rgbHex(0xE0E0E0)},
        {QStringLiteral("CaptionAlign"), "CaptionAlign", 1},
    };
}

void TaviButton::ReadProperties(const PropertyBag &bag)
{
    // The MEMBER properties write the fields directly, bypassing the setters and their clamping,
    // hence the bounds below.
    readSavedForm(*this, savedForm(), bag);
    // A saved form from elsewhere may hold values out of range.
    m_buttonStyle = qBound(0, m_buttonStyle, ButtonStyleCount - 1);
    m_pictureSize = qBound(0, m_pictureSize, 3);
    m_pictureAlign = qBound(0, m_pictureAlign, 8);
    m_captionAlign = qBound(0, m_captionAlign, 2);
    // ApplyStyleDefaults is not called, so loaded colours survive; the pointer, access key and
    // layout are rebuilt from what was read.
    applyPointer();
    UpdateAccessKey();
    resizeHandling();
}

void TaviButton::WriteProperties(PropertyBag &bag) const
{
    // Writes through the same list, so reading and writing share keys, order and defaults.
    writeSavedForm(*this, savedForm(), bag);
}
