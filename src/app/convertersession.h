#pragma once
// The main window's work that needs no widget: loading statements into the
// transaction list, the review operations on it, and the command-line
// conversion. The window drives one session and shows its transactions;
// the command line drives one without any window.

#include "parser/statementparser.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TParsedTransaction;

// What a parse reads from the window: the year box and the date-order box.
struct TParseOptions {
    int year = 0;                                  // 0: this calendar year
    QString dateOrder = QStringLiteral("M/D/Y");  // "M/D/Y", "D/M/Y" or "Y/M/D"
};

enum class TLoadResult {
    Missing,         // no such file: nothing happened
    NotPdf,          // an existing file that is no PDF: not parsed
    Loaded,          // transactions were read
    NoTransactions,  // a PDF without text or without transactions
};

class TConverterSession {
public:
    TConverterSession() = default;
    // Destroys the transactions.
    ~TConverterSession();
    TConverterSession(const TConverterSession&) = delete;
    TConverterSession& operator=(const TConverterSession&) = delete;

    // The transactions of the last loaded statement, in parser order. The
    // session owns them.
    const QList<TParsedTransaction*>& transactions() const { return m_transactions; }

    // Loads a file: a PDF (by its extension) is parsed into a cleared list.
    // A PDF that yields nothing shows the "no text data" message.
    TLoadResult LoadFile(const QString& fileName, const TParseOptions& options,
                         const TPDFParserCallback& callback = {});

    // Parses one PDF; with clearBeforeParse the list is emptied first and an
    // empty result is reported to the user.
    TLoadResult ParsePDFFile(const QString& fileName, bool clearBeforeParse, const TParseOptions& options,
                             const TPDFParserCallback& callback = {});

    // Destroys every transaction and empties the list.
    void ClearTransactions();

    // Swaps money in and money out of every transaction (and negates its
    // split parts): pressing it twice restores every amount.
    void ChangeAmountSigns();

    // Moves every transaction to the same day, month and time in newYear and
    // makes newYear the statement year. A date that does not exist in the
    // new year (29 February) keeps its old date; those transactions are
    // returned so the window can say so.
    QList<TParsedTransaction*> AdjustYear(int newYear);

    // One transaction's sign: Amount becomes minus Amount.
    static void NegateAmount(TParsedTransaction* transaction);

private:
    QList<TParsedTransaction*> m_transactions;
};

// The message shown when a PDF gives no transactions, in the translator's
// current language (the main window's section, this key), else English.
constexpr quint16 kNoTextDataKey = 10721;
QString NoTextDataMessage();
