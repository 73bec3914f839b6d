/*
 * Blocks the caller in a nested event loop that ends on the reply's finished signal or a
 * single-shot timer, aborting a reply still running after that.
 */
#include "support/replywait.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QTimer>

bool WaitForReply(QNetworkReply* reply, int timeoutMs)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (reply->isFinished())
        return true;
    reply->abort();
    return false;
}
