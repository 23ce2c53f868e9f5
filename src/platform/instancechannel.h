#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// What a command to the running instance answers: the exit status for the command line and what
// it prints (on the standard output with status 0, on the standard error otherwise).
struct InstanceReply
{
    int exitCode = 0;
    QString output;
};

// The local socket through which later starts of the program talk to the running instance. A
// command is one line, its name and a tab and its value; the answer is a line with the exit
// status, then the text to print, until the instance closes the connection. Only the user's own
// programs are answered.
class InstanceServer final : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<InstanceReply(const QString &command, const QString &value)>;

    explicit InstanceServer(QString path, QObject *parent = nullptr);
    ~InstanceServer() override;

    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // Listens, only for this user. Called by the holder of the single-instance lock, which makes
    // a socket already there one left behind by a program that died: it is removed first.
    bool listen();
    QString errorString() const { return m_error; }

private:
    class Listener;

    // The bytes that answer one command line (without its newline).
    QByteArray answer(const QByteArray &line) const;

    QString m_path;
    Handler m_handler;
    QString m_error;
    Listener *m_listener = nullptr;
};

namespace InstanceClient {

// Sends the command to the instance listening at the path and waits for its answer; nothing
// when none listens or it does not answer in time. Needs no event loop.
std::optional<InstanceReply> send(const QString &path, const QString &command, const QString &value,
                                  int timeoutMs = 10000);

} // namespace InstanceClient
