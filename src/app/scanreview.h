#pragma once
// What the user is to be told about each row of a statement read from a
// scan: that OCR read it and how sure the engine was, which of its values
// are worth checking against the paper, and whether the balances mended
// its amount. The window marks its rows from this and the command line
// names the rows to check; neither decides anything of its own.

#include "app/convertersession.h"

#include <QHash>
#include <QString>

#include <vector>

struct TScanReview {
    bool fromScan = false;
    // The engine's confidence in the row's weakest value (date or amount),
    // 0 to 100; the statement's mean over its words where the row's own is
    // unknown.
    double confidence = 0;
    bool ownConfidence = false;  // confidence is the row's own, not the statement's
    bool dateDoubtful = false;
    bool amountDoubtful = false;
    bool mended = false;  // OCR misread the amount; it was taken from the balances

    bool NeedsReview() const { return dateDoubtful || amountDoubtful; }
};

// One review for each of the statement's transactions, in their order.
//
// A row is from a scan when its statement had pages read by OCR and the row
// carries a confidence of its own; when no row of the statement carries one
// (a reader that does not pass confidences on), every row is.
//
// A low-confidence date is always doubtful, and so is a date carried from
// the row above where the row showed none the engine read: nothing else
// checks a date. A low-confidence amount is doubtful unless the printed
// balances prove it (its statement proven or repaired and its row
// confirmed) or mended it: the balances then vouch for its digits better
// than the engine could.
std::vector<TScanReview> ReviewScannedRows(const TStatementProof& statement);

// The reviews of every transaction of the session's statements.
QHash<const TParsedTransaction*, TScanReview> ScanReviews(const TConverterSession& session);

// For the command line: "OCR was unsure of 2 rows, check them: 03/14
// (date), 03/20 (amount)"; empty when no row needs a look.
QString ScanDoubtsText(const TStatementProof& statement);
