#include "app/outputformat.h"

#include "app/csvexport.h"
#include "app/qifexport.h"
#include "support/sharedops.h"

#include <QSaveFile>

#include <algorithm>

namespace {

bool writeReplacing(const QString& fileName, const QByteArray& bytes, QString* error)
{
    QSaveFile file(fileName);
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!ok && error)
        *error = QStringLiteral("Cannot save %1: %2").arg(fileName, file.errorString());
    return ok;
}

// QIF ends every record with a line holding only "^"; no field line can,
// since each starts with its letter.
qsizetype countQIFRecords(const QByteArray& document)
{
    qsizetype records = 0;
    for (const QByteArray& line : document.split('\n')) {
        if (line == "^" || line == "^\r")
            ++records;
    }
    return records;
}

// Records of an RFC 4180 document after its header row: line ends outside
// quotes (a quoted field may hold line ends of its own).
qsizetype countCSVRecords(const QByteArray& document)
{
    qsizetype lineEnds = 0;
    bool quoted = false;
    for (const char c : document) {
        if (c == '"')
            quoted = !quoted;
        else if (c == '\n' && !quoted)
            ++lineEnds;
    }
    return lineEnds > 0 ? lineEnds - 1 : 0;
}

bool writeChecked(const QString& fileName, const QByteArray& bytes, qsizetype records, qsizetype handed,
    QString* error, TRecordCount* count)
{
    const TRecordCount written {handed, records};
    if (count)
        *count = written;
    if (!written.agrees()) {
        if (error)
            *error = RecordCountFailure(written);
        return false;
    }
    return writeReplacing(fileName, bytes, error);
}

}  // namespace

const QStringList& OutputFormatNames()
{
    static const QStringList names {QStringLiteral("OFX"), QStringLiteral("QIF"), QStringLiteral("CSV")};
    return names;
}

QString OutputFormatName(TOutputFormat format)
{
    return OutputFormatNames().at(int(format));
}

std::optional<TOutputFormat> OutputFormatFromName(const QString& name)
{
    for (int i = 0; i < OutputFormatNames().size(); ++i) {
        if (OutputFormatNames().at(i).compare(name, Qt::CaseInsensitive) == 0)
            return TOutputFormat(i);
    }
    return std::nullopt;
}

std::optional<TOutputFormat> OutputFormatOfFile(const QString& fileName)
{
    const QString extension = ExtractFileExt(fileName);
    return extension.size() > 1 ? OutputFormatFromName(extension.mid(1)) : std::nullopt;
}

QString OutputFormatExtension(TOutputFormat format)
{
    return u'.' + OutputFormatName(format).toLower();
}

bool SaveTransactions(const QString& fileName, const QList<TParsedTransaction*>& rows, const TOutputChoices& choices,
                      QString* error, TRecordCount* count)
{
    const qsizetype handed = std::count_if(rows.cbegin(), rows.cend(), [](const TParsedTransaction* t) { return t; });
    switch (choices.format) {
    case TOutputFormat::Qif: {
        const QByteArray qif = BuildQIFDocument(rows, {choices.ofx.accountType, choices.dateOrder});
        return writeChecked(fileName, qif, countQIFRecords(qif), handed, error, count);
    }
    case TOutputFormat::Csv: {
        const QByteArray csv = BuildCSVDocument(rows);
        return writeChecked(fileName, csv, countCSVRecords(csv), handed, error, count);
    }
    case TOutputFormat::Ofx: break;
    }
    return SaveOFXDocument(fileName, rows, choices.ofx, error, count);
}
