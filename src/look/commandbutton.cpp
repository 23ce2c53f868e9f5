#include "look/commandbutton.h"

#include "controls/button/tavibutton.h"
#include "platform/colorvalue.h"

// Makes a style-4 button on light grey with its caption, its command picture and its geometry; the
// caller owns its placement on the parent.
TaviButton *placeCommandButton(QWidget *parent, const QString &objectName, const QString &caption,
                               CommandIcon icon, int pictureAlign, QRect place)
{
    auto *button = new TaviButton(parent, objectName);
    button->setButtonStyle(4);
    button->setBackColor(ColorValue::rgbHex(0xE3E3E3));
    button->setCaption(caption);
    button->setPicture(ButtonPicture::fromIcon(commandIcon(icon)));
    // A larger icon is brought down to 16 by 16.
    button->setPictureSize(1);
    button->setPictureAlign(pictureAlign);
    button->setGeometry(place);
    return button;
}
