#include "app/installnotice.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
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
    if (!target.isValid() || target.scheme().isEmpty())
        return false;

    QNetworkAccessManager manager;
    QNetworkRequest request(target);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded; charset=UTF-8"));
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager.post(request, InstallNoticeBody(appName, version));

    // A first start must not hang on an unreachable host: the wait ends at
    // the time-out whatever the network does.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const bool finished = reply->isFinished();
    if (!finished)
        reply->abort();
    delete reply;
    return finished;
}
