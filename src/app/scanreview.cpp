/*
 * Turns a statement's OCR confidences and its balance proof into one review per row, which both
 * the window's marks and the command line's list of rows to check read. ReviewScannedRows does all
 * the deciding. ScanReviews runs it for every statement of a session and keys the results by
 * transaction, and ScanDoubtsText runs it for one statement and writes the sentence. Nothing is
 * cached, so each call works from the proof as it stands then.
 */
#include "app/scanreview.h"

#include "model/parsedtransaction.h"
#include "textvalues/datetime.h"

#include <QLoggingCategory>
#include <QStringList>

#include <algorithm>

// The per-row debug traces below show only when this category is enabled below its warning-level
// default.
Q_LOGGING_CATEGORY(lcScanReview, "brisvel.app.scanreview", QtWarningMsg)

namespace {

// The command line names this many rows to check; the rest are counted.
constexpr qsizetype kMaxNamedRows = 10;

}  // namespace

std::vector<TScanReview> ReviewScannedRows(const TStatementProof& statement)
{
    const QList<TParsedTransaction*>& rows = statement.transactions;
    std::vector<TScanReview> reviews(static_cast<std::size_t>(rows.size()));
    // A statement with no OCR pages keeps every review at its defaults: not from a scan, and
    // nothing doubtful.
    if (statement.ocrPages <= 0)
        return reviews;
    // When no row carries a confidence of its own, every row counts as scanned and takes the
    // statement's mean instead.
    const bool rowsCarryConfidence = std::any_of(rows.cbegin(), rows.cend(),
        [](const TParsedTransaction* t) { return t->OcrConfidence().IsFromScan(); });
    const TBalanceProof& proof = statement.proof;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const TOcrConfidence& sure = rows[i]->OcrConfidence();
        TScanReview& review = reviews[static_cast<std::size_t>(i)];
        review.fromScan = sure.IsFromScan() || !rowsCarryConfidence;
        if (!review.fromScan)
            continue;
        review.ownConfidence = sure.IsFromScan();
        review.confidence = review.ownConfidence ? sure.Weakest() : statement.ocrConfidence;
        review.mended = std::find(proof.mended.cbegin(), proof.mended.cend(), i) != proof.mended.cend();
        // The bounds test lets a proof with fewer row checks than rows leave the remaining rows
        // unconfirmed.
        const bool confirmed = static_cast<std::size_t>(i) < proof.rows.size()
            && proof.rows[static_cast<std::size_t>(i)] == TRowCheck::Confirmed;
        // A mended amount is vouched for even when the proof does not hold; a confirmed one only
        // when it holds. Dates get no such pass.
        const bool vouched = review.mended || (proof.Holds() && confirmed);
        review.dateDoubtful = sure.DateDoubtful();
        review.amountDoubtful = sure.AmountDoubtful() && !vouched;
        qCDebug(lcScanReview).noquote() << QStringLiteral("row %1 %2 %3: date %4 amount %5%6")
                                               .arg(i + 1)
                                               .arg(ToQDate(rows[i]->Date()).toString(Qt::ISODate))
                                               .arg(rows[i]->Amount(), 0, 'f', 2)
                                               .arg(sure.date, 0, 'f', 0)
                                               .arg(sure.amount, 0, 'f', 0)
                                               .arg(review.mended ? QStringLiteral(" mended") : QString());
    }
    return reviews;
}

QHash<const TParsedTransaction*, TScanReview> ScanReviews(const TConverterSession& session)
{
    QHash<const TParsedTransaction*, TScanReview> all;
    for (const TStatementProof& statement : session.statementProofs()) {
        const std::vector<TScanReview> reviews = ReviewScannedRows(statement);
        for (qsizetype i = 0; i < statement.transactions.size(); ++i)
            all.insert(statement.transactions[i], reviews[static_cast<std::size_t>(i)]);
    }
    return all;
}

QString ScanDoubtsText(const TStatementProof& statement)
{
    const std::vector<TScanReview> reviews = ReviewScannedRows(statement);
    QStringList named;
    qsizetype count = 0;
    for (qsizetype i = 0; i < statement.transactions.size(); ++i) {
        const TScanReview& review = reviews[static_cast<std::size_t>(i)];
        if (!review.NeedsReview())
            continue;
        ++count;
        // Rows past the tenth are still counted for the " and N more" tail: 12 doubtful rows name
        // ten and end with " and 2 more".
        if (named.size() >= kMaxNamedRows)
            continue;
        const QString what = review.dateDoubtful && review.amountDoubtful ? QStringLiteral("date and amount")
            : review.dateDoubtful                                          ? QStringLiteral("date")
                                                                           : QStringLiteral("amount");
        const QString date = ToQDate(statement.transactions[i]->Date()).toString(QStringLiteral("MM/dd"));
        // An undated row gives an invalid QDate, whose text is empty, so both the date and its
        // blank are left out: "row 3 (amount)".
        named << QStringLiteral("row %1 %2(%3)").arg(i + 1).arg(date.isEmpty() ? QString() : date + u' ', what);
    }
    if (count == 0)
        return {};
    QString text = QStringLiteral("OCR was unsure of %1 %2, check %3: ")
                       .arg(count)
                       .arg(count == 1 ? QStringLiteral("row") : QStringLiteral("rows"))
                       .arg(count == 1 ? QStringLiteral("it") : QStringLiteral("them"));
    text += named.join(QStringLiteral(", "));
    if (count > named.size())
        text += QStringLiteral(" and %1 more").arg(count - named.size());
    return text;
}
