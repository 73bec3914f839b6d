/*
 * Turns grouped statements into CSV bytes: a header record, then one record per non-null row,
 * account by account. Each value is UTF-8 encoded and quoted by libcsv, fields are joined by
 * commas, and records end in CR LF. The row-list overload groups its rows first and then builds
 * the same document. CountCSVRecords reads a finished document back and counts its records,
 * leaving out the header.
 */
#include "output/csvexport.h"

#include "model/accountstatement.h"
#include "model/parsedtransaction.h"
#include "output/accountgrouping.h"
#include "textvalues/datetime.h"

#include <QDate>
#include <QFileInfo>

#include <csv.h>

namespace {

const QByteArray kRecordEnd = QByteArrayLiteral("\r\n");

// One field, quoted by libcsv (which doubles the quotes inside).
void addField(QByteArray& out, const QString& value, bool first)
{
    if (!first)
        out += ',';
    const QByteArray utf8 = value.toUtf8();
    // At most every byte doubled, plus the two quotes.
    const qsizetype start = out.size();
    // Sizes the buffer for the worst case, then shrinks it to what csv_write reports. For the
    // value a"b (3 bytes) the buffer grows by 8 and csv_write fills 6 of them with "a""b".
    out.resize(start + 2 * utf8.size() + 2);
    const size_t written = csv_write(out.data() + start, size_t(out.size() - start), utf8.constData(), size_t(utf8.size()));
    out.resize(start + qsizetype(written));
}

void addRecord(QByteArray& out, const QStringList& fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i)
        addField(out, fields.at(i), i == 0);
    out += kRecordEnd;
}

QString isoDate(TDateTime date)
{
    const QDate day = ToQDate(date);
    // A date of 0 or one that gives no valid day writes an empty field instead of a bogus date.
    return date == 0 || !day.isValid() ? QString() : day.toString(Qt::ISODate);
}

QString money(double value)
{
    // Adding 0 turns a negative zero into 0.00.
    return QString::number(value + 0.0, 'f', 2);
}

}  // namespace

const QStringList& CSVColumnNames()
{
    static const QStringList names {QStringLiteral("Date"),    QStringLiteral("Amount"),       QStringLiteral("Payee"),
                                    QStringLiteral("Memo"),    QStringLiteral("Check number"), QStringLiteral("Balance"),
                                    QStringLiteral("Statement"), QStringLiteral("Account"),
                                    QStringLiteral("Currency")};
    return names;
}

QByteArray BuildCSVDocument(const QList<TAccountStatement>& accounts)
{
    QByteArray out;
    addRecord(out, CSVColumnNames());
    for (const TAccountStatement& S : accounts) {
        for (const TParsedTransaction* T : S.transactions) {
            if (!T)
                continue;
            // The parser leaves the balance at 0 when the statement prints none.
            const QString balance = T->Balance() != 0 ? money(T->Balance()) : QString();
            addRecord(out, {isoDate(T->Date()), money(T->Amount()), T->Payee(), T->Memo(), T->CheckNum(), balance,
                            QFileInfo(T->StatementFile()).fileName(), S.accountId, S.currency});
        }
    }
    return out;
}

QByteArray BuildCSVDocument(const QList<TParsedTransaction*>& rows)
{
    return BuildCSVDocument(GroupRowsByAccount(rows));
}

qsizetype CountCSVRecords(const QByteArray& document)
{
    // Line ends outside quotes (a quoted field may hold line ends of its own).
    qsizetype lineEnds = 0;
    bool quoted = false;
    // A doubled quote inside a field toggles twice and so leaves the state unchanged, which keeps
    // line ends inside quoted values from being counted.
    for (const char c : document) {
        if (c == '"')
            quoted = !quoted;
        else if (c == '\n' && !quoted)
            ++lineEnds;
    }
    // A header plus two records ends in three line ends and gives 2; an empty document gives 0
    // instead of -1.
    return lineEnds > 0 ? lineEnds - 1 : 0;
}
