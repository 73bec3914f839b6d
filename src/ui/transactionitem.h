#pragma once
// One row of the transaction list: it carries a transaction (not owned; the
// session owns it) and sorts by the transaction's values where a column
// holds a date or an amount.

#include <QTreeWidgetItem>

class TParsedTransaction;

class TTransactionItem : public QTreeWidgetItem {
public:
    explicit TTransactionItem(TParsedTransaction* transaction);

    // null for a row without a transaction
    TParsedTransaction* transaction() const { return m_transaction; }

    // "Date", "Amount", "Withdrawal", "Deposit" and "Row #" compare the
    // transaction's values; other columns their captions. Rows without a
    // transaction compare equal.
    bool operator<(const QTreeWidgetItem& other) const override;

    // Refills the captions from the transaction (view formats).
    void FillTransactionListItem();

private:
    TParsedTransaction* m_transaction;
};
