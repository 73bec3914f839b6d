/*
 * Turns fuzzer bytes into QString, either as raw UTF-16 little-endian code units after an FF FE
 * mark or as UTF-8 otherwise, and Lines splits that text at each LF. Require aborts with the
 * promise printed, so a failing input stops the run. The scratch folder, its path and the two
 * locale settings are function-local statics built on first use and kept until the process exits.
 * WriteScratchFile writes into that shared folder, so every call reuses the same path for the same
 * name.
 */
#include "fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzzsupport {

QString Text(const std::uint8_t* data, std::size_t size)
{
    return Text(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
}

QString Text(const QByteArray& bytes)
{
    if (bytes.size() >= 2 && quint8(bytes[0]) == 0xFF && quint8(bytes[1]) == 0xFE) {
        // An odd trailing byte is dropped: 7 bytes give (7 - 2) / 2 = 2 code units.
        const qsizetype units = (bytes.size() - 2) / 2;
        QString text(units, Qt::Uninitialized);
        for (qsizetype i = 0; i < units; ++i) {
            const auto low = quint8(bytes[2 + 2 * i]);
            const auto high = quint8(bytes[3 + 2 * i]);
            // The low byte comes first, so the bytes 41 00 become U+0041.
            text[i] = QChar(char16_t(low | (high << 8)));
        }
        return text;
    }
    return QString::fromUtf8(bytes);
}

QStringList Lines(const std::uint8_t* data, std::size_t size)
{
    return Text(data, size).split(u'\n');
}

void Require(bool condition, const char* promise)
{
    if (condition)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    // abort does not flush stdio streams, so the message is flushed by hand first.
    std::fflush(stderr);
    std::abort();
}

const QString& ScratchFolder()
{
    // QTemporaryDir removes the folder and its files when this static is destroyed at exit.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/brisvel-fuzz-XXXXXX"));
    static const QString path = folder.path();
    return path;
}

QString WriteScratchFile(const QString& name, const QByteArray& bytes)
{
    const QString path = ScratchFolder() + u'/' + name;
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the scratch file can be written");
    Require(file.write(bytes) == bytes.size(), "the scratch file takes every byte");
    return path;
}

const TFormatSettings& EnglishSettings()
{
    static const TFormatSettings settings = TFormatSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    return settings;
}

const TFormatSettings& GermanSettings()
{
    static const TFormatSettings settings = TFormatSettings::fromLocale(QLocale(QLocale::German, QLocale::Germany));
    return settings;
}

}  // namespace fuzzsupport
