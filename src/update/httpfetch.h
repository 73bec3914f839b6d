#pragma once
// The two transfers of an update: the small version file into memory and the
// archive into a file. Both run on the main thread inside a local event
// loop, so windows keep processing events while they wait.

#include <QByteArray>
#include <QString>
#include <functional>

class QFile;

// Fetches url with a GET. readTimeoutMs: how long the transfer may stay
// without data before it fails. A body larger than maxBytes counts as a
// failure (a version file is a few lines). True with the body on success.
bool FetchText(const QString& url, int readTimeoutMs, qint64 maxBytes, QByteArray* body);

// received * 100 / total rounded to the nearest integer (halves to even)
// when total is known (> 0) and not smaller than received; otherwise 100.
int DownloadPercent(qint64 received, qint64 total);

enum class TDownloadResult { Done, Failed, Cancelled };

struct TDownloadCallbacks {
    std::function<void(int percent)> progress;  // after every piece received
    std::function<bool()> cancelled;            // asked after each progress report and every 100 ms
};

// GETs url into file, which must be open for writing. stallTimeoutMs: how
// long the server may send nothing before the transfer fails (0: never).
// More than maxBytes fails the transfer. The file is flushed, not closed.
TDownloadResult DownloadToFile(const QString& url, QFile& file, const TDownloadCallbacks& callbacks,
                               int stallTimeoutMs, qint64 maxBytes);
