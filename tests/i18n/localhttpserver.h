#pragma once
// A one-request-at-a-time HTTP server on 127.0.0.1 for tests of uploads: it
// keeps every request it received (head and body) and answers each with the
// status and body the test set. Runs on the test's thread: the code under
// test must let events through while it waits (a nested event loop does).

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

struct TReceivedRequest {
    QByteArray head;   // request line and headers, without the blank line
    QByteArray body;
    QByteArray header(const QByteArray& name) const
    {
        for (const QByteArray& line : head.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
                return line.mid(colon + 1).trimmed();
        }
        return {};
    }
};

class TLocalHttpServer : public QObject {
public:
    TLocalHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    QByteArray& buffer = m_buffers[socket];
                    buffer.append(socket->readAll());
                    tryAnswer(socket, buffer);
                });
                QObject::connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                    m_buffers.remove(socket);
                    socket->deleteLater();
                });
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/brisvel/").arg(port()); }

    int status = 200;
    QByteArray answer = "thanks";
    QList<TReceivedRequest> requests;

private:
    void tryAnswer(QTcpSocket* socket, QByteArray& buffer)
    {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        TReceivedRequest request;
        request.head = buffer.left(end);
        const qsizetype length = request.header("content-length").toLongLong();
        if (buffer.size() - end - 4 < length)
            return;
        request.body = buffer.mid(end + 4, length);
        buffer.clear();
        requests.append(request);
        const QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: text/plain\r\n"
                                 "Content-Length: " + QByteArray::number(answer.size())
                                 + "\r\nConnection: close\r\n\r\n" + answer;
        socket->write(reply);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;   // what each connection sent so far
};
