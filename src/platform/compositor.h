#pragma once

#include <QObject>

// Whether a compositing manager runs on the desktop: where one does, a window may have
// translucent pixels and smooth edges; where none does, only its shape cuts it out.
class Compositor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isRunning() const = 0;

signals:
    // A compositing manager started or ended.
    void runningChanged(bool running);
};

// A desktop that is never composited.
class NoCompositor final : public Compositor
{
    Q_OBJECT

public:
    using Compositor::Compositor;

    bool isRunning() const override { return false; }
};
