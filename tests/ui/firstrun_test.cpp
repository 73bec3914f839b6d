/*
 * Tests the main window's first start. A small loopback HTTP server receives the install notice,
 * so the tests can check that the notice is posted once, with the expected form body, and not
 * posted again on the next start. Other tests check that a notice URL with no listener does not
 * hold up the window, and that a statement named on the command line is loaded at construction.
 * The last test keeps the real message boxes and answers them from a timer, to show that a message
 * about the command-line statement appears over the visible window and before the first-run
 * notice. The window's counters (firstNotices, openAsks, notices) are read after construction,
 * show and processEvents.
 */
#include "uitestwindow.h"

#include "app/commandline.h"
#include "app/convertersession.h"
#include "app/inputproblem.h"
#include "common/pdfwriter.h"
#include "settings/storages.h"
#include "support/myapp.h"
#include "support/sharedops.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <gtest/gtest.h>

namespace {

// Counts the requests that reach 127.0.0.1 and answers each with 200 once
// its body is complete.
class TLocalHttpServer : public QObject {
public:
    TLocalHttpServer()
    {
        // Listening on port 0 lets the system pick a free port; url() reads it back, so no fixed
        // port is needed.
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            // A request can arrive across several readyRead signals, so each socket collects its
            // bytes in its own heap buffer, freed when the socket is destroyed.
            auto* buffer = new QByteArray;
            QObject::connect(socket, &QObject::destroyed, this, [buffer] { delete buffer; });
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                *buffer += socket->readAll();
                // A request counts only once the header end is seen and the body ends with the
                // last form field "&os=linux&"; a partial read returns and waits for more bytes,
                // and a body that ends otherwise is never answered or counted.
                const int end = buffer->indexOf("\r\n\r\n");
                if (end < 0 || !buffer->endsWith("&os=linux&"))
                    return;
                // The whole raw request is stored, headers included, so tests can check the
                // request line, the content type and the body.
                m_requests.append(*buffer);
                // An empty 200 with Connection: close gives the client a complete reply; the
                // server then closes its side.
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            });
        });
    }
    // The path matches the request line that the first test expects.
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/brisvel/installed").arg(m_server.serverPort()); }
    const QList<QByteArray>& requests() const { return m_requests; }

private:
    QTcpServer m_server;
    QList<QByteArray> m_requests;
};

}  // namespace

// The notice is checked straight after the constructor returns, with no event processing in
// between, so the request must already have been answered during construction.
TEST(FirstRunTest, FirstStartSendsTheNoticeAndShowsTheFirstRunWindowOnce)
{
    InitMyApp();
    // An empty parameter list makes this a start with no file, so the window later asks for one.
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
        // Expected body for version 1.2: "app=Brisvel&version=1.2&installed=1&os=linux&", after
        // the blank line that ends the headers.
        EXPECT_TRUE(request.endsWith("\r\n\r\napp=Brisvel&version=" + MyApp().Version.toUtf8()
                                     + "&installed=1&os=linux&"));
        // The first start leaves a non-empty "installed" value in app storage.
        EXPECT_FALSE(AppStorage().ReadString(QStringLiteral("installed"), QString()).isEmpty());
        // One queued answer with no files for the file dialog that opens on the first idle moment.
        w.openAnswers = {{}};
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.firstNotices, 1);
        EXPECT_EQ(w.openAsks.size(), 1);
        w.close();
    }
    {
        // A second window on the same settings folder acts as the next start.
        TTestWindow w(settings.path(), 5000);
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.firstNotices, 0);
        // Still one request: the second start sends no notice.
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
    // The port was free a moment ago and now has no listener, so connecting to it is refused.
    closed.close();
    MyApp().InstallNoticeURL = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    QTemporaryDir settings;
    TTestWindow w(settings.path(), 2000);
    // The placeholder shows the start got past the failed notice and ended normally.
    EXPECT_EQ(w.edFileName->text(), w.placeholderText());
}

TEST(FirstRunTest, CommandLineFileIsLoadedIntoTheWindow)
{
    InitMyApp();
    MyApp().InstallNoticeURL.clear();
    const QString pdf = QStringLiteral(BRISVEL_TEST_DATA_FILE);
    TCommandLine::SetParams({pdf});
    QTemporaryDir settings;
    // The command-line parameters are read while the window is built; they are reset straight
    // after, so later tests start with none.
    TTestWindow w(settings.path());
    TCommandLine::SetParams({});
    EXPECT_EQ(w.edFileName->text(), pdf);
    EXPECT_GT(w.rowCount(), 0);
    w.show();
    QApplication::processEvents();
    // A file was loaded, so the first idle moment asks for no file.
    EXPECT_TRUE(w.openAsks.isEmpty());
}

namespace {

// The window with its real message boxes; the first-run notice and the
// file dialog only count.
class TMessageWindow : public TfmMain {
public:
    explicit TMessageWindow(const QString& settingsBase) : TfmMain(TMainWindowOptions {settingsBase, 0}) {}
    // Counts every first-run notice; noticesWhileMessage counts those that came while a modal
    // widget was active.
    int notices = 0;
    int noticesWhileMessage = 0;

protected:
    void showFirstNotice() override
    {
        ++notices;
        if (QApplication::activeModalWidget())
            ++noticesWhileMessage;
    }
    // The file dialog returns no files, so only the message boxes stay on screen.
    QStringList askOpenFiles(const QString&, const QString&) override { return {}; }
};

}  // namespace

TEST(FirstRunTest, MessageAboutACommandLineStatementHasTheWindowBehindItAndComesBeforeTheNotice)
{
    InitMyApp();
    MyApp().InstallNoticeURL.clear();
    QTemporaryDir folder;
    const QString scan = folder.filePath(QStringLiteral("scan.pdf"));
    // A one-page PDF with no text is read as a scanned statement, which brings up a message box
    // during construction.
    ASSERT_TRUE(WriteTestPdf(scan, {TTestPdfPage {}}));
    TCommandLine::SetParams({scan});

    // Answers every message box as it comes, noting what stood behind it.
    QStringList answered;
    // The message box runs its own event loop inside the window's constructor; timers still fire
    // there, so every 10 ms the timer looks for a box to answer.
    QTimer answerer;
    QPointer<QWidget> main;
    // The box comes while the window is being made, before its pointer is
    // known: the window is found among the top-level widgets.
    QObject::connect(&answerer, &QTimer::timeout, [&main] {
        // This slot is connected first, so on each timeout the window pointer is refreshed before
        // the answering slot runs.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<TfmMain*>(top))
                main = top;
        }
    });
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        answered.append(box->text());
        // The window must already be visible behind the box.
        EXPECT_TRUE(main && main->isVisible());
        box->accept();
    });
    answerer.start(10);

    QTemporaryDir settings;
    {
        // The constructor returns only after the box has been answered.
        auto w = std::make_unique<TMessageWindow>(settings.path());
        TCommandLine::SetParams({});
        // Exactly one box, and it is about the scanned statement.
        ASSERT_EQ(answered.size(), 1);
        EXPECT_TRUE(answered.front().contains(InputProblemText(TInputProblem::Scanned))) << answered.front().toStdString();
        // Waits up to 400 × 50 ms = 20 s for the notice, which comes after construction.
        for (int i = 0; i < 400 && w->notices == 0; ++i)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_EQ(w->notices, 1);
        // The notice did not come while the message box was open.
        EXPECT_EQ(w->noticesWhileMessage, 0);
    }
}
