/*
 * Builds a QIF document as UTF-8 bytes with CRLF line ends, one statement after another. Each
 * statement gets a "!Type:" header followed by one D/T/P/M/N record per transaction, each record
 * closed by "^". When there are several statements, or one with a label, each statement is first
 * preceded by an "!Account" block naming it. The row overload first groups rows into statements.
 * CountQIFRecords reads such a document back and counts only transaction records.
 */
#include "output/qifexport.h"

#include "model/accountstatement.h"
#include "model/parsedaccount.h"
#include "output/accountgrouping.h"
#include "model/parsedtransaction.h"
#include "textvalues/datetime.h"

#include <QDate>

namespace {

// This code maps to the QIF type CCard; every other code, unknown ones included, writes Bank.
constexpr int kCreditCardType = 2;
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// A record line holds one value: a line break would start a field of its own.
QByteArray oneLine(const QString& text)
{
    QString flat = text;
    // CRLF is replaced first so that it becomes one space, not two.
    flat.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : flat) {
        if (c == u'\r' || c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029))
            c = u' ';
    }
    // Trimming after flattening drops spaces left by trailing line breaks, and an empty result
    // lets callers skip the line.
    return flat.trimmed().toUtf8();
}

void addLine(QByteArray& out, char code, const QByteArray& value)
{
    out += code;
    out += value;
    out += kLineEnd;
}

}  // namespace

QString QIFAccountType(const QList<TParsedTransaction*>& rows, const QString& fallbackAccountType)
{
    int type = 0;
    for (const TParsedTransaction* T : rows) {
        // The first row whose account has a nonzero type decides. Example: types 0, 2, 1 give 2,
        // which writes CCard.
        if (T && T->Account() && T->Account()->AccountType != 0) {
            type = T->Account()->AccountType;
            break;
        }
    }
    if (type == 0)
        type = TParsedAccount::GetAccountType(fallbackAccountType);
    return type == kCreditCardType ? QStringLiteral("CCard") : QStringLiteral("Bank");
}

QString QIFDate(TDateTime date, const QString& dateOrder)
{
    const QDate day = ToQDate(date);
    // A date of 0, or one that is no valid day, leaves the D line with no value.
    if (date == 0 || !day.isValid())
        return {};
    if (dateOrder == QStringLiteral("D/M/Y"))
        return day.toString(QStringLiteral("dd/MM/yyyy"));
    if (dateOrder == QStringLiteral("Y/M/D"))
        return day.toString(QStringLiteral("yyyy/MM/dd"));
    // Any other order, empty included, writes month first.
    return day.toString(QStringLiteral("MM/dd/yyyy"));
}

QByteArray BuildQIFDocument(const QList<TAccountStatement>& accounts, const TQIFChoices& choices)
{
    QByteArray out;
    // A single unlabeled statement writes no "!Account" block, only its "!Type:" section.
    const bool named = accounts.size() > 1 || (accounts.size() == 1 && !accounts.first().Label().isEmpty());
    for (const TAccountStatement& S : accounts) {
        const int ownType = S.accountType != 0 ? S.accountType : TParsedAccount::GetAccountType(choices.accountType);
        const QByteArray type = ownType == kCreditCardType ? QByteArrayLiteral("CCard") : QByteArrayLiteral("Bank");
        if (named) {
            out += "!Account" + kLineEnd;
            const QString label = S.Label();
            addLine(out, 'N', label.isEmpty() ? QByteArrayLiteral("Statement") : oneLine(label));
            addLine(out, 'T', type);
            // This "^" closes the account block and is not a record.
            out += '^';
            out += kLineEnd;
        }
        out += "!Type:" + type + kLineEnd;
        for (const TParsedTransaction* T : S.transactions) {
            if (!T)
                continue;
            addLine(out, 'D', QIFDate(T->Date(), choices.dateOrder).toLatin1());
            // Adding 0 turns a negative zero into 0.00.
            addLine(out, 'T', QByteArray::number(T->Amount() + 0.0, 'f', 2));
            if (!oneLine(T->Payee()).isEmpty())
                addLine(out, 'P', oneLine(T->Payee()));
            if (!oneLine(T->Memo()).isEmpty())
                addLine(out, 'M', oneLine(T->Memo()));
            if (!oneLine(T->CheckNum()).isEmpty())
                addLine(out, 'N', oneLine(T->CheckNum()));
            out += '^';
            out += kLineEnd;
        }
    }
    // No account at all still makes a valid, empty file.
    if (accounts.isEmpty())
        out += "!Type:" + QIFAccountType({}, choices.accountType).toLatin1() + kLineEnd;
    return out;
}

QByteArray BuildQIFDocument(const QList<TParsedTransaction*>& rows, const TQIFChoices& choices)
{
    // Statements come out in the order and grouping GroupRowsByAccount gives.
    return BuildQIFDocument(GroupRowsByAccount(rows), choices);
}

qsizetype CountQIFRecords(const QByteArray& document)
{
    qsizetype records = 0;
    bool inAccountBlock = false;
    // Splitting on LF and chopping CR counts both CRLF and LF documents.
    for (QByteArray line : document.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line == "!Account")
            inAccountBlock = true;
        else if (line == "^") {
            // Example: one "!Account" block and two transactions give three "^" lines but 2
            // records.
            records += inAccountBlock ? 0 : 1;
            inAccountBlock = false;
        }
    }
    return records;
}
