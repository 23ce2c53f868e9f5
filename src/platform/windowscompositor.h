#pragma once

#include "compositor.h"

// The desktop window manager of Windows. From Windows 8 on it always composites and cannot be
// turned off; Windows 7 turns it off for its basic themes or for a program that asks, and is
// asked at each question (DwmIsCompositionEnabled), so the next message finds the answer of its
// moment.
class WindowsCompositor final : public Compositor
{
    Q_OBJECT

public:
    using Compositor::Compositor;

    bool isRunning() const override;
};
