#include "uitestwindow.h"

#include "app/commandline.h"
#include "settings/storages.h"
#include "support/myapp.h"
#include "support/sharedops.h"

#include <QApplication>
#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Counts the requests that reach 127.0.0.1 and answers each with 200 once
// its body is complete.
class TLocalHttpServer : public QObject {
public:
    TLocalHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            auto* buffer = new QByteArray;
            QObject::connect(socket, &QObject::destroyed, this, [buffer] { delete buffer; });
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                *buffer += socket->readAll();
                const int end = buffer->indexOf("\r\n\r\n");
                if (end < 0 || !buffer->endsWith("&os=linux&"))
                    return;
                m_requests.append(*buffer);
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/brisvel/installed").arg(m_server.serverPort()); }
    const QList<QByteArray>& requests() const { return m_requests; }

private:
    QTcpServer m_server;
    QList<QByteArray> m_requests;
};

}  // namespace

TEST(FirstRunTest, FirstStartSendsTheNoticeAndShowsTheFirstRunWindowOnce)
{
    InitMyApp();
    TCommandLine::SetParams({});
    TLocalHttpServer server;
    MyApp().InstallNoticeURL = server.url();
    QTemporaryDir settings;
    {
        TTestWindow w(settings.path(), 5000);
        ASSERT_EQ(server.requests().size(), 1);
        const QByteArray& request = server.requests().first();
        EXPECT_TRUE(request.startsWith("POST /brisvel/installed ")) << request.toStdString();
        EXPECT_TRUE(request.contains("application/x-www-form-urlencoded; charset=UTF-8")) << request.toStdString();
        EXPECT_TRUE(request.endsWith("\r\n\r\napp=Brisvel&version=" + MyApp().Version.toUtf8()
                                     + "&installed=1&os=linux&"));
        EXPECT_FALSE(AppStorage().ReadString(QStringLiteral("installed"), QString()).isEmpty());
        w.openAnswers = {{}};
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.firstNotices, 1);
        EXPECT_EQ(w.openAsks.size(), 1);
        w.close();
    }
    {
        TTestWindow w(settings.path(), 5000);
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.firstNotices, 0);
        EXPECT_EQ(server.requests().size(), 1);
    }
}

TEST(FirstRunTest, UnreachableNoticeHostDoesNotStopTheStart)
{
    InitMyApp();
    TCommandLine::SetParams({});
    // A port nobody listens on: the request fails at once and is ignored.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    MyApp().InstallNoticeURL = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    QTemporaryDir settings;
    TTestWindow w(settings.path(), 2000);
    EXPECT_EQ(w.edFileName->text(), w.placeholderText());
}

TEST(FirstRunTest, CommandLineFileIsLoadedIntoTheWindow)
{
    InitMyApp();
    MyApp().InstallNoticeURL.clear();
    const QString pdf = QStringLiteral(BRISVEL_TEST_DATA_FILE);
    TCommandLine::SetParams({pdf});
    QTemporaryDir settings;
    TTestWindow w(settings.path());
    TCommandLine::SetParams({});
    EXPECT_EQ(w.edFileName->text(), pdf);
    EXPECT_GT(w.rowCount(), 0);
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.openAsks.isEmpty());
}
