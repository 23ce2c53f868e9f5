#include "platform/instancechannel.h"

#include <QFileInfo>
#include <QFuture>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A socket file as a program killed while listening leaves it: bound, with no one behind it.
bool leaveStaleSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFileInfo::exists(path);
}

} // namespace

class TestInstanceChannel final : public QObject
{
    Q_OBJECT

private slots:
    void commandAndAnswerOverAStaleSocket()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sunveil-test.socket"));
        QVERIFY(leaveStaleSocket(path));
        QVERIFY(!InstanceClient::send(path, QStringLiteral("status"), QString(), 2000));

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
        QCOMPARE(pause.result()->exitCode, 2);
        QCOMPARE(received, QStringList({QStringLiteral("status"), QString(),
                                        QStringLiteral("pause"), QStringLiteral("2h 30m")}));
    }

    void nobodyListening()
    {
        QTemporaryDir dir;
        QVERIFY(!InstanceClient::send(dir.filePath(QStringLiteral("none.socket")),
                                      QStringLiteral("status"), QString(), 2000));
    }
};

QTEST_GUILESS_MAIN(TestInstanceChannel)
#include "tst_instancechannel.moc"
