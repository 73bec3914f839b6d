/*
 * A tree row bound to one transaction that the row does not own. operator< picks a typed
 * comparison from the tree's sort column, using the view's column constants.
 * FillTransactionListItem writes the view's formatted cells and right-aligns the columns the view
 * marks.
 */
#include "ui/transactionitem.h"

#include "app/transactionview.h"
#include "model/parsedtransaction.h"

#include <QTreeWidget>

TTransactionItem::TTransactionItem(TParsedTransaction* transaction)
    : QTreeWidgetItem(QTreeWidgetItem::UserType), m_transaction(transaction)
{
    setFlags(flags() | Qt::ItemIsUserCheckable);
}

bool TTransactionItem::operator<(const QTreeWidgetItem& other) const
{
    // A row outside a tree compares by column 0.
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    const auto* otherRow = other.type() == QTreeWidgetItem::UserType
                               ? static_cast<const TTransactionItem*>(&other) : nullptr;
    const TParsedTransaction* a = m_transaction;
    const TParsedTransaction* b = otherRow ? otherRow->m_transaction : nullptr;
    // Without a transaction on both sides, neither row is less, so the sort treats them as equal.
    if (!a || !b)
        return false;
    using V = TParsedTransactionView;
    switch (column) {
    case V::colRow:
        return a->Row() < b->Row();
    case V::colDate:
        return a->Date() < b->Date();
    case V::colAmount:
        return a->Amount() < b->Amount();
    case V::colWithdrawal:
        return a->AmountOut() < b->AmountOut();
    case V::colDeposit:
        return a->AmountIn() < b->AmountIn();
    default:
        // Text columns fall back to comparing the captions.
        return QTreeWidgetItem::operator<(other);
    }
}

void TTransactionItem::FillTransactionListItem()
{
    if (!m_transaction)
        return;
    const QStringList cells = TParsedTransactionView::Row(*m_transaction, false);
    for (int i = 0; i < cells.size(); ++i) {
        setText(i, cells.at(i));
        if (TParsedTransactionView::IsRightPosition(i))
            setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    }
}
