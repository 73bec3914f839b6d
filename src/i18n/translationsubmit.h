#pragma once
// Sends a language file to the maker's translation service: one multipart
// POST with the fields "type" (product name), "version", "language" and the
// file part "file". Blocks the calling (main) thread while the request runs,
// letting pending events through. Shows nothing: the caller reports.

#include <QString>

// Wait at most this long for the service; a dead connection must not hold
// the window forever (milliseconds).
constexpr int kTranslationSubmitTimeoutMs = 30000;

struct TTranslationSubmitResult {
    bool ok = false;
    QString response;   // the service's answer as text (UTF-8), when ok
    QString error;      // why it failed, for diagnostics; not shown to users
};

// urlHome (the product page, ending in "/") + "lib/translate.php".
QString TranslationSubmitUrl(const QString& urlHome);

// The media type sent with the file part, chosen by its extension;
// "application/octet-stream" when the extension says nothing.
QString LanguageFileMediaType(const QString& fileName);

// Fails without a request when the file cannot be read, is larger than
// kMaxLanguageFileBytes, or the address is not an http(s) URL. Any network
// error or an HTTP error status is a failure.
TTranslationSubmitResult PostLanguageFile(const QString& urlHome, const QString& aLanguage, const QString& aFileName,
                                          const QString& appInternalName, const QString& appVersion,
                                          int timeoutMs = kTranslationSubmitTimeoutMs);
