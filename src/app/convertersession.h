#pragma once
// The main window's work that needs no widget: loading statements into the
// transaction list, the review operations on it, and the command-line
// conversion. The window drives one session and shows its transactions;
// the command line drives one without any window.

#include "app/inputproblem.h"
#include "model/accountidentity.h"
#include "model/balanceproof.h"
#include "model/statementbalances.h"
#include "parser/statementparser.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QHash>
#include <QSet>
#include <functional>
#include <optional>

class TParsedTransaction;

// What a parse reads from the window: the year box and the date-order box.
struct TParseOptions {
    int year = 0;                                  // 0: this calendar year
    QString dateOrder = QStringLiteral("M/D/Y");  // "M/D/Y", "D/M/Y" or "Y/M/D"
};

enum class TLoadResult {
    Loaded,          // transactions were read
    NoTransactions,  // a PDF without text or without transactions
    Cancelled,       // OCR was stopped before the statement was read whole: nothing added
};

// What adding one statement to the list gave.
struct TStatementLoad {
    TInputProblem problem = TInputProblem::None;  // None when transactions were added
    qsizetype added = 0;
    bool alreadyInList = false;  // the same file is in the list already: nothing added
    bool cancelled = false;      // its reading by OCR was stopped: nothing added
};

// One statement of the list proven against the balances it prints (right
// after its parse: changes made later are not proven). A PDF that holds
// several accounts gives one per account, each with its own rows.
struct TStatementProof {
    QString file;
    TStatementBalances balances;
    TBalanceProof proof;
    // Whose account it is, as the statement prints it (empty fields: not printed).
    TAccountIdentity identity;
    // The statement's transactions in the order the proof saw them (owned by
    // the session; gone with them).
    QList<TParsedTransaction*> transactions;
    // Pages read by OCR, and how sure it was of their words on average (0
    // to 100).
    int ocrPages = 0;
    double ocrConfidence = 0;
};

class TConverterSession {
public:
    TConverterSession() = default;
    // Destroys the transactions.
    ~TConverterSession();
    TConverterSession(const TConverterSession&) = delete;
    TConverterSession& operator=(const TConverterSession&) = delete;

    // The transactions of every statement in the list. One statement keeps
    // the parser's order; several are merged by date (stable, so rows of one
    // day keep their statement's order). The session owns them.
    const QList<TParsedTransaction*>& transactions() const { return m_transactions; }
    // The statement files in the list, in the order they were added.
    const QStringList& statementFiles() const { return m_statements; }

    // The proof of every statement in the list, in the order they were read.
    const QList<TStatementProof>& statementProofs() const { return m_proofs; }
    // How its statement's proof saw the transaction; Confirmed for one it did
    // not see or whose statement prints no balances.
    TRowCheck RowCheckOf(const TParsedTransaction* transaction) const;
    // Its statement was read by OCR (some page of it, at least).
    bool IsFromScan(const TParsedTransaction* transaction) const;
    // Its amount was read wrongly by OCR and taken from the balances.
    bool IsMendedByBalances(const TParsedTransaction* transaction) const;
    // The closing balance of the latest statement (the one ending last) as
    // its proof gives it (app/accountstatements.h ClosingFigure), in account
    // sign, and its day (the statement's last day, else its last
    // transaction's); nothing when no statement gives one.
    std::optional<double> PrintedClosingBalance() const;
    TDateTime PrintedClosingDate() const;

    // Adds the transactions of one statement file to the list and marks each
    // with the file. A file that is no PDF is not parsed; a file that gives
    // nothing says why (asking the password prompt installed at the time, see
    // pdftext/pdf2extractor.h); a file already in the list adds nothing.
    TStatementLoad AddStatement(const QString& fileName, const TParseOptions& options,
                                const TPDFParserCallback& callback = {});

    // Reads every statement of the list again (after the date order changed),
    // in the order they were added. Returns what each gave, in that order.
    QList<TStatementLoad> ReloadStatements(const TParseOptions& options, const TPDFParserCallback& callback = {});

    // Parses one PDF; with clearBeforeParse the list is emptied first. Tells
    // nobody about an empty result: that is the caller's to report.
    TLoadResult ParsePDFFile(const QString& fileName, bool clearBeforeParse, const TParseOptions& options,
                             const TPDFParserCallback& callback = {});

    // Destroys every transaction and empties the list of transactions and
    // of statements.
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
    const TStatementProof* latestClosing() const;
    // The proof and the account of one account of a parsed statement.
    void addAccountPart(const QString& fileName, const TAccountPart& part, const QList<TParsedTransaction*>& parsed);

    QList<TParsedTransaction*> m_transactions;
    QStringList m_statements;
    QList<TStatementProof> m_proofs;
    QHash<const TParsedTransaction*, TRowCheck> m_unconfirmed;
    QSet<const TParsedTransaction*> m_fromScan;
    QSet<const TParsedTransaction*> m_mended;
    // What reading the file of the last ParsePDFFile took.
    TExtractionReport m_lastExtraction;
};

