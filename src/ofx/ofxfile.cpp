/*
 * Turns OFX lines into file bytes and saves them. Lines are joined with CRLF and encoded strictly
 * to UTF-8. The result is then either prefixed with a UTF-8 byte order mark, or converted with
 * iconv to the code page chosen by the encoding setting. A character the code page cannot hold
 * fails the whole write with a message naming that character. Saving goes through QSaveFile, so a
 * failure before commit leaves the existing file in place.
 */
#include "ofx/ofxfile.h"

#include "ofx/ofxoptions.h"

#include <QSaveFile>
#include <QStringEncoder>

#include <iconv.h>

#include <cerrno>

namespace {

void setError(QString* error, const QString& message)
{
    if (error)
        *error = message;
}

// The iconv name of a code page, or nullptr for UTF-8.
const char* codePageOf(const QString& encoding)
{
    if (encoding == ofxoptions::kUnicode)
        return nullptr;
    if (encoding == ofxoptions::kHebrew)
        return "WINDOWS-1255";
    if (encoding == ofxoptions::kJapanese)
        return "CP932";
    // Any other encoding value, including an unrecognised one, is written as WINDOWS-1252.
    return "WINDOWS-1252";
}

// Strict UTF-8: a broken surrogate is an error, not a replacement character.
bool toUtf8(const QString& text, QByteArray& bytes)
{
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    bytes = encoder.encode(text);
    // With the Stateless flag no state carries over between calls, and an unpaired surrogate shows
    // up as an encoder error.
    return !encoder.hasError();
}

// Converts UTF-8 to the code page without transliteration, so that a
// character the code page lacks stops the conversion.
bool fromUtf8(const QByteArray& utf8, const char* codePage, QByteArray& bytes, QString* error)
{
    iconv_t cd = iconv_open(codePage, "UTF-8");
    if (cd == iconv_t(-1)) {
        setError(error, QStringLiteral("The code page %1 is not available").arg(QLatin1String(codePage)));
        return false;
    }
    bytes.clear();
    char chunk[4096];
    char* in = const_cast<char*>(utf8.constData());
    size_t inLeft = size_t(utf8.size());
    bool ok = true;
    int failure = 0;
    // The last round (null input) flushes what a converter that combines
    // characters still holds back.
    for (bool flushing = false;;) {
        char* out = chunk;
        size_t outLeft = sizeof chunk;
        const size_t result = flushing ? iconv(cd, nullptr, nullptr, &out, &outLeft)
                                       : iconv(cd, &in, &inLeft, &out, &outLeft);
        // errno is read right away, before appending can change it.
        failure = errno;
        // Output converted before an error or a full chunk is kept. On E2BIG the chunk is full and
        // the loop runs again with an empty chunk.
        bytes.append(chunk, qsizetype(out - chunk));
        if (result != size_t(-1)) {
            if (flushing)
                break;
            flushing = true;
            continue;
        }
        // Any error other than a full output buffer stops the conversion for good.
        if (failure != E2BIG) {
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    if (!ok) {
        // iconv advances in past what it converted, so in points at the offending byte. Four bytes
        // cover the longest UTF-8 character; a four-byte character decodes to a surrogate pair, so
        // two UTF-16 units are kept.
        const qsizetype at = qsizetype(in - utf8.constData());
        const QString rest = QString::fromUtf8(utf8.mid(at, 4));
        const QString character = rest.left(!rest.isEmpty() && rest[0].isHighSurrogate() ? 2 : 1);
        // EILSEQ marks a character the code page lacks, and EINVAL an incomplete sequence at the
        // end of the input.
        setError(error, failure == EILSEQ || failure == EINVAL
                            ? QStringLiteral("The character \"%1\" cannot be written in code page %2")
                                  .arg(character, QLatin1String(codePage))
                            : QStringLiteral("Cannot convert the text to code page %1").arg(QLatin1String(codePage)));
        // On failure no partial output is returned.
        bytes.clear();
    }
    return ok;
}

}  // namespace

bool EncodeOFXLines(const QStringList& lines, const QString& encoding, QByteArray& bytes, QString* error)
{
    // Cleared first, so that any failure leaves bytes empty.
    bytes.clear();
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");

    QByteArray utf8;
    if (!toUtf8(text, utf8)) {
        setError(error, QStringLiteral("The text holds a broken character (an unpaired surrogate)"));
        return false;
    }

    const char* codePage = codePageOf(encoding);
    if (!codePage) {
        // UTF-8 output always starts with the three-byte byte order mark.
        bytes = QByteArrayLiteral("\xEF\xBB\xBF") + utf8;
        return true;
    }
    return fromUtf8(utf8, codePage, bytes, error);
}

bool WriteOFXLines(const QString& path, const QStringList& lines, const QString& encoding, QString* error)
{
    QByteArray bytes;
    if (!EncodeOFXLines(lines, encoding, bytes, error))
        return false;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        setError(error, QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
        // Abandons the temporary file; the file at path is not replaced.
        file.cancelWriting();
        return false;
    }
    // The file at path is replaced only when the commit succeeds.
    if (!file.commit()) {
        setError(error, QStringLiteral("Cannot save %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}
