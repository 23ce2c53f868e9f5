#pragma once

#include <QByteArray>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// A reply of libxcb, freed with free() as libxcb asks.
struct XcbFree
{
    void operator()(void *p) const { std::free(p); }
};
template<typename T>
using XcbReply = std::unique_ptr<T, XcbFree>;

// A connection of its own to an X display, and the root window of its screen.
struct XcbDisplay
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_NONE;
    int screenNumber = 0;

    // The display as DISPLAY names it (empty: DISPLAY itself); no connection when it cannot be
    // opened.
    static XcbDisplay open(const QByteArray &display);
};
