#include "app/outputformat.h"

#include "app/csvexport.h"
#include "app/qifexport.h"
#include "support/sharedops.h"

#include <QSaveFile>

namespace {

bool writeReplacing(const QString& fileName, const QByteArray& bytes, QString* error)
{
    QSaveFile file(fileName);
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!ok && error)
        *error = QStringLiteral("Cannot save %1: %2").arg(fileName, file.errorString());
    return ok;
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
                      QString* error)
{
    switch (choices.format) {
    case TOutputFormat::Qif:
        return writeReplacing(fileName, BuildQIFDocument(rows, {choices.ofx.accountType, choices.dateOrder}), error);
    case TOutputFormat::Csv: return writeReplacing(fileName, BuildCSVDocument(rows), error);
    case TOutputFormat::Ofx: break;
    }
    return SaveOFXDocument(fileName, rows, choices.ofx, error);
}
