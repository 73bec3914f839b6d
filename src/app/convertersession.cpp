#include "app/convertersession.h"

#include "i18n/texttable.h"
#include "i18n/translatoraccess.h"
#include "model/parsedaccount.h"
#include "model/parsedtransaction.h"
#include "support/sharedops.h"
#include "textvalues/datehelper.h"
#include "textvalues/datetime.h"

#include <QFileInfo>

QString NoTextDataMessage()
{
    return SectionText(Translator(), QStringLiteral("TfmMain"), kNoTextDataKey,
                       QStringLiteral("I could not find any text data in this file. Please make sure it is not "
                                      "scanned PDF file, and it has transaction data."));
}

TConverterSession::~TConverterSession() { ClearTransactions(); }

void TConverterSession::ClearTransactions()
{
    const QList<TParsedTransaction*> doomed = std::exchange(m_transactions, {});
    TParsedAccount::DeleteTransactions(doomed);
}

TLoadResult TConverterSession::LoadFile(const QString& fileName, const TParseOptions& options,
                                        const TPDFParserCallback& callback)
{
    if (!QFileInfo(fileName).isFile())
        return TLoadResult::Missing;
    if (ExtractFileExt(fileName).toUpper() != QStringLiteral(".PDF"))
        return TLoadResult::NotPdf;
    return ParsePDFFile(fileName, true, options, callback);
}

TLoadResult TConverterSession::ParsePDFFile(const QString& fileName, bool clearBeforeParse,
                                            const TParseOptions& options, const TPDFParserCallback& callback)
{
    TDateHelper::SetCurrentYear(options.year > 0 ? options.year : YearOf(Today()));
    TDateHelper::SetPreferredDateFormat(options.dateOrder);
    if (clearBeforeParse)
        ClearTransactions();

    QList<TParsedTransaction*> parsed;
    TPDFStatementParser parser;
    const bool ok = parser.Parse(fileName, parsed, callback);
    if (ok && !parsed.isEmpty()) {
        m_transactions.append(parsed);
        return TLoadResult::Loaded;
    }
    if (ok && clearBeforeParse)
        AppMessageBox(NoTextDataMessage(), mb::ICONINFORMATION);
    qDeleteAll(parsed);
    return TLoadResult::NoTransactions;
}

void TConverterSession::ChangeAmountSigns()
{
    for (TParsedTransaction* T : std::as_const(m_transactions)) {
        const double in = T->AmountIn();
        const double out = T->AmountOut();
        T->SetAmountIn(out);
        T->SetAmountOut(in);
        for (TParsedTransaction* part : T->Split())
            part->SetSplitAmount(-part->SplitAmount());
    }
}

void TConverterSession::NegateAmount(TParsedTransaction* transaction)
{
    if (transaction)
        transaction->SetAmount(-transaction->Amount());
}

QList<TParsedTransaction*> TConverterSession::AdjustYear(int newYear)
{
    QList<TParsedTransaction*> unmoved;
    for (TParsedTransaction* T : std::as_const(m_transactions)) {
        int year = 0;
        int month = 0;
        int day = 0;
        if (!DecodeDate(T->Date(), year, month, day))
            continue;
        TDateTime moved = 0;
        if (!TryEncodeDate(newYear, month, day, moved)) {
            unmoved.append(T);
            continue;
        }
        T->SetDate(moved + TimeOf(T->Date()));
    }
    TDateHelper::SetStatementYear(newYear);
    return unmoved;
}
