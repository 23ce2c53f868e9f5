#pragma once

#include "messageshower.h"

#include "platform/appcontext.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class Compositor;
class DisplaySettings;
class FlashWindow;
class QScreen;

// Shows messages in flash windows, one on each screen the message goes to, made at the first
// message and kept, hidden, between messages; removing the message ends them. The screens are
// looked at anew for every message. A message whose screen goes away is taken off; when it was
// on no other screen, the display goes on as if its time were over.
class FlashHost final : public QObject, public MessageShower
{
    Q_OBJECT

public:
    FlashHost(const AppContext &context, const DisplaySettings &settings,
              QObject *parent = nullptr);
    ~FlashHost() override;

    // Where the desktop composites windows, the letters are drawn with smooth edges.
    void setCompositor(const Compositor &compositor);

    void showMessage(const QString &message) override;
    void removeMessage() override;
    void onShowTimeChanged();

    // The window on the first of the message's screens, and all of them.
    FlashWindow *window() const;
    QList<FlashWindow *> windows() const;

signals:
    void messageHidden();

private:
    // A window, the screen it shows on, and the screen a message was meant for.
    struct Placed
    {
        std::unique_ptr<FlashWindow> window;
        QPointer<QScreen> screen;
    };
    FlashWindow &windowAt(std::size_t index);
    bool anyShowing() const;
    void onWindowHidden();
    void onScreenRemoved(QScreen *screen);

    const AppContext &m_context;
    const DisplaySettings &m_settings;
    const Compositor *m_compositor = nullptr;
    std::vector<Placed> m_windows;
};
