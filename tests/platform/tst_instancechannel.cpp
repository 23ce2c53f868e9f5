/*
 * Tests the channel between instances. InstanceServer listens on a path and hands each command and
 * value to its handler, whose InstanceReply (exit code and output) goes back to the caller of
 * InstanceClient::send. send gives an empty optional when no one answers. The client calls run on
 * QtConcurrent threads while QTRY_VERIFY_WITH_TIMEOUT keeps this thread's events processed for the
 * server made here. On Unix, raw socket callers check the wire format and rule-breaking callers,
 * and a forked child checks the socket's mode and that another user gets no answer.
 */
#include "platform/instancechannel.h"

#include <QFileInfo>
#include <QFuture>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

#ifndef Q_OS_WIN
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

#ifndef Q_OS_WIN

// A socket file as a program killed while listening leaves it: bound, with no one behind it.
bool leaveStaleSocket(const QString &path)
{
    // Binding creates the socket file; closing without listen leaves that file behind with nothing
    // accepting on it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    // True only when the file outlived the close, the state the test needs.
    return bound && QFileInfo::exists(path);
}

// "status" gets exit code 0 and a running line; any other command gets 2 and "No.".
InstanceReply answerStatus(const QString &command, const QString &)
{
    return command == u"status" ? InstanceReply{0, QStringLiteral("running\t3\n")}
                                : InstanceReply{2, QStringLiteral("No.\n")};
}

// Connects as a raw caller, sends the bytes, says it has no more to send, and gives all it reads
// back until the other side closes.
QByteArray rawExchange(const QString &path, const QByteArray &bytes)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    QByteArray answer;
    // MSG_NOSIGNAL turns a write to a closed socket into an error rather than a SIGPIPE that would
    // end the test process.
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
        ::send(fd, bytes.constData(), std::size_t(bytes.size()), MSG_NOSIGNAL) >= 0) {
        ::shutdown(fd, SHUT_WR);
        char buffer[256];
        ssize_t got = 0;
        // Reads until the server closes (0) or an error (negative), so an empty result means the
        // server closed without answering.
        while ((got = ::recv(fd, buffer, sizeof buffer, 0)) > 0)
            answer.append(buffer, got);
    }
    ::close(fd);
    return answer;
}
#endif

} // namespace

class TestInstanceChannel final : public QObject
{
    Q_OBJECT

private slots:
    void commandAndAnswerOverAStaleSocket()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sunveil-test.socket"));
#ifndef Q_OS_WIN // (a named pipe goes with the program that made it)
        QVERIFY(leaveStaleSocket(path));
#endif
        // Only the stale file is at the path: send gets no answer within the 2000 it is given.
        QVERIFY(!InstanceClient::send(path, QStringLiteral("status"), QString(), 2000));

        // The server takes the same path as the stale file, and listen must succeed over it.
        InstanceServer server(path);
        QStringList received;
        server.setHandler([&received](const QString &command, const QString &value) {
            received << command << value;
            return command == u"status" ? InstanceReply{0, QStringLiteral("running\t3\n")}
                                        : InstanceReply{2, QStringLiteral("No.\n")};
        });
        QVERIFY2(server.listen(), qPrintable(server.errorString()));

        QFuture<std::optional<InstanceReply>> status = QtConcurrent::run(
            [path] { return InstanceClient::send(path, QStringLiteral("status"), QString()); });
        QTRY_VERIFY_WITH_TIMEOUT(status.isFinished(), 30000);
        QVERIFY(status.result().has_value());
        QCOMPARE(status.result()->exitCode, 0);
        QCOMPARE(status.result()->output, QStringLiteral("running\t3\n"));

        QFuture<std::optional<InstanceReply>> pause = QtConcurrent::run([path] {
            return InstanceClient::send(path, QStringLiteral("pause"), QStringLiteral("2h 30m"));
        });
        QTRY_VERIFY_WITH_TIMEOUT(pause.isFinished(), 30000);
        // The handler answers "pause" with exit code 2.
        QCOMPARE(pause.result()->exitCode, 2);
        // Both commands reached the handler in order, status with an empty value.
        QCOMPARE(received, QStringList({QStringLiteral("status"), QString(),
                                        QStringLiteral("pause"), QStringLiteral("2h 30m")}));
    }

    void nobodyListening()
    {
        QTemporaryDir dir;
        QVERIFY(!InstanceClient::send(dir.filePath(QStringLiteral("none.socket")),
                                      QStringLiteral("status"), QString(), 2000));
    }

#ifndef Q_OS_WIN
    // The Unix socket's own handling (on Windows the channel is Qt's named pipe).

    // A caller that sends its line and closes its side is answered; callers that break the rules
    // are not, and leave the instance answering the next one.
    void rawCallers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("answer");
        // The caller sends command, tab, value and newline; the answer is the exit code on its own
        // line, then the handler's output.
        QTest::newRow("a line, then closed")
            << QByteArray("status\t\n") << QByteArray("0\nrunning\t3\n");
        QTest::newRow("a line longer than any command") << QByteArray(5000, 'x') + '\n'
                                                        << QByteArray();
        QTest::newRow("endless bytes without a line") << QByteArray(9000, 'x') << QByteArray();
        QTest::newRow("gone before the line ended") << QByteArray("stat") << QByteArray();
    }

    void rawCallers()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, answer);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sunveil-test.socket"));
        InstanceServer server(path);
        server.setHandler(answerStatus);
        QVERIFY2(server.listen(), qPrintable(server.errorString()));

        QFuture<QByteArray> raw =
            QtConcurrent::run([path, bytes] { return rawExchange(path, bytes); });
        QTRY_VERIFY_WITH_TIMEOUT(raw.isFinished(), 30000);
        QCOMPARE(raw.result(), answer);

        // A real client is still answered after a raw caller, however that caller behaved.
        QFuture<std::optional<InstanceReply>> status = QtConcurrent::run(
            [path] { return InstanceClient::send(path, QStringLiteral("status"), QString()); });
        QTRY_VERIFY_WITH_TIMEOUT(status.isFinished(), 30000);
        QVERIFY(status.result().has_value());
        QCOMPARE(status.result()->output, QStringLiteral("running\t3\n"));
    }

    void theSocketIsTheUsersAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sunveil-test.socket"));
        const QByteArray file = QFile::encodeName(path);
        {
            InstanceServer server(path);
            server.setHandler(answerStatus);
            QVERIFY2(server.listen(), qPrintable(server.errorString()));
            struct stat socketFile
            {};
            QCOMPARE(::lstat(file.constData(), &socketFile), 0);
            QVERIFY(S_ISSOCK(socketFile.st_mode));
            // Only the owner may read and write the socket file.
            QCOMPARE(socketFile.st_mode & 0777, mode_t(0600));

            // Only the superuser can switch a child to another user's ids, so the cross-user check
            // runs only then.
            if (::geteuid() == 0) {
                // Even through a socket file anyone may open, another user is not answered.
                QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
                QCOMPARE(::chmod(file.constData(), 0666), 0);
                const pid_t child = ::fork();
                if (child == 0) {
                    // The group goes first, since after giving up the user id the process could no
                    // longer change it; exit 3 means the switch failed.
                    if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                        ::_exit(3);
                    ::_exit(rawExchange(path, "status\t\n").isEmpty() ? 0 : 1);
                }
                QVERIFY(child > 0);
                int status = -1;
                bool ended = false;
                // Remembers a successful waitpid, since the child can be reaped only once and
                // later calls would fail.
                const auto reap = [&] {
                    return ended = ended || ::waitpid(child, &status, WNOHANG) == child;
                };
                QTRY_VERIFY_WITH_TIMEOUT(reap(), 30000);
                QVERIFY(WIFEXITED(status));
                QCOMPARE(WEXITSTATUS(status), 0);
            }
        }
        // Destroying the server must remove the socket file it made.
        QVERIFY2(!QFileInfo::exists(path), "the socket file stayed after the instance ended");
    }
#endif
};

QTEST_GUILESS_MAIN(TestInstanceChannel)
#include "tst_instancechannel.moc"
