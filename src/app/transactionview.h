#pragma once
// The transaction list's columns and the text of every cell: which columns
// the main window shows, which of them are right-aligned, and how dates and
// amounts are printed. Static and process-wide, main thread only.
//
// Numbers use FormatSettings()'s separators and dates its abbreviated month
// names at the moment of formatting, so the list follows the user's locale.
//
// Patterns (a small subset of the classic float and date patterns):
//   amounts  "<positive>;<negative>", e.g. ",0.00;-,0.00": a "," asks for
//            thousands separators, the zeros after "." give the decimals,
//            text before the first digit placeholder is written as it is.
//   dates    "yyyy" "yy" "mmmm" "mmm" "mm" "m" "dd" "d"; any other
//            character is written as it is ("/" is literal).

#include <QString>
#include <QStringList>

class TParsedTransaction;

class TParsedTransactionView {
public:
    // The header's column names, in order; built on the first call from the
    // names current then and kept for the process.
    static const QStringList& Header();
    // The right-aligned column names; compared ignoring letter case.
    static const QStringList& RightColumns();
    static bool IsRightColumn(const QString& name);
    // Whether the header's column at that position holds right-aligned
    // values, whatever language its name is in (a translated "Amount" is
    // in no list).
    static bool IsRightPosition(int position);
    static int ColumnCount();

    // The cell texts of a transaction in header order, with the output set
    // (output true) or the view set; existingRow (when given) is cleared
    // and filled and returned.
    static QStringList Row(const TParsedTransaction& T, bool output, QStringList* existingRow = nullptr);
    // The cell text of header position N; empty for any other position.
    static QString ColumnValue(const TParsedTransaction& T, int N);

    static void SetViewDateFormat(const QString& s);
    static void SetViewAmountFormat(const QString& s);
    static void SetViewPriceFormat(const QString& s);
    static void SetViewQuantityFormat(const QString& s);
    static void SetOutputDateFormat(const QString& s);
    static void SetOutputAmountFormat(const QString& s);
    static void SetOutputPriceFormat(const QString& s);
    static void SetOutputQuantityFormat(const QString& s);
    static void SetFormats(bool output);

    // The names a translation replaces before the header is built: "Row #",
    // "Date", "Amount", "Payee", "Check #", "Balance". The header keeps what
    // it was built with.
    static void SetColumnName(int position, const QString& name);
    static QString ColumnName(int position);

    // Position of each column in the header.
    enum TColumn { colRow, colDate, colAmount, colWithdrawal, colDeposit, colPayee, colDescription,
                   colCheckNum, colReference, colBalance, colCount };
};

// The pattern helpers, exposed for tests.
QString FormatAmountPattern(const QString& pattern, double value);
QString FormatDatePattern(const QString& pattern, double date);
