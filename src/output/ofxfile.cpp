#include "output/ofxfile.h"

#include "output/ofxoptions.h"

#include <QSaveFile>
#include <QStringEncoder>

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace {

void setError(QString* error, const QString& message)
{
    if (error)
        *error = message;
}

const QString kLineEnd = QStringLiteral("\r\n");
const QByteArray kUtf8ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

// iconv names of the code pages.
constexpr const char* kWestern = "WINDOWS-1252";
constexpr const char* kHebrew = "WINDOWS-1255";
constexpr const char* kJapanese = "CP932";

// The iconv name of a code page, or nullptr for UTF-8.
const char* codePageOf(const QString& encoding)
{
    if (encoding == ofxoptions::kUnicode)
        return nullptr;
    if (encoding == ofxoptions::kHebrew)
        return kHebrew;
    if (encoding == ofxoptions::kJapanese)
        return kJapanese;
    return kWestern;
}

// Strict UTF-8: a broken surrogate is an error, not a replacement character.
bool toUtf8(const QString& text, QByteArray& bytes)
{
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    bytes = encoder.encode(text);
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
        failure = errno;
        bytes.append(chunk, qsizetype(out - chunk));
        if (result != size_t(-1)) {
            if (flushing)
                break;
            flushing = true;
            continue;
        }
        if (failure != E2BIG) {
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    if (!ok) {
        const qsizetype at = qsizetype(in - utf8.constData());
        const QString rest = QString::fromUtf8(utf8.mid(at, 4));
        const QString character = rest.left(!rest.isEmpty() && rest[0].isHighSurrogate() ? 2 : 1);
        setError(error, failure == EILSEQ || failure == EINVAL
                            ? QStringLiteral("The character \"%1\" cannot be written in code page %2")
                                  .arg(character, QLatin1String(codePage))
                            : QStringLiteral("Cannot convert the text to code page %1").arg(QLatin1String(codePage)));
        bytes.clear();
    }
    return ok;
}

// Whether the code page writes each of the 128 ASCII characters as the
// byte of the same value, as iconv converts them; asked once per code page.
bool keepsAscii(const char* codePage)
{
    QByteArray ascii(128, Qt::Uninitialized);
    for (int i = 0; i < ascii.size(); ++i)
        ascii[i] = char(i);
    QByteArray converted;
    return fromUtf8(ascii, codePage, converted, nullptr) && converted == ascii;
}

bool codePageKeepsAscii(const char* codePage)
{
    if (!codePage)
        return true;  // UTF-8
    if (qstrcmp(codePage, kWestern) == 0) {
        static const bool keeps = keepsAscii(kWestern);
        return keeps;
    }
    if (qstrcmp(codePage, kHebrew) == 0) {
        static const bool keeps = keepsAscii(kHebrew);
        return keeps;
    }
    if (qstrcmp(codePage, kJapanese) == 0) {
        static const bool keeps = keepsAscii(kJapanese);
        return keeps;
    }
    return false;
}

qsizetype joinedSize(const QStringList& lines)
{
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + kLineEnd.size();
    return size;
}

bool isAsciiText(QStringView text)
{
    // Every character looked at without stopping early: a plain loop the
    // compiler runs several characters at a time.
    char16_t all = 0;
    for (const QChar c : text)
        all |= c.unicode();
    return all < 0x80;
}

// A document made only of ASCII characters, the usual case, in an encoding
// that writes each of them as the byte of the same value (checked for each
// code page): its bytes are its characters, and the conversion through
// UTF-8 and iconv is spared. Any other document takes the general
// conversion, with its exact errors.
bool isAsciiDocument(const QStringList& lines, const char* codePage)
{
    if (!codePageKeepsAscii(codePage))
        return false;
    return std::all_of(lines.cbegin(), lines.cend(), [](const QString& line) { return isAsciiText(line); });
}

// Bytes handed over at a time while an ASCII document is written: a large
// file never needs a buffer of its own size.
constexpr qsizetype kPieceSize = 64 * 1024;

// The bytes of an ASCII document (isAsciiDocument), each line followed by
// CR LF, handed to write(const char*, qsizetype) in pieces of at most
// kPieceSize bytes. False as soon as write refuses a piece.
template <typename Write>
bool writeAsciiDocument(const QStringList& lines, const char* codePage, Write write)
{
    const QByteArrayView prefix = codePage ? QByteArrayView() : QByteArrayView(kUtf8ByteOrderMark);
    QByteArray piece(kPieceSize, Qt::Uninitialized);
    char* const begin = piece.data();
    char* const end = begin + piece.size();
    char* out = std::copy(prefix.begin(), prefix.end(), begin);
    for (const QString& line : lines) {
        QStringView rest = line;
        for (;;) {
            const qsizetype count = std::min<qsizetype>(rest.size(), end - out);
            const char16_t* text = rest.utf16();
            for (qsizetype i = 0; i < count; ++i)
                out[i] = char(text[i]);
            out += count;
            rest = rest.sliced(count);
            if (rest.isEmpty())
                break;
            if (!write(begin, out - begin))
                return false;
            out = begin;
        }
        if (end - out < kLineEnd.size()) {
            if (!write(begin, out - begin))
                return false;
            out = begin;
        }
        *out++ = '\r';
        *out++ = '\n';
    }
    return write(begin, out - begin);
}

}  // namespace

bool EncodeOFXLines(const QStringList& lines, const QString& encoding, QByteArray& bytes, QString* error)
{
    bytes.clear();
    const char* codePage = codePageOf(encoding);
    if (isAsciiDocument(lines, codePage)) {
        bytes.reserve((codePage ? 0 : kUtf8ByteOrderMark.size()) + joinedSize(lines));
        return writeAsciiDocument(lines, codePage, [&bytes](const char* data, qsizetype size) {
            bytes.append(data, size);
            return true;
        });
    }

    QString text;
    text.reserve(joinedSize(lines));
    for (const QString& line : lines) {
        text += line;
        text += kLineEnd;
    }

    QByteArray utf8;
    if (!toUtf8(text, utf8)) {
        setError(error, QStringLiteral("The text holds a broken character (an unpaired surrogate)"));
        return false;
    }

    if (!codePage) {
        bytes = kUtf8ByteOrderMark + utf8;
        return true;
    }
    return fromUtf8(utf8, codePage, bytes, error);
}

bool WriteOFXLines(const QString& path, const QStringList& lines, const QString& encoding, QString* error)
{
    // An ASCII document goes to the file a piece at a time; any other is
    // encoded whole first, so that a character the encoding lacks fails
    // the save before the file is touched.
    const char* codePage = codePageOf(encoding);
    const bool ascii = isAsciiDocument(lines, codePage);
    QByteArray bytes;
    if (!ascii && !EncodeOFXLines(lines, encoding, bytes, error))
        return false;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
        return false;
    }
    const bool written = ascii ? writeAsciiDocument(lines, codePage,
                                                    [&file](const char* data, qsizetype size) {
                                                        return file.write(data, size) == size;
                                                    })
                               : file.write(bytes) == bytes.size();
    if (!written) {
        setError(error, QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        setError(error, QStringLiteral("Cannot save %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}
