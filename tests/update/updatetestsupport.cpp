/*
 * TUpdateServer collects each connection's bytes until the blank line that ends the request
 * headers. It then records the request line and replies from a route table keyed by path, and the
 * routes can change the status, leave out Content-Length or stall partway through the body.
 * MakeZip builds an archive in a temporary file through minizip and returns its bytes.
 * TTestKeyPair owns a freshly generated OpenSSL Ed25519 key and gives out the raw public key and
 * raw signatures. WriteFile and ReadFile read or write a whole file at once.
 */
#include "update/updatetestsupport.h"

#include <QFile>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <minizip/zip.h>
#include <openssl/evp.h>

TUpdateServer::TUpdateServer()
{
    // No port is given, so the system picks one, and url() reads it back through serverPort().
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            // Each socket gets its own receive buffer on the heap, freed when the socket is
            // destroyed.
            auto* buffer = new QByteArray;
            QObject::connect(socket, &QObject::destroyed, socket, [buffer] { delete buffer; });
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                *buffer += socket->readAll();
                // The reply waits for the whole header block, and any request body is ignored.
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                const QByteArray line = buffer->left(buffer->indexOf("\r\n"));
                // Clearing the buffer lets a second request on the same socket start fresh.
                buffer->clear();
                answer(socket, line);
            });
            // Deleting the socket after disconnect also frees its buffer through the destroyed
            // connection above.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString TUpdateServer::url(const QString& pathAndQuery) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(pathAndQuery);
}

void TUpdateServer::answer(QTcpSocket* socket, const QByteArray& requestLine)
{
    m_requests.append(requestLine);
    // The target is the second space-separated token, and value(1) returns an empty array when the
    // line has no such token.
    QByteArray target = requestLine.split(' ').value(1);
    const qsizetype query = target.indexOf('?');
    // "/a?b=1" is cut to "/a", so routes match on the path alone.
    if (query >= 0)
        target.truncate(query);
    const auto found = m_routes.constFind(QString::fromUtf8(target));
    TRoute route;
    if (found == m_routes.constEnd()) {
        route.status = 404;
        route.body = "not found";
    } else {
        route = *found;
    }
    // Every status other than 200 gets the reason text "Error".
    QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + (route.status == 200 ? " OK" : " Error")
                      + "\r\nContent-Type: application/octet-stream\r\n";
    // A stalled route always sends the full length, so the client keeps waiting for bytes that
    // never arrive.
    if (route.sendLength || route.stallAfter >= 0)
        head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    if (route.stallAfter >= 0) {
        socket->write(route.body.left(route.stallAfter));
        socket->flush();
        // Returning without a disconnect leaves the connection open, which is what makes it a
        // stall.
        return;
    }
    socket->write(route.body);
    socket->flush();
    // Closing the connection marks the end of the body when no Content-Length was sent.
    socket->disconnectFromHost();
}

QByteArray MakeZip(const QList<QPair<QString, QByteArray>>& entries)
{
    QTemporaryFile file;
    if (!file.open())
        return {};
    const QByteArray path = QFile::encodeName(file.fileName());
    // The temporary file only supplies a unique name and is closed so minizip can open it by path.
    // The QTemporaryFile still removes the file when it goes out of scope.
    file.close();
    zipFile zip = zipOpen64(path.constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return {};
    for (const auto& [name, content] : entries) {
        zip_fileinfo info{};
        const QByteArray rawName = name.toUtf8();
        // The final argument 1 turns on zip64 for the entry.
        zipOpenNewFileInZip64(zip, rawName.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, 1);
        zipWriteInFileInZip(zip, content.constData(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    // The bytes are read back before the temporary file is removed at return.
    return ReadFile(file.fileName());
}

TTestKeyPair::TTestKeyPair() : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) {}
// Copying is deleted in the header, so each key has exactly one owner and is freed once.
TTestKeyPair::~TTestKeyPair() { EVP_PKEY_free(static_cast<EVP_PKEY*>(m_key)); }

QByteArray TTestKeyPair::publicKey() const
{
    QByteArray key(32, '\0');
    size_t length = 32;
    EVP_PKEY_get_raw_public_key(static_cast<EVP_PKEY*>(m_key), reinterpret_cast<unsigned char*>(key.data()), &length);
    return key;
}

QByteArray TTestKeyPair::sign(const QByteArray& message) const
{
    QByteArray signature(64, '\0');
    size_t length = 64;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // Ed25519 takes no separate digest, so the digest is null and EVP_DigestSign signs the whole
    // message in one call.
    EVP_DigestSignInit(context, nullptr, nullptr, nullptr, static_cast<EVP_PKEY*>(m_key));
    EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &length,
                   reinterpret_cast<const unsigned char*>(message.constData()), static_cast<size_t>(message.size()));
    EVP_MD_CTX_free(context);
    return signature;
}

bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // The result is true only if the file opened and every byte was written, and any existing
    // content is replaced.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, the same result as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
