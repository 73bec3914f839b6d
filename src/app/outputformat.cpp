/*
 * Chooses among OFX, QIF and CSV by name, file extension or enum value, and saves rows in the
 * chosen format. QIF and CSV documents are built in memory, their records are counted against the
 * rows handed in, and they are written through QSaveFile. OFX goes to SaveOFXDocument. The
 * row-list overload first groups the rows by account.
 */
#include "app/outputformat.h"

#include "model/accountstatement.h"
#include "output/accountgrouping.h"
#include "output/csvexport.h"
#include "output/qifexport.h"
#include "support/sharedops.h"

#include <QSaveFile>

#include <algorithm>

namespace {

bool writeReplacing(const QString& fileName, const QByteArray& bytes, QString* error)
{
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file, and commit() replaces the target only after open and a
    // full write have both succeeded.
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!ok && error)
        *error = QStringLiteral("Cannot save %1: %2").arg(fileName, file.errorString());
    return ok;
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
    // Indexes the names list by enum value, so TOutputFormat's order must match the list: Qif is
    // 1, which gives "QIF".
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
    // The extension keeps its dot, which mid(1) drops: "Statement.QIF" gives "QIF" and then Qif,
    // while a bare "." or no extension gives nullopt.
    return extension.size() > 1 ? OutputFormatFromName(extension.mid(1)) : std::nullopt;
}

QString OutputFormatExtension(TOutputFormat format)
{
    return u'.' + OutputFormatName(format).toLower();
}

bool SaveTransactions(const QString& fileName, const QList<TAccountStatement>& accounts, const TOutputChoices& choices,
                      QString* error, TRecordCount* count)
{
    // Counted once from the statements, so each format is checked against the same number of rows.
    const qsizetype handed = CountRows(accounts);
    switch (choices.format) {
    case TOutputFormat::Qif: {
        const QByteArray qif = BuildQIFDocument(accounts, {choices.ofx.accountType, choices.dateOrder});
        return writeChecked(fileName, qif, CountQIFRecords(qif), handed, error, count);
    }
    case TOutputFormat::Csv: {
        const QByteArray csv = BuildCSVDocument(accounts);
        return writeChecked(fileName, csv, CountCSVRecords(csv), handed, error, count);
    }
    case TOutputFormat::Ofx: break;
    }
    return SaveOFXDocument(fileName, accounts, choices.ofx, error, count);
}

bool SaveTransactions(const QString& fileName, const QList<TParsedTransaction*>& rows, const TOutputChoices& choices,
                      QString* error, TRecordCount* count)
{
    return SaveTransactions(fileName, GroupRowsByAccount(rows), choices, error, count);
}
