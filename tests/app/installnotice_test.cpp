/*
 * Tests the install notice: the form body it builds and its POST to a local server, and that
 * sending fails when the server never answers or the address is bad. TNoticeServer listens on a
 * free localhost port and keeps every request byte in m_received, so a test calls
 * SendInstallNotice with url() and then inspects received().
 */
#include "app/installnotice.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

// A one-request HTTP server on 127.0.0.1 that keeps what it received and
// answers 200 once the whole body has arrived (or never, when told so).
class TNoticeServer : public QObject {
public:
    explicit TNoticeServer(bool answer) : m_answer(answer)
    {
        // With no port given, listen picks a free one, which url() reports.
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                m_received += socket->readAll();
                // Waits for the end of the headers; a server built with answer false keeps reading
                // but never replies, so the sender has to give up on its own.
                const int end = m_received.indexOf("\r\n\r\n");
                if (end < 0 || !m_answer)
                    return;
                const QByteArray head = m_received.left(end).toLower();
                const int at = head.indexOf("content-length:");
                // Reads Content-Length from the lowercased headers, where 15 is the length of
                // "content-length:"; with no such header the body length is 0.
                const int length = at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toInt();
                // The server replies only once the whole body is in, so received() holds the
                // complete request by the time the sender sees the answer.
                if (m_received.size() - end - 4 >= length) {
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
                    socket->flush();
                    socket->disconnectFromHost();
                }
            });
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/install").arg(m_server.serverPort()); }
    QByteArray received() const { return m_received; }

private:
    QTcpServer m_server;
    QByteArray m_received;
    bool m_answer;
};

}  // namespace

TEST(InstallNoticeTest, BodyKeepsValuesUnescaped)
{
    // Spaces, ampersands and an empty version appear exactly as given, a non-ASCII name comes out
    // as UTF-8 bytes, and the body ends with a trailing ampersand.
    EXPECT_EQ(InstallNoticeBody(QStringLiteral("Brisvel"), QStringLiteral("3.0.6.7-a b&c")),
              QByteArray("app=Brisvel&version=3.0.6.7-a b&c&installed=1&os=linux&"));
    EXPECT_EQ(InstallNoticeBody(QStringLiteral("Br\u00efsvel"), QString()),
              QByteArray("app=Br\xc3\xafsvel&version=&installed=1&os=linux&"));
}

TEST(InstallNoticeTest, LocalServerReceivesTheFormPost)
{
    TNoticeServer server(true);
    EXPECT_TRUE(SendInstallNotice(server.url(), QStringLiteral("Brisvel"), QStringLiteral("3.0.6.7")));
    const QByteArray request = server.received();
    EXPECT_TRUE(request.startsWith("POST /install HTTP/1.1\r\n")) << request.toStdString();
    EXPECT_TRUE(request.toLower().contains("content-type: application/x-www-form-urlencoded; charset=utf-8"))
        << request.toStdString();
    EXPECT_TRUE(request.endsWith("\r\n\r\napp=Brisvel&version=3.0.6.7&installed=1&os=linux&"))
        << request.toStdString();
}

TEST(InstallNoticeTest, SilentServerOrBadAddressEndsTheWait)
{
    TNoticeServer silent(false);
    // The last argument limits the wait, so each of these failing calls returns quickly.
    EXPECT_FALSE(SendInstallNotice(silent.url(), QStringLiteral("Brisvel"), QStringLiteral("1"), 300));
    EXPECT_FALSE(SendInstallNotice(QString(), QStringLiteral("Brisvel"), QStringLiteral("1"), 300));
    EXPECT_FALSE(SendInstallNotice(QStringLiteral("::not a url::"), QStringLiteral("Brisvel"), QStringLiteral("1"), 300));
}
