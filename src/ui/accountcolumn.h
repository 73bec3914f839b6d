#pragma once
// The list's Account column: shown only while the list holds the
// transactions of more than one account, each row naming its account's
// number and currency as the statement printed them.

class QTreeWidget;
class TTextTable;

// Adds, fills or removes the column after the list's own columns.
void ShowAccountColumn(QTreeWidget& list, const TTextTable& texts);
