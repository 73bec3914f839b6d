#pragma once
// Helpers for the update tests: an HTTP server on 127.0.0.1, ZIP archives
// built in memory, and Ed25519 key pairs made for one test.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

struct TRoute {
    QByteArray body;
    bool sendLength = true;  // false: no Content-Length, the body ends with the connection
    int status = 200;
    // >= 0: send the headers and this many body bytes, then nothing more
    // (a stalled server); the connection stays open.
    qsizetype stallAfter = -1;
};

// Serves fixed routes by path (the query is ignored); unknown paths get 404.
class TUpdateServer : public QObject {
public:
    TUpdateServer();
    void setRoute(const QString& path, const TRoute& route) { m_routes[path] = route; }
    QString url(const QString& pathAndQuery) const;
    // The request lines received ("GET /x?y HTTP/1.1").
    const QList<QByteArray>& requests() const { return m_requests; }

private:
    void answer(QTcpSocket* socket, const QByteArray& requestLine);

    QTcpServer m_server;
    QMap<QString, TRoute> m_routes;
    QList<QByteArray> m_requests;
};

// A ZIP archive with the given entries (name, content), deflated.
QByteArray MakeZip(const QList<QPair<QString, QByteArray>>& entries);

// An Ed25519 key pair that lives only as long as the test.
class TTestKeyPair {
public:
    TTestKeyPair();
    ~TTestKeyPair();
    TTestKeyPair(const TTestKeyPair&) = delete;
    TTestKeyPair& operator=(const TTestKeyPair&) = delete;
    QByteArray publicKey() const;  // 32 raw bytes
    QByteArray sign(const QByteArray& message) const;  // 64 raw bytes

private:
    void* m_key;
};

bool WriteFile(const QString& path, const QByteArray& content);
QByteArray ReadFile(const QString& path);
