#pragma once

#include "platform/instancechannel.h"

class FrmMain;

// What the running program does with a command from the command line (`sunveil --pause 1h`),
// and what it answers. A command that may open a box is answered first and done from the event
// loop, so the command line never waits for a person.
class InstanceCommands final
{
public:
    explicit InstanceCommands(FrmMain &window);

    InstanceReply run(const QString &command, const QString &value);

private:
    FrmMain &m_window;
};
