/*
 * Runs HTTP and HTTPS GETs on the calling thread by spinning a local QEventLoop until the reply's
 * finished signal quits it. FetchText gathers the body in memory, while DownloadToFile writes each
 * readyRead piece straight into a file the caller already opened. Both enforce a byte cap by
 * aborting the reply as soon as it is crossed, and both leave stall detection to the request's
 * transfer timeout. DownloadPercent turns the byte counts into the number DownloadToFile reports
 * after each piece.
 */
#include "update/httpfetch.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <cmath>
#include <memory>

namespace {

// Interval of the timer that asks the cancel callback even while no data arrives, so "Later" takes
// effect within about this long on a silent server.
constexpr int kCancelPollMs = 100;

// Only http and https pass; a file URL, another scheme or a malformed URL is rejected before any
// request is made.
bool usableUrl(const QUrl& url)
{
    return url.isValid() && (url.scheme() == QStringLiteral("http") || url.scheme() == QStringLiteral("https"));
}

}  // namespace

bool FetchText(const QString& url, int readTimeoutMs, qint64 maxBytes, QByteArray* body)
{
    const QUrl target(url);
    if (!usableUrl(target))
        return false;
    QNetworkAccessManager manager;
    QNetworkRequest request(target);
    // The transfer timeout counts time without data, not the whole fetch: a slow but steady body
    // never hits it.
    request.setTransferTimeout(readTimeoutMs);
    // reply is declared after manager, so it is destroyed first and never outlives the manager
    // that created it.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QByteArray received;
    bool tooLarge = false;
    QEventLoop loop;
    // The cap is checked on every piece, so an oversized body is cut off early instead of being
    // buffered whole; abort makes finished fire, which ends the loop.
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        received += reply->readAll();
        if (received.size() > maxBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished will not emit finished again, and exec would then never
    // return.
    if (!reply->isFinished())
        loop.exec();
    // An abort after the cap also sets an error on the reply; either way the result is false.
    if (tooLarge || reply->error() != QNetworkReply::NoError)
        return false;
    // Bytes that arrived after the last readyRead are collected here, so the cap is checked again
    // on the complete body.
    received += reply->readAll();
    if (received.size() > maxBytes)
        return false;
    // body is written only on success, and a null body is allowed.
    if (body)
        *body = received;
    return true;
}

int DownloadPercent(qint64 received, qint64 total)
{
    // An unknown or inconsistent total gives 100 instead of dividing by zero or going past 100;
    // for example a missing Content-Length (-1) gives 100. With 1 of 3 bytes: 33.33 rounds to 33;
    // with 1 of 200: 0.5 rounds to even, giving 0.
    if (total <= 0 || received < 0 || total < received)
        return 100;
    // Doubles hold any realistic byte count exactly enough; nearbyint rounds
    // halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<double>(received) * 100.0 / static_cast<double>(total)));
}

TDownloadResult DownloadToFile(const QString& url, QFile& file, const TDownloadCallbacks& callbacks,
                               int stallTimeoutMs, qint64 maxBytes)
{
    const QUrl target(url);
    if (!usableUrl(target) || !file.isOpen())
        return TDownloadResult::Failed;
    QNetworkAccessManager manager;
    QNetworkRequest request(target);
    request.setTransferTimeout(stallTimeoutMs);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    qint64 written = 0;
    bool failed = false;
    bool cancelled = false;
    QEventLoop loop;

    // Shared by the write path and the poll timer; the guard stops the callback from being asked,
    // and abort from being called again, once the transfer has already stopped.
    auto askCancel = [&] {
        // The callbacks let window events through; the user may have
        // pressed "Later" meanwhile.
        if (!failed && !cancelled && callbacks.cancelled && callbacks.cancelled()) {
            cancelled = true;
            reply->abort();
        }
    };
    // Progress is reported per piece written, from the declared length;
    // Qt's own progress signal is rate-limited and may say nothing for a
    // small or stalled transfer.
    auto writeAvailable = [&] {
        // The reply's buffer is drained even after a failure or cancel, but those bytes are
        // dropped and never reach the file.
        const QByteArray piece = reply->readAll();
        if (piece.isEmpty() || failed || cancelled)
            return;
        written += piece.size();
        // written is raised before the write, so a piece that would cross maxBytes is refused
        // whole rather than written in part.
        if (written > maxBytes || file.write(piece) != piece.size()) {
            failed = true;
            reply->abort();
            return;
        }
        // Without a Content-Length, -1 is passed and every report says 100.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (callbacks.progress)
            callbacks.progress(DownloadPercent(written, length.isValid() ? length.toLongLong() : -1));
        askCancel();
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, writeAvailable);
    // A server that stalls sends nothing to report; "Later" must still work.
    QTimer cancelPoll;
    QObject::connect(&cancelPoll, &QTimer::timeout, &loop, askCancel);
    cancelPoll.start(kCancelPollMs);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    // Picks up data that arrived after the last readyRead but before finished, unless the transfer
    // already stopped.
    if (!failed && !cancelled)
        writeAvailable();
    file.flush();
    // Cancelled is tested before the error, because the abort leaves an error on the reply that
    // would otherwise be reported as Failed.
    if (cancelled)
        return TDownloadResult::Cancelled;
    if (failed || reply->error() != QNetworkReply::NoError)
        return TDownloadResult::Failed;
    return TDownloadResult::Done;
}
