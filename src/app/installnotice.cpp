/*
 * Builds the form body of the first-start notice and posts it once, waiting a bounded time on a
 * local event loop; the reply's content is never read, only whether the request ended in time.
 */
#include "app/installnotice.h"

#include "support/replywait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

QByteArray InstallNoticeBody(const QString& appName, const QString& version)
{
    const QString body = QStringLiteral("app=") + appName + QStringLiteral("&version=") + version
                         + QStringLiteral("&installed=1&os=linux&");
    return body.toUtf8();
}

bool SendInstallNotice(const QString& url, const QString& appName, const QString& version, int timeoutMs)
{
    const QUrl target(url);
    // A relative or empty URL has no scheme, so it is refused before any network object is made.
    if (!target.isValid() || target.scheme().isEmpty())
        return false;

    QNetworkAccessManager manager;
    QNetworkRequest request(target);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded; charset=UTF-8"));
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager.post(request, InstallNoticeBody(appName, version));

    // A first start must not hang on an unreachable host.
    const bool finished = WaitForReply(reply, timeoutMs);
    delete reply;
    return finished;
}
