/*
 * Sends a language file as a single multipart form POST and waits for it to finish.
 * PostLanguageFile first rejects a non-http(s) address, a missing file or a file over
 * kMaxLanguageFileBytes, all without any network traffic. It then builds three text fields and one
 * file part, with the file name reduced to a header-safe base name and a media type chosen by
 * extension. Finally it posts through a local QNetworkAccessManager, waits with WaitForReply, and
 * turns the reply into a TTranslationSubmitResult.
 */
#include "i18n/translationsubmit.h"

#include "i18n/languagefile.h"
#include "support/replywait.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

QHttpPart textPart(const QString& name, const QString& value)
{
    QHttpPart part;
    // The name goes into the header unescaped; the only names passed in from this file are fixed
    // literals.
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"").arg(name));
    part.setBody(value.toUtf8());
    return part;
}

// Quotes would end the header value early; line breaks would end the header.
QString safeHeaderFileName(const QString& fileName)
{
    // Only the last path component is kept, so the server never sees the local folders.
    QString name = QFileInfo(fileName).fileName();
    for (QChar& c : name) {
        if (c == u'"' || c == u'\\' || c.unicode() < 0x20)
            c = u'_';
    }
    return name;
}

}  // namespace

QString TranslationSubmitUrl(const QString& urlHome)
{
    return urlHome + QStringLiteral("lib/translate.php");
}

QString LanguageFileMediaType(const QString& fileName)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return QStringLiteral("application/octet-stream");
    return type.name();
}

TTranslationSubmitResult PostLanguageFile(const QString& urlHome, const QString& aLanguage, const QString& aFileName,
                                          const QString& appInternalName, const QString& appVersion, int timeoutMs)
{
    TTranslationSubmitResult result;
    const QUrl target(TranslationSubmitUrl(urlHome));
    const QString scheme = target.scheme().toLower();
    // A urlHome without a scheme gives a relative URL whose scheme is empty, so it fails here.
    if (!target.isValid() || (scheme != QStringLiteral("http") && scheme != QStringLiteral("https"))) {
        result.error = QStringLiteral("invalid address");
        return result;
    }
    const QFileInfo info(aFileName);
    if (aFileName.isEmpty() || !info.isFile()) {
        result.error = QStringLiteral("no such file");
        return result;
    }
    // The size is checked before the file is opened, so an oversized file fails without any
    // reading.
    if (info.size() > kMaxLanguageFileBytes) {
        result.error = QStringLiteral("file too large");
        return result;
    }
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    // The read is capped again, so a file that grew after the check still sends at most the limit.
    const QByteArray content = file.read(kMaxLanguageFileBytes);

    // The multipart body and the manager are locals, so the reply is waited on and deleted before
    // either goes out of scope.
    QHttpMultiPart multi(QHttpMultiPart::FormDataType);
    multi.append(textPart(QStringLiteral("type"), appInternalName));
    multi.append(textPart(QStringLiteral("version"), appVersion));
    multi.append(textPart(QStringLiteral("language"), aLanguage));
    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"file\"; filename=\"%1\"").arg(safeHeaderFileName(aFileName)));
    filePart.setHeader(QNetworkRequest::ContentTypeHeader, LanguageFileMediaType(aFileName));
    filePart.setBody(content);
    multi.append(filePart);

    QNetworkAccessManager manager;
    QNetworkRequest request(target);
    // The same limit is also set on the request, so Qt aborts a transfer that stalls.
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager.post(request, &multi);

    // Any false return from WaitForReply is reported as a timeout, whatever state the reply is in.
    if (!WaitForReply(reply, timeoutMs)) {
        result.error = QStringLiteral("timed out");
    } else if (reply->error() != QNetworkReply::NoError) {
        result.error = reply->errorString();
    } else {
        result.ok = true;
        result.response = QString::fromUtf8(reply->readAll());
    }
    // The reply is deleted here, before the manager that created it is destroyed.
    delete reply;
    return result;
}
