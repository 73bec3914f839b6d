#pragma once
// The one-time notice a first start sends to the maker: a form POST whose
// reply is ignored. Main thread; it runs a local event loop while it waits.

#include <QByteArray>
#include <QString>

// "app=<name>&version=<version>&installed=1&os=linux&": the values are
// written as they are, not escaped, and the text is encoded as UTF-8.
QByteArray InstallNoticeBody(const QString& appName, const QString& version);

// Posts the body to url and waits until the request ends or timeoutMs
// milliseconds pass, whichever comes first. Every failure is swallowed;
// true when the request ended (reply or error) in time.
bool SendInstallNotice(const QString& url, const QString& appName, const QString& version,
                       int timeoutMs = 5000);
