/*
 * Decides whether the transaction list needs an Account column and fills it with each row's
 * account label. A first pass collects the distinct accounts of the rows; labels are written only
 * when there are two or more.
 */
#include "ui/accountcolumn.h"

#include "app/transactionview.h"
#include "i18n/texttable.h"
#include "model/accountstatement.h"
#include "model/parsedaccount.h"
#include "model/parsedtransaction.h"
#include "ui/mainwindowtexts.h"
#include "ui/transactionitem.h"

#include <QSet>
#include <QTreeWidget>

namespace {

// Builds a throwaway TAccountStatement only to reuse its Label for the account's id and currency.
// A null account gives an empty label.
QString labelOf(const TParsedAccount* A)
{
    if (!A)
        return {};
    TAccountStatement S;
    S.accountId = A->AccountID;
    S.currency = A->Currency;
    return S.Label();
}

}  // namespace

void ShowAccountColumn(QTreeWidget& list, const TTextTable& texts)
{
    const int column = TParsedTransactionView::ColumnCount();
    QSet<const TParsedAccount*> accounts;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        if (const auto* item = dynamic_cast<TTransactionItem*>(list.topLevelItem(i)))
            accounts.insert(item->transaction() ? item->transaction()->Account() : nullptr);
    }
    if (accounts.size() <= 1) {
        // Resetting to the base column count also removes a column added by an earlier call.
        list.setColumnCount(column);
        return;
    }
    list.setColumnCount(column + 1);
    list.headerItem()->setText(column, texts.Text(mainkey::ColumnAccount));
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        if (auto* item = dynamic_cast<TTransactionItem*>(list.topLevelItem(i)))
            item->setText(column, labelOf(item->transaction() ? item->transaction()->Account() : nullptr));
    }
}
