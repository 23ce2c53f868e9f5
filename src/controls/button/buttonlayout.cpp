/*
 * Computes where a button draws its picture and caption, from the button size, the measured
 * caption and picture sizes, the two alignment codes, whether there is an access key, the state
 * and the style. layoutContent first places both items by picture alignment. It then keeps the
 * picture inside the button and overrides the caption's horizontal position by caption alignment.
 * Last, it shifts both for the pressed or shadowed look of some styles. pictureDrawSize chooses
 * the size a picture is drawn at, and accessKeyOf finds the character that follows an ampersand in
 * a caption.
 */
#include "controls/button/buttonlayout.h"

#include "controls/button/buttonpicture.h"

#include <algorithm>

namespace {

// Left, top, right and bottom, the right column and bottom row excluded.
QRect ltrb(int left, int top, int right, int bottom)
{
    // QRect takes a width and height, so right - left leaves the right column out; for example,
    // ltrb(2, 3, 10, 8) is a rectangle at (2,3) of size 8x5.
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

ContentLayout layoutContent(const ContentInput &in)
{
    const int W = in.width;
    const int H = in.height;
    const int tw = in.text.width();
    const int th = in.text.height();
    int pw = in.picture.width();
    int ph = in.picture.height();
    int px = 0;
    int py = 0;
    int cx = 0;
    // By default the caption is centered vertically, and only the top and bottom placements change
    // cy; H = 30 and th = 14 give cy = 15 - 7 = 8.
    int cy = H / 2 - th / 2;

    // pictureAlign picks one of nine placements; any value outside 0..7, including a negative one,
    // takes the below-the-caption case.
    switch (in.pictureAlign) {
    case 0: // at the left edge
        px = 4;
        py = (H - ph) / 2;
        // The caption is centered in the room right of the picture but never starts before pw + 8;
        // W = 100, tw = 40 and pw = 16 give max(50 - 20 + 8, 24) = 38.
        cx = std::max(W / 2 - tw / 2 + pw / 2, pw + 8);
        break;
    case 1: // left of the caption
        // The picture and caption are centered as one block, with the picture kept at least 4
        // pixels from the left edge.
        px = std::max((W - (pw + tw)) / 2, 4);
        py = (H - ph) / 2;
        cx = std::max(W / 2 - tw / 2 + pw / 2 + 3, pw + 8);
        break;
    case 2: // at the right edge
        px = W - pw - 4;
        py = (H - ph) / 2;
        cx = W - tw - 4 - pw;
        break;
    case 3: // right of the caption
        px = std::min((W - (pw - tw)) / 2, W - pw - 4);
        py = (H - ph) / 2;
        cx = W / 2 - tw / 2 - pw / 2 - 3;
        // A caption too wide to center makes cx negative, so it is placed to end just left of a
        // right-edge picture instead.
        if (cx < 0)
            cx = W - tw - 4 - pw;
        break;
    case 4: // behind the caption
        px = (W - pw) / 2;
        py = (H - ph) / 2;
        cx = W / 2 - tw / 2;
        break;
    case 5: // at the top edge
        px = (W - pw) / 2;
        py = 4;
        cx = W / 2 - tw / 2;
        // The caption drops by half the picture height plus 2, which puts it under a picture at
        // the top.
        cy = ph / 2 + H / 2 - th / 2 + 2;
        break;
    case 6: // above the caption
        px = (W - pw) / 2;
        py = std::max((H - (ph + th)) / 2, 4);
        cx = W / 2 - tw / 2;
        cy = ph / 2 + H / 2 - th / 2 + 2;
        break;
    case 7: // at the bottom edge
        px = (W - pw) / 2;
        py = H - ph - 4;
        cx = W / 2 - tw / 2;
        // The caption rises by half the picture height plus 2, which leaves room for the picture
        // at the bottom.
        cy = H / 2 - ph / 2 - th / 2 - 2;
        break;
    default: // 8, below the caption
        px = (W - pw) / 2;
        py = std::min((H - (ph - th)) / 2, H - ph - 4);
        cx = W / 2 - tw / 2;
        cy = H / 2 - ph / 2 - th / 2 - 2;
        break;
    }
    // The caption x from the placement step is kept because the right-edge cases below test it
    // after cx may already have been replaced.
    const int placedCx = cx;

    // The picture never starts left of or above pixel 1. If it still overflows, its size is cut to
    // W - 8 or H - 4 and it is not moved.
    px = std::max(px, 1);
    py = std::max(py, 1);
    if (px + pw > W)
        pw = W - 8;
    if (py + ph > H)
        ph = H - 4;

    // Without a picture, the placement above is dropped: captionAlign 0 puts the caption 4 pixels
    // from the left, 2 puts it 4 pixels from the right, any other value centers it, it is always
    // centered vertically, and the picture position is zeroed.
    if (!in.hasPicture) {
        switch (in.captionAlign) {
        case 0:
            cx = 4;
            break;
        case 2:
            cx = W - tw - 4;
            break;
        default:
            cx = W / 2 - tw / 2;
            break;
        }
        px = 0;
        py = 0;
        cy = H / 2 - th / 2;
    } else if (in.captionAlign == 0) {
        switch (in.pictureAlign) {
        case 0:
            cx = pw + 8;
            break;
        case 1:
            px = 4;
            cx = pw + 8;
            break;
        case 2:
            // For a right-edge picture, the caption only jumps to the left edge when the placement
            // gave it an x above 3.
            if (placedCx > 3)
                cx = 4;
            break;
        case 3:
            cx = 4;
            px = tw + 4;
            break;
        default:
            cx = 4;
            break;
        }
    } else if (in.captionAlign == 2) {
        switch (in.pictureAlign) {
        case 0:
            cx = std::max(W - tw - 4, pw + 4);
            break;
        case 1:
            cx = W - tw - 4;
            px = cx - pw - 4;
            break;
        case 2:
            cx = W - tw - 4 - pw;
            break;
        case 3:
            px = W - pw - 4;
            cx = W - tw - 4 - pw;
            break;
        default:
            cx = W - tw - 4;
            break;
        }
    } else if (in.pictureAlign == 2 && placedCx >= 0) {
        cx = W / 2 - tw / 2;
    }

    if (in.hasAccessKey)
        cx += 3;

    ContentLayout layout;
    // A pressed button in style 0, 1, 3 or 8 moves the picture and caption one pixel right and
    // down. Style 5 moves the picture by 2, and the caption by 1 across and 2 down.
    const bool down = in.state == ButtonState::Down;
    if (down && (in.style == 0 || in.style == 1 || in.style == 3 || in.style == 8)) {
        px += 1;
        py += 1;
        layout.caption = ltrb(cx + 1, cy + 1, cx + tw + 1, cy + th + 1);
    } else if (down && in.style == 5) {
        px += 2;
        py += 2;
        layout.caption = ltrb(cx + 1, cy + 2, cx + tw + 1, cy + th + 1);
    } else if (down) {
        layout.caption = ltrb(cx, cy, cx + tw, cy + th);
    } else if (in.style == 5) {
        px -= 1;
        py -= 1;
        layout.caption = ltrb(cx - 2, cy - 2, cx + tw - 2, cy + th - 2);
    } else {
        layout.caption = ltrb(cx, cy, cx + tw, cy + th);
        // Only this path, not pressed and not style 5, sets a focus rectangle: 2 pixels beyond the
        // caption on the left and 1 on the right and bottom.
        layout.captionFocusRect = ltrb(cx - 2, cy, cx + tw + 1, cy + th + 1);
    }
    layout.picturePos = QPoint(px, py);
    layout.pictureSize = QSize(pw, ph);
    return layout;
}

// PictureSize 1, 2 and 3 force a square size whatever the picture is. Any other value, negatives
// included, uses the picture's own size, or 0x0 when it has none.
QSize pictureDrawSize(int pictureSize, const ButtonPicture &picture)
{
    switch (pictureSize) {
    case 1:
        return QSize(16, 16);
    case 2:
        return QSize(24, 24);
    case 3:
        return QSize(32, 32);
    default:
        return picture.isNone() ? QSize(0, 0) : picture.size();
    }
}

// The first ampersand is taken, and if it is doubled the next ampersand is tried, once only. "Save
// &As" gives 'a', "A&&B &C" gives 'c', and "A&&B", "A&&B&&C&D", a trailing ampersand or a caption
// of one character give a null character.
QChar accessKeyOf(const QString &caption)
{
    if (caption.size() <= 1)
        return QChar();
    const qsizetype first = caption.indexOf(u'&');
    if (first < 0 || first == caption.size() - 1)
        return QChar();
    if (caption.at(first + 1) != u'&')
        return caption.at(first + 1).toLower();
    const qsizetype next = caption.indexOf(u'&', first + 2);
    if (next < 0 || next == caption.size() - 1 || caption.at(next + 1) == u'&')
        return QChar();
    return caption.at(next + 1).toLower();
}
