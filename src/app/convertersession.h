#pragma once
// The main window's work that needs no widget: loading statements into the
// transaction list, the review operations on it, and the command-line
// conversion. The window drives one session and shows its transactions;
// the command line drives one without any window.

#include "model/balanceproof.h"
#include "model/statementbalances.h"
#include "parser/statementparser.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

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

    // What the last loaded statement prints of its balances, and their
    // proof against its transactions (made, and any signs it repairs
    // applied, right after the parse; changes made later are not proven).
    const TStatementBalances& statementBalances() const { return m_balances; }
    const TBalanceProof& balanceProof() const { return m_proof; }
    // The printed closing balance and its day (the statement's last day, else
    // its last transaction's), when the statement prints one.
    std::optional<double> PrintedClosingBalance() const;
    TDateTime PrintedClosingDate() const;
    // How the proof saw the transaction at that position of transactions();
    // Confirmed for one it did not see.
    TRowCheck RowCheckAt(qsizetype index) const;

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
    TStatementBalances m_balances;
    TBalanceProof m_proof;
    qsizetype m_proofFirst = 0;  // position of the proof's first row
};

// The message shown when a PDF gives no transactions.
QString NoTextDataMessage();
