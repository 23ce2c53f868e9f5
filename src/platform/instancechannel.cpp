#include "instancechannel.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

constexpr qint64 LongestCommand = 4096;

} // namespace

InstanceServer::InstanceServer(QString path, QObject *parent)
    : QObject(parent)
    , m_path(std::move(path))
    , m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceServer::onNewConnection);
}

bool InstanceServer::listen()
{
    if (m_server->listen(m_path))
        return true;
    if (m_server->serverError() != QAbstractSocket::AddressInUseError)
        return false;
    QLocalServer::removeServer(m_path);
    return m_server->listen(m_path);
}

QString InstanceServer::errorString() const
{
    return m_server->errorString();
}

void InstanceServer::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
        if (socket->bytesAvailable() > 0)
            answer(socket);
    }
}

void InstanceServer::answer(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > LongestCommand)
            socket->abort();
        return;
    }
    const QString line = QString::fromUtf8(socket->readLine(LongestCommand)).chopped(1);
    const qsizetype tab = line.indexOf(u'\t');
    const QString command = tab < 0 ? line : line.left(tab);
    const QString value = tab < 0 ? QString() : line.mid(tab + 1);
    const InstanceReply reply =
        m_handler ? m_handler(command, value) : InstanceReply{1, QStringLiteral("Not ready.\n")};
    socket->write(QByteArray::number(reply.exitCode) + '\n' + reply.output.toUtf8());
    socket->flush();
    socket->disconnectFromServer();
}

namespace InstanceClient {

std::optional<InstanceReply> send(const QString &path, const QString &command, const QString &value,
                                  int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(std::min(timeoutMs, 2000)))
        return std::nullopt;
    socket.write(command.toUtf8() + '\t' + value.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return std::nullopt;
    const QDeadlineTimer deadline(timeoutMs);
    QByteArray answer;
    while (socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired()) {
        if (socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            answer += socket.readAll();
    }
    answer += socket.readAll();
    const qsizetype newline = answer.indexOf('\n');
    if (newline < 0)
        return std::nullopt;
    bool ok = false;
    const int exitCode = answer.left(newline).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return InstanceReply{exitCode, QString::fromUtf8(answer.mid(newline + 1))};
}

} // namespace InstanceClient
