/*
 * Formats transaction cells for the list and for output from two process-wide pattern sets, chosen
 * by one shared flag. Row sets that flag, then asks ColumnValue for each header position.
 * ColumnValue reads the flag through currentSet, so a direct call uses whichever set the last Row
 * or SetFormats chose. The two pattern helpers read separators and month names from
 * FormatSettings() on every call. Names live in a translatable copy of the English list, but
 * alignment is looked up by the English name at a position.
 */
#include "app/transactionview.h"

#include "model/parsedtransaction.h"
#include "textvalues/datetime.h"
#include "textvalues/formatsettings.h"

#include <algorithm>
#include <cmath>

namespace {

struct TFormatSet {
    QString date;
    QString amount;
    QString price;
    QString quantity;
};

// Function-local statics give each set one instance, built on first use. The setters below write
// into it, so a change shows in every later cell.
TFormatSet& viewSet()
{
    static TFormatSet s {QStringLiteral("yyyy-mmm-dd"), QStringLiteral(",0.00;-,0.00"),
                         QStringLiteral(",0.000000;-,0.000000"), QStringLiteral(",0.000000;-,0.000000")};
    return s;
}

TFormatSet& outputSet()
{
    static TFormatSet s {QStringLiteral("mm/dd/yyyy"), QStringLiteral("0.00;-0.00"),
                         QStringLiteral("0.000000;-0.000000"), QStringLiteral("0.000000;-0.000000")};
    return s;
}

bool& outputCurrent()
{
    static bool output = false;
    return output;
}

const TFormatSet& currentSet()
{
    return outputCurrent() ? outputSet() : viewSet();
}

// The fixed English names, in TColumn order. IsRightPosition reads these and never the translated
// copy, so alignment holds in any language.
const QStringList& englishColumnNames()
{
    static const QStringList names {
        QStringLiteral("Row #"),   QStringLiteral("Date"),        QStringLiteral("Amount"),
        QStringLiteral("Withdrawal"), QStringLiteral("Deposit"),  QStringLiteral("Payee"),
        QStringLiteral("Description"), QStringLiteral("Check #"), QStringLiteral("Reference"),
        QStringLiteral("Balance"),
    };
    return names;
}

// A mutable copy that SetColumnName overwrites; Header copies it once, on its first call.
QStringList& columnNames()
{
    static QStringList names = englishColumnNames();
    return names;
}

// Whole digits with the locale's grouping character before every group of
// three.
QString groupDigits(const QString& digits, QChar separator)
{
    QString out;
    const int n = digits.size();
    // A separator goes before each digit that has a multiple of three digits after it. "1234567"
    // gets one at i=1 and one at i=4, giving "1,234,567".
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += digits.at(i);
    }
    return out;
}

}  // namespace

QString FormatAmountPattern(const QString& pattern, double value)
{
    // NaN and infinities print as zero.
    if (!std::isfinite(value))
        value = 0;
    const QStringList sections = pattern.split(QLatin1Char(';'));
    auto decimalsOf = [](const QString& body) {
        const int dot = body.indexOf(QLatin1Char('.'));
        int decimals = 0;
        if (dot >= 0) {
            // Both "0" and "#" after the dot count as decimals; the run ends at the first other
            // character.
            for (int i = dot + 1; i < body.size() && (body.at(i) == u'0' || body.at(i) == u'#'); ++i)
                ++decimals;
        }
        return decimals;
    };
    auto isPlaceholder = [](QChar c) { return c == u'0' || c == u'#' || c == u',' || c == u'.'; };

    // A value that prints as zero takes the positive section: no "-0.00".
    const int positiveDecimals = decimalsOf(sections.first());
    // Zero is judged at the positive section's decimals: -0.004 with "0.00" prints "0.00", with no
    // sign.
    const QString positiveDigits = QString::number(std::fabs(value), 'f', positiveDecimals);
    const bool printsAsZero = std::all_of(positiveDigits.begin(), positiveDigits.end(),
                                          [](QChar c) { return c == u'0' || c == u'.'; });
    const bool negative = value < 0 && !printsAsZero;
    const QString section = negative && sections.size() > 1 ? sections.at(1) : sections.first();

    int firstPlaceholder = 0;
    // Everything before the first of 0 # , . is the prefix, so the "-" of "-,0.00" is written as
    // it stands.
    while (firstPlaceholder < section.size() && !isPlaceholder(section.at(firstPlaceholder)))
        ++firstPlaceholder;
    const QString prefix = section.left(firstPlaceholder);
    const QString body = section.mid(firstPlaceholder);
    const bool grouping = body.contains(QLatin1Char(','));
    const int decimals = decimalsOf(body);

    // 'f' rounds on the printed decimals and never groups digits itself.
    const QString digits = QString::number(std::fabs(value), 'f', decimals);
    const QString whole = decimals > 0 ? digits.section(QLatin1Char('.'), 0, 0) : digits;
    const TFormatSettings& fs = FormatSettings();
    // Trace of -1234.5 with ",0.00;-,0.00": the negative section gives prefix "-" and digits
    // "1234.50". The whole part "1234" is grouped to "1,234", then the decimal separator and "50"
    // follow, using the locale's characters.
    QString text = grouping ? groupDigits(whole, fs.ThousandSeparator) : whole;
    if (decimals > 0)
        text += fs.DecimalSeparator + digits.section(QLatin1Char('.'), 1, 1);
    // Only a single-section pattern gets a generated minus; with two sections, the sign is
    // whatever the negative section's prefix writes.
    if (negative && sections.size() == 1)
        text.prepend(QLatin1Char('-'));
    return prefix + text;
}

QString FormatDatePattern(const QString& pattern, double date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    // A date that DecodeDate rejects prints as an empty cell.
    if (!DecodeDate(date, year, month, day))
        return {};
    const TFormatSettings& fs = FormatSettings();
    auto monthName = [&](const QStringList& names) {
        // A month past the end of the locale's name list falls back to its number.
        return month - 1 < names.size() ? names.at(month - 1) : QString::number(month);
    };
    QString out;
    int i = 0;
    const int n = pattern.size();
    // Counts the run of the same letter starting at i, ignoring case, so "YYYY" and "yyyy" are the
    // same token.
    auto runOf = [&](QChar c) {
        int k = i;
        while (k < n && pattern.at(k).toLower() == c)
            ++k;
        return k - i;
    };
    while (i < n) {
        const QChar c = pattern.at(i).toLower();
        if (c == u'y') {
            const int run = runOf(c);
            // One or two y's give the year modulo 100, zero-padded ("23"); three or more give four
            // digits ("2023").
            out += run <= 2 ? QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0'))
                            : QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
            i += run;
        } else if (c == u'm') {
            const int run = runOf(c);
            if (run >= 4)
                out += monthName(fs.LongMonthNames);
            else if (run == 3)
                out += monthName(fs.ShortMonthNames);
            else if (run == 2)
                out += QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
            else
                out += QString::number(month);
            i += run;
        } else if (c == u'd') {
            const int run = runOf(c);
            out += run >= 2 ? QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')) : QString::number(day);
            i += run;
        } else {
            out += pattern.at(i);
            ++i;
        }
    }
    return out;
}

const QStringList& TParsedTransactionView::Header()
{
    // Copied from columnNames on the first call; later SetColumnName calls change ColumnName but
    // not this header.
    static const QStringList header = columnNames();
    return header;
}

const QStringList& TParsedTransactionView::RightColumns()
{
    static const QStringList right {
        QStringLiteral("Row #"),      QStringLiteral("Debit"),   QStringLiteral("Credit"),
        QStringLiteral("Amount"),     QStringLiteral("Price"),   QStringLiteral("Quantity of Shares"),
        QStringLiteral("Commission"), QStringLiteral("Withdrawal"), QStringLiteral("Deposit"),
        QStringLiteral("Balance"),    QStringLiteral("Split 1"), QStringLiteral("Split 2"),
        QStringLiteral("Split 3"),    QStringLiteral("Split 4"),
    };
    return right;
}

bool TParsedTransactionView::IsRightColumn(const QString& name)
{
    return RightColumns().contains(name, Qt::CaseInsensitive);
}

bool TParsedTransactionView::IsRightPosition(int position)
{
    // Looks the position up among the English names, so a translated header still aligns by the
    // column's role.
    return position >= 0 && position < colCount && IsRightColumn(englishColumnNames().at(position));
}

int TParsedTransactionView::ColumnCount()
{
    return int(Header().size());
}

QStringList TParsedTransactionView::Row(const TParsedTransaction& T, bool output, QStringList* existingRow)
{
    QStringList local;
    QStringList& row = existingRow ? *existingRow : local;
    row.clear();
    // Switches the process-wide set before any cell is formatted; the choice stays in force after
    // Row returns.
    SetFormats(output);
    for (int n = 0; n < ColumnCount(); ++n)
        row.append(ColumnValue(T, n));
    return row;
}

QString TParsedTransactionView::ColumnValue(const TParsedTransaction& T, int N)
{
    const TFormatSet& set = currentSet();
    switch (N) {
    case colRow:
        return QString::number(T.Row());
    case colDate:
        return FormatDatePattern(set.date, T.Date());
    case colAmount:
        return FormatAmountPattern(set.amount, T.Amount());
    case colWithdrawal:
        // A zero withdrawal or deposit leaves its cell empty, while Amount and Balance always
        // print.
        return T.AmountOut() == 0 ? QString() : FormatAmountPattern(set.amount, T.AmountOut());
    case colDeposit:
        return T.AmountIn() == 0 ? QString() : FormatAmountPattern(set.amount, T.AmountIn());
    case colPayee:
        return T.Payee();
    case colDescription:
        return T.Memo();
    case colCheckNum:
        return T.CheckNum();
    case colReference:
        return T.Reference2();
    case colBalance:
        return FormatAmountPattern(set.amount, T.Balance());
    default:
        return {};
    }
}

void TParsedTransactionView::SetViewDateFormat(const QString& s) { viewSet().date = s; }
void TParsedTransactionView::SetViewAmountFormat(const QString& s) { viewSet().amount = s; }
void TParsedTransactionView::SetViewPriceFormat(const QString& s) { viewSet().price = s; }
void TParsedTransactionView::SetViewQuantityFormat(const QString& s) { viewSet().quantity = s; }
void TParsedTransactionView::SetOutputDateFormat(const QString& s) { outputSet().date = s; }
void TParsedTransactionView::SetOutputAmountFormat(const QString& s) { outputSet().amount = s; }
void TParsedTransactionView::SetOutputPriceFormat(const QString& s) { outputSet().price = s; }
void TParsedTransactionView::SetOutputQuantityFormat(const QString& s) { outputSet().quantity = s; }
void TParsedTransactionView::SetFormats(bool output) { outputCurrent() = output; }

void TParsedTransactionView::SetColumnName(int position, const QString& name)
{
    if (position >= 0 && position < colCount)
        columnNames()[position] = name;
}

QString TParsedTransactionView::ColumnName(int position)
{
    return position >= 0 && position < colCount ? columnNames().at(position) : QString();
}
