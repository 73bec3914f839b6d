#pragma once
// The three output formats and the one save that serves them all: the
// window's format box and the command line's --format choose among them.

#include "output/ofxconversion.h"
#include "output/recordcount.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TParsedTransaction;
struct TAccountStatement;

enum class TOutputFormat { Ofx, Qif, Csv };

// "OFX", "QIF", "CSV": the format box's entries and the stored setting.
const QStringList& OutputFormatNames();
QString OutputFormatName(TOutputFormat format);
// The format of a name (any case), nullopt for any other text.
std::optional<TOutputFormat> OutputFormatFromName(const QString& name);
// The format a file name's extension names (".ofx", ".qif", ".csv", any
// case), nullopt for any other extension.
std::optional<TOutputFormat> OutputFormatOfFile(const QString& fileName);
// ".ofx", ".qif", ".csv".
QString OutputFormatExtension(TOutputFormat format);

// Everything a save reads besides the rows.
struct TOutputChoices {
    TOutputFormat format = TOutputFormat::Ofx;
    TSaveChoices ofx;                         // OFX: encoding, account type, target
    QString dateOrder = QStringLiteral("M/D/Y");  // QIF: the order of its dates
};

// Writes the rows in the chosen format, replacing the file in one step:
// false (and error set, in English) when anything fails, and then nothing is
// left half-written and an existing file keeps its content. For OFX the
// writer's settings must have been applied (ApplyWriterSettings) and "." be
// the decimal separator. Every format is saved only when the built document
// holds one record per row handed in (recordcount.h); count, when given,
// receives both numbers.
bool SaveTransactions(const QString& fileName, const QList<TAccountStatement>& accounts, const TOutputChoices& choices,
                      QString* error = nullptr, TRecordCount* count = nullptr);
// The rows grouped by their accounts (output/accountgrouping.h).
bool SaveTransactions(const QString& fileName, const QList<TParsedTransaction*>& rows, const TOutputChoices& choices,
                      QString* error = nullptr, TRecordCount* count = nullptr);
