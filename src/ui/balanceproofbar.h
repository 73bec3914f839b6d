#pragma once
// The line under the transaction list that sums the statement up: how many
// transactions, money in, money out, and the verdict of the balance proof
// ("Balance proven: 2,765.18 → 1,309.70"). It also marks the rows the
// proof could not confirm with an icon and a tooltip saying why.
//
// Texts come from the language files (keys 10600 to 10611 and, for
// statements read from a scan, 10810 to 10816 of TfmMain); numbers are
// written in the user's locale. Rows read by OCR carry a mark of their own
// and a tooltip with the engine's confidence in the row; a date or amount
// the engine was unsure of is highlighted for a look against the paper
// (app/scanreview.h decides which); an amount the balances mended says so.

#include "model/balanceproof.h"

#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class TParsedTransaction;
class TConverterSession;
struct TStatementProof;

class TBalanceProofBar : public QWidget {
public:
    explicit TBalanceProofBar(QWidget* parent = nullptr);

    // Takes a text of the language file; false for a key that is not its own.
    bool Translate(quint16 key, const QString& value);

    // Shows the session's figures and the verdict of each statement (an empty
    // list clears the line).
    void ShowSession(const TConverterSession& session);
    // Marks the rows of list (whose items carry the session's transactions)
    // that the proof could not confirm.
    void MarkRows(const TConverterSession& session, QTreeWidget& list) const;

    // The texts shown, for tests.
    QString figuresText() const;
    QString verdictText() const;

private:
    QString verdict(const TStatementProof& statement) const;
    QString proofVerdict(const TStatementProof& statement) const;
    QString verdicts(const TConverterSession& session) const;
    QString reason(TRowCheck check) const;

    QLabel* m_figures = nullptr;
    QLabel* m_verdict = nullptr;
    QString m_count = QStringLiteral("Transactions: %1");
    QString m_in = QStringLiteral("Money in: %1");
    QString m_out = QStringLiteral("Money out: %1");
    QString m_proven = QStringLiteral("Balance proven: %1 → %2");
    QString m_repaired = QStringLiteral("Balance repaired (signs taken from the balances: %3): %1 → %2");
    QString m_missingAfter = QStringLiteral("Does not add up: %1 missing after row %2");
    QString m_missingBefore = QStringLiteral("Does not add up: %1 missing before row 1");
    QString m_totalsDiffer = QStringLiteral("Does not add up: the printed totals differ by %1");
    QString m_noBalances = QStringLiteral("No balances printed");
    QString m_noneBefore = QStringLiteral("No balance is printed before this row: the balances cannot confirm it.");
    QString m_noneAfter = QStringLiteral("No balance is printed after this row: the balances cannot confirm it.");
    QString m_disagrees = QStringLiteral("The balances printed around this row do not agree with the amounts.");
    QString m_fromScan = QStringLiteral("Read from a scan (OCR): %1");
    QString m_mended = QStringLiteral("Balance repaired (amounts mended from the balances: %3): %1 → %2");
    QString m_scanRow = QStringLiteral("Read from a scan by OCR; the engine was %1% sure of this statement's words.");
    QString m_mendedRow = QStringLiteral("OCR misread this amount; it was taken from the printed balances.");
    QString m_scanRowOwn = QStringLiteral("Read from a scan by OCR; the engine was %1% sure of this row's date and amount.");
    QString m_doubtfulDate = QStringLiteral("OCR was unsure of this date: please check it against the statement.");
    QString m_doubtfulAmount = QStringLiteral("OCR was unsure of this amount and the balances cannot confirm it: please check it against the statement.");
};

// The cell's background that asks for a look against the paper (a date or
// amount OCR was unsure of); tests ask whether a cell has it.
void HighlightForReview(QTreeWidgetItem& item, int column);
bool IsHighlightedForReview(const QTreeWidgetItem& item, int column);
void ClearReviewHighlight(QTreeWidgetItem& item, int column);
