/*
 * Carries one command from a client process to the running server and one reply back. A request is
 * "command\tvalue\n" in UTF-8; a reply is the exit code in decimal, a newline, then the output in
 * UTF-8, after which the server closes the connection. InstanceServer::listen must succeed before
 * anything is taken. On Linux its Listener accepts on a Unix socket and gives each caller a
 * Connection, which reads one line, asks InstanceServer::answer and sends the reply; elsewhere the
 * Listener is a QLocalServer doing the same for each socket. InstanceClient::send reads the reply
 * with parseReply.
 */
#include "instancechannel.h"

#include <QDeadlineTimer>

#ifdef Q_OS_LINUX
#include <QFile>
#include <QScopeGuard>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#else
#include <QLocalServer>
#include <QLocalSocket>
#endif

namespace {

// The longest command line taken, in bytes; a longer line gets no answer.
constexpr qsizetype LongestCommand = 4096;

QByteArray commandLine(const QString &command, const QString &value)
{
    return command.toUtf8() + '\t' + value.toUtf8() + '\n';
}

// The first line is the exit code and the rest is the output: "0\nDone\n" gives 0 and "Done\n". A
// missing newline or a first line that is no number gives nothing.
std::optional<InstanceReply> parseReply(const QByteArray &answer)
{
    const qsizetype newline = answer.indexOf('\n');
    if (newline < 0)
        return std::nullopt;
    bool ok = false;
    const int exitCode = answer.left(newline).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return InstanceReply{exitCode, QString::fromUtf8(answer.mid(newline + 1))};
}

} // namespace

// Splits at the first tab: "show\tx" gives command "show" and value "x", and a line without a tab
// is all command. The reply is laid out the way parseReply reads it; without a handler the exit
// code is 1.
QByteArray InstanceServer::answer(const QByteArray &line) const
{
    const QString text = QString::fromUtf8(line);
    const qsizetype tab = text.indexOf(u'\t');
    const QString command = tab < 0 ? text : text.left(tab);
    const QString value = tab < 0 ? QString() : text.mid(tab + 1);
    const InstanceReply reply =
        m_handler ? m_handler(command, value) : InstanceReply{1, QStringLiteral("Not ready.\n")};
    return QByteArray::number(reply.exitCode) + '\n' + reply.output.toUtf8();
}

#ifdef Q_OS_LINUX

// The channel is a plain Unix socket: Qt's local sockets would bring the whole network library
// (and Kerberos and proxy libraries with it) into every start of the program.

namespace {

// A socket file's address; nothing when the path is too long for one.
std::optional<sockaddr_un> addressOf(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    // sun_path must also hold a terminating zero, hence >=; the zeroed address supplies it.
    if (name.isEmpty() || std::size_t(name.size()) >= sizeof address.sun_path)
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    return address;
}

const sockaddr *asAddress(const sockaddr_un &address)
{
    return reinterpret_cast<const sockaddr *>(&address);
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Waits until the socket can be read or written; false when the deadline passed first.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    for (;;) {
        pollfd watched{fd, events, 0};
        // The time left is taken anew after each interruption and kept within the range poll
        // accepts.
        const int ms = int(std::clamp<qint64>(deadline.remainingTime(), 0, INT_MAX));
        const int ready = ::poll(&watched, 1, ms);
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// Writes all the bytes; false when the other side went away or the deadline passed.
bool sendAll(int fd, QByteArrayView bytes, const QDeadlineTimer &deadline)
{
    while (!bytes.isEmpty()) {
        const ssize_t sent = ::send(fd, bytes.data(), std::size_t(bytes.size()), MSG_NOSIGNAL);
        if (sent >= 0) {
            bytes = bytes.sliced(sent);
        } else if (errno != EINTR) {
            // A full socket buffer is waited on until it is writable or the deadline passes; any
            // other error ends the sending. MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE.
            if ((errno != EAGAIN && errno != EWOULDBLOCK) || !waitFor(fd, POLLOUT, deadline))
                return false;
        }
    }
    return true;
}

// One caller's connection, from its command line to the answer; then it closes.
class Connection final : public QObject
{
public:
    using Answer = std::function<QByteArray(const QByteArray &line)>;

    Connection(int fd, Answer answer, QObject *parent)
        : QObject(parent)
        , m_fd(fd)
        , m_answer(std::move(answer))
        , m_readable(new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this))
    {
        connect(m_readable, &QSocketNotifier::activated, this, &Connection::read);
    }
    ~Connection() override { ::close(m_fd); }

private:
    // Reads without blocking until the socket would block, ends, or more than LongestCommand bytes
    // are gathered; a line still without its newline waits for the next notification. A zero read
    // or any error other than an interruption or would-block marks the caller as gone.
    void read()
    {
        bool ended = false;
        char buffer[1024];
        while (m_line.size() <= LongestCommand) {
            const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got > 0) {
                m_line.append(buffer, got);
            } else if (got == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
                ended = true;
                break;
            } else if (errno != EINTR) {
                break;
            }
        }
        const qsizetype newline = m_line.indexOf('\n');
        if (newline < 0 || newline > LongestCommand) {
            // Gone before its line ended, or a line longer than any command: no answer.
            if (ended || m_line.size() > LongestCommand)
                close();
            return;
        }
        // The command may open a box with an event loop of its own: this connection is not
        // read again meanwhile.
        m_readable->setEnabled(false);
        // The reply gets two seconds to be sent; the connection is closed afterwards.
        sendAll(m_fd, m_answer(m_line.left(newline)), QDeadlineTimer(2000));
        close();
    }

    void close()
    {
        m_readable->setEnabled(false);
        // deleteLater rather than delete, since close runs from this object's own notifier slot;
        // the destructor then closes the descriptor.
        deleteLater();
    }

    int m_fd;
    Answer m_answer;
    QSocketNotifier *m_readable;
    QByteArray m_line;
};

} // namespace

// The listening socket: it takes every connection of the user's own programs.
class InstanceServer::Listener final : public QObject
{
public:
    Listener(int fd, QByteArray file, InstanceServer *server)
        : QObject(server)
        , m_fd(fd)
        , m_file(std::move(file))
        , m_server(server)
        , m_incoming(new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this))
    {
        connect(m_incoming, &QSocketNotifier::activated, this, &Listener::acceptAll);
    }
    ~Listener() override
    {
        ::close(m_fd);
        ::unlink(m_file.constData());
    }

private:
    void acceptAll()
    {
        for (;;) {
            // Accepts every waiting connection until accept4 would block; each one gets its own
            // Connection, owned by the listener.
            const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EINTR || errno == ECONNABORTED)
                    continue;
                return;
            }
            ucred peer{};
            socklen_t size = sizeof peer;
            // SO_PEERCRED gives the user id of the connecting process; a connection from another
            // user id, or whose id cannot be read, is closed unanswered.
            if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
                peer.uid != ::geteuid()) {
                ::close(fd);
                continue;
            }
            InstanceServer *server = m_server;
            new Connection(
                fd, [server](const QByteArray &line) { return server->answer(line); }, this);
        }
    }

    int m_fd;
    QByteArray m_file;
    InstanceServer *m_server;
    QSocketNotifier *m_incoming;
};

InstanceServer::InstanceServer(QString path, QObject *parent)
    : QObject(parent)
    , m_path(std::move(path))
{}

InstanceServer::~InstanceServer() = default;

bool InstanceServer::listen()
{
    // A second call drops the earlier listener, which closes its socket and removes its file.
    delete m_listener;
    m_listener = nullptr;
    const std::optional<sockaddr_un> address = addressOf(m_path);
    if (!address) {
        m_error = QStringLiteral("the socket's path is too long: %1").arg(m_path);
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        m_error = systemError(errno);
        return false;
    }
    const char *file = address->sun_path;
    struct stat there
    {};
    // A socket file left at the path is removed so bind can take it; lstat keeps a link from being
    // followed, and any other kind of file stays and makes bind fail.
    if (::lstat(file, &there) == 0 && S_ISSOCK(there.st_mode))
        ::unlink(file);
    if (::bind(fd, asAddress(*address), sizeof *address) != 0) {
        m_error = systemError(errno);
        ::close(fd);
        return false;
    }
    // The file is made readable and writable by its owner only, before any connection is taken.
    if (::chmod(file, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        m_error = systemError(errno);
        ::close(fd);
        ::unlink(file);
        return false;
    }
    m_listener = new Listener(fd, QByteArray(file), this);
    return true;
}

namespace InstanceClient {

std::optional<InstanceReply> send(const QString &path, const QString &command, const QString &value,
                                  int timeoutMs)
{
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address)
        return std::nullopt;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return std::nullopt;
    const auto closeSocket = qScopeGuard([fd] { ::close(fd); });

    // A listener whose queue is full refuses for the moment: it is asked again for a while.
    const QDeadlineTimer connecting(std::min(timeoutMs, 2000));
    // poll with no descriptors is only a 10 ms pause between tries, bounded by the connecting
    // deadline.
    while (::connect(fd, asAddress(*address), sizeof *address) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN || connecting.hasExpired())
            return std::nullopt;
        ::poll(nullptr, 0, 10);
    }
    const QDeadlineTimer deadline(timeoutMs);
    if (!sendAll(fd, commandLine(command, value), deadline))
        return std::nullopt;
    QByteArray answer;
    char buffer[4096];
    // Reads until the server closes the connection. The two deadlines are separate, so with
    // timeoutMs 5000 connecting may take up to 2000 ms and the exchange after it up to 5000 ms
    // more.
    for (;;) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got > 0) {
            answer.append(buffer, got);
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            if (errno != EAGAIN || !waitFor(fd, POLLIN, deadline))
                break;
        }
    }
    return parseReply(answer);
}

} // namespace InstanceClient

#else

// Elsewhere the channel is Qt's local socket (a named pipe on Windows).
class InstanceServer::Listener final : public QLocalServer
{
public:
    explicit Listener(InstanceServer *server)
        : QLocalServer(server)
        , m_server(server)
    {
        // Only the same user may connect.
        setSocketOptions(QLocalServer::UserAccessOption);
        connect(this, &QLocalServer::newConnection, this, &Listener::takeConnections);
    }

private:
    void takeConnections()
    {
        while (QLocalSocket *socket = nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
            // Data already buffered is read now rather than waiting for another readyRead.
            if (socket->bytesAvailable() > 0)
                read(socket);
        }
    }

    void read(QLocalSocket *socket)
    {
        // Without a full line yet, more than LongestCommand buffered bytes drops the caller;
        // otherwise it waits for more.
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > LongestCommand)
                socket->abort();
            return;
        }
        // chopped(1) drops the newline that ends the line before it is answered.
        socket->write(m_server->answer(socket->readLine(LongestCommand).chopped(1)));
        socket->flush();
        socket->disconnectFromServer();
    }

    InstanceServer *m_server;
};

InstanceServer::InstanceServer(QString path, QObject *parent)
    : QObject(parent)
    , m_path(std::move(path))
    , m_listener(new Listener(this))
{}

InstanceServer::~InstanceServer() = default;

bool InstanceServer::listen()
{
    bool listening = m_listener->listen(m_path);
    // A name still in use is removed once and listening is tried again.
    if (!listening && m_listener->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(m_path);
        listening = m_listener->listen(m_path);
    }
    m_error = listening ? QString() : m_listener->errorString();
    return listening;
}

namespace InstanceClient {

std::optional<InstanceReply> send(const QString &path, const QString &command, const QString &value,
                                  int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(std::min(timeoutMs, 2000)))
        return std::nullopt;
    socket.write(commandLine(command, value));
    if (!socket.waitForBytesWritten(timeoutMs))
        return std::nullopt;
    const QDeadlineTimer deadline(timeoutMs);
    QByteArray answer;
    // Reads until the server disconnects or the deadline passes; the final readAll gathers what
    // arrived together with the disconnect.
    while (socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired()) {
        if (socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            answer += socket.readAll();
    }
    answer += socket.readAll();
    return parseReply(answer);
}

} // namespace InstanceClient

#endif
