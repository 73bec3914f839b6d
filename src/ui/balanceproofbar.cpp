/*
 * Fills the summary bar and marks list rows for a TConverterSession. Translate stores
 * language-file texts in the template fields, so it must run before ShowSession or MarkRows for
 * the translated words to appear. Each template's %1, %2 and %3 are filled by plain text
 * replacement. ShowSession sums the current transactions for the figures label and builds the
 * verdict label from the session's statement proofs. MarkRows combines each row's balance check
 * with its scan review into an icon, a tooltip and cell highlights, and the highlight helpers
 * recognise a highlight by its exact background colour.
 */
#include "ui/balanceproofbar.h"

#include "app/accountstatements.h"
#include "app/convertersession.h"
#include "app/proofsummary.h"
#include "app/scanreview.h"
#include "app/transactionview.h"
#include "model/parsedtransaction.h"
#include "ui/transactionitem.h"

#include <QColor>
#include <QHBoxLayout>
#include <QHash>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QStyle>
#include <QTreeWidget>

#include <cmath>

namespace {

// Key 10600 fills the first entry of texts in Translate, 10601 the second, and so on.
constexpr quint16 kFirstKey = 10600;
// Key 10810 fills the first entry of scanTexts, 10811 the second, and so on.
constexpr quint16 kFirstScanKey = 10810;
// Pale amber: a cell to look at again, not an error.
const QColor kReviewBackground(255, 226, 150);

// Two decimals in the default QLocale's format, for example 1234.5 as "1,234.50" under an English
// locale. The sign is kept.
QString amountText(double value)
{
    return QLocale().toString(value, 'f', 2);
}

}  // namespace

TBalanceProofBar::TBalanceProofBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnBalanceProof"));
    m_figures = new QLabel(this);
    m_figures->setObjectName(QStringLiteral("laFigures"));
    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("laBalanceProof"));
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_verdict->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Long texts of some languages wrap instead of widening the window.
    m_figures->setWordWrap(true);
    m_verdict->setWordWrap(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    // A stretch of 3 to 2 gives the figures three fifths of the spare width.
    layout->addWidget(m_figures, 3);
    layout->addWidget(m_verdict, 2);
}

bool TBalanceProofBar::Translate(quint16 key, const QString& value)
{
    // The order of these arrays is the key order, so moving an entry changes which key fills it.
    QString* const texts[] = {&m_count, &m_in, &m_out, &m_proven, &m_repaired, &m_missingAfter,
        &m_missingBefore, &m_totalsDiffer, &m_noBalances, &m_noneBefore, &m_noneAfter, &m_disagrees};
    QString* const scanTexts[] = {&m_fromScan, &m_mended, &m_scanRow, &m_mendedRow, &m_scanRowOwn, &m_doubtfulDate,
        &m_doubtfulAmount};
    // A key below a range gives a negative index, which is why both bounds are checked. For
    // example, 10812 minus 10810 is 2, which picks m_scanRow.
    const int index = key - kFirstKey;
    const int scanIndex = key - kFirstScanKey;
    if (index >= 0 && index < static_cast<int>(std::size(texts))) {
        *texts[index] = value;
        return true;
    }
    if (scanIndex >= 0 && scanIndex < static_cast<int>(std::size(scanTexts))) {
        *scanTexts[scanIndex] = value;
        return true;
    }
    return false;
}

QString TBalanceProofBar::verdict(const TStatementProof& statement) const
{
    const QString said = proofVerdict(statement);
    // A statement with OCR pages wraps its verdict in the scan template's %1.
    return statement.ocrPages > 0 ? QString(m_fromScan).replace(QStringLiteral("%1"), said) : said;
}

QString TBalanceProofBar::proofVerdict(const TStatementProof& statement) const
{
    const TBalanceProof& proof = statement.proof;
    // Balances keep their sign; only the difference is made absolute.
    const QString first = amountText(PrintedBalance(proof.first, statement.balances));
    const QString last = amountText(PrintedBalance(proof.last, statement.balances));
    const QString difference = amountText(std::fabs(proof.difference));
    switch (proof.verdict) {
    case TProofVerdict::Proven:
        return QString(m_proven).replace(QStringLiteral("%1"), first).replace(QStringLiteral("%2"), last);
    case TProofVerdict::Repaired:
        // A repair that mended amounts or found misread balances reports the mended count; any
        // other repair reports the number of flipped signs.
        if (!proof.mended.empty() || proof.misreadBalances > 0)
            return QString(m_mended)
                .replace(QStringLiteral("%1"), first)
                .replace(QStringLiteral("%2"), last)
                .replace(QStringLiteral("%3"), QString::number(proof.mended.size()));
        return QString(m_repaired)
            .replace(QStringLiteral("%1"), first)
            .replace(QStringLiteral("%2"), last)
            .replace(QStringLiteral("%3"), QString::number(proof.flipped.size()));
    case TProofVerdict::DoesNotAddUp:
        // An afterRow below 0 blames no row, 0 means the gap is before the first row, and 4 means
        // it follows row 4.
        if (proof.afterRow < 0)
            return QString(m_totalsDiffer).replace(QStringLiteral("%1"), difference);
        if (proof.afterRow == 0)
            return QString(m_missingBefore).replace(QStringLiteral("%1"), difference);
        return QString(m_missingAfter)
            .replace(QStringLiteral("%1"), difference)
            .replace(QStringLiteral("%2"), QString::number(proof.afterRow));
    case TProofVerdict::NoBalances:
        break;
    }
    // NoBalances breaks out of the switch to reach this line.
    return m_noBalances;
}

QString TBalanceProofBar::verdicts(const TConverterSession& session) const
{
    const QList<TStatementProof>& proofs = session.statementProofs();
    // A single statement shows its bare verdict, without the file name.
    if (proofs.size() == 1)
        return verdict(proofs.first());
    // Several statements: each says its own, after its file's name.
    QStringList each;
    for (const TStatementProof& p : proofs)
        each.append(QFileInfo(p.file).fileName() + StatementAccountSuffix(p) + QStringLiteral(": ") + verdict(p));
    // Three spaces separate the statements on one label. An empty list of proofs gives an empty
    // text.
    return each.join(QStringLiteral("   "));
}

void TBalanceProofBar::ShowSession(const TConverterSession& session)
{
    const QList<TParsedTransaction*>& list = session.transactions();
    if (list.isEmpty()) {
        m_figures->clear();
        m_verdict->clear();
        return;
    }
    // The figures follow the list as it is now (a sign changed by hand
    // included); the verdict is the proof's of the statement as read.
    double in = 0;
    double out = 0;
    for (const TParsedTransaction* t : list)
        (t->Amount() > 0 ? in : out) += std::fabs(t->Amount());
    // A figure never breaks inside: the line wraps between figures only.
    auto figure = [](const QString& text, const QString& value) {
        // Spaces become no-break spaces, so "Money in: 12.00" cannot break after the colon.
        return QString(text).replace(QStringLiteral("%1"), value).replace(u' ', QChar::Nbsp);
    };
    // The four plain spaces between figures are the only places the line can wrap.
    m_figures->setText(figure(m_count, QString::number(list.size())) + QStringLiteral("    ")
        + figure(m_in, amountText(in)) + QStringLiteral("    ") + figure(m_out, amountText(out)));
    m_verdict->setText(verdicts(session));
}

QString TBalanceProofBar::reason(TRowCheck check) const
{
    switch (check) {
    case TRowCheck::NoBalanceBefore: return m_noneBefore;
    case TRowCheck::NoBalanceAfter: return m_noneAfter;
    case TRowCheck::Disagrees: return m_disagrees;
    // A confirmed row yields an empty reason, which MarkRows reads as no balance problem.
    case TRowCheck::Confirmed: break;
    }
    return QString();
}

void TBalanceProofBar::MarkRows(const TConverterSession& session, QTreeWidget& list) const
{
    const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    const QIcon scanIcon = style()->standardIcon(QStyle::SP_FileDialogContentsView);
    const QIcon mendedIcon = style()->standardIcon(QStyle::SP_MessageBoxInformation);
    // A row absent from the hash gets a default-constructed TScanReview from value().
    const QHash<const TParsedTransaction*, TScanReview> reviews = ScanReviews(session);
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        // The static_cast relies on the list holding only TTransactionItem rows.
        auto* item = static_cast<TTransactionItem*>(list.topLevelItem(i));
        const TParsedTransaction* t = item->transaction();
        const TScanReview review = reviews.value(t);
        QString why = reason(session.RowCheckOf(t));
        QIcon mark = icon;
        // A mended row with no balance problem gets the information icon and the mended text. A
        // scan row that does have a reason keeps the warning icon and gets the scan line after
        // that reason.
        if (why.isEmpty() && review.mended) {
            why = m_mendedRow;
            mark = mendedIcon;
        } else if (review.fromScan) {
            // Confidence is rounded to a whole percent, so 87.6 shows as 88.
            const QString sure = QString::number(std::lround(review.confidence));
            const QString scan = QString(review.ownConfidence ? m_scanRowOwn : m_scanRow)
                                     .replace(QStringLiteral("%1"), sure);
            why = why.isEmpty() ? scan : why + u'\n' + scan;
            // The scan icon replaces the warning icon only when the balances confirm the row.
            if (session.RowCheckOf(t) == TRowCheck::Confirmed)
                mark = scanIcon;
        }
        if (review.dateDoubtful)
            why += u'\n' + m_doubtfulDate;
        if (review.amountDoubtful)
            why += u'\n' + m_doubtfulAmount;
        // Marked again after a change: a value no longer doubtful loses its highlight.
        using V = TParsedTransactionView;
        // The date column uses the date flag. The amount, withdrawal and deposit columns share the
        // amount flag.
        for (const int column : {V::colDate, V::colAmount, V::colWithdrawal, V::colDeposit}) {
            const bool doubtful = column == V::colDate ? review.dateDoubtful : review.amountDoubtful;
            if (doubtful)
                HighlightForReview(*item, column);
            else if (IsHighlightedForReview(*item, column))
                ClearReviewHighlight(*item, column);
        }
        if (why.isEmpty())
            continue;
        item->setIcon(0, mark);
        // The tooltip goes on every column, so it shows wherever the pointer rests on the row.
        for (int column = 0; column < list.columnCount(); ++column)
            item->setToolTip(column, why);
    }
}

bool IsHighlightedForReview(const QTreeWidgetItem& item, int column)
{
    // Only the colour is compared, so any brush of that exact colour counts as highlighted.
    return item.background(column).color() == kReviewBackground;
}

void ClearReviewHighlight(QTreeWidgetItem& item, int column)
{
    // Setting both roles to an empty QVariant returns the cell to the view's default colours.
    item.setData(column, Qt::BackgroundRole, QVariant());
    item.setData(column, Qt::ForegroundRole, QVariant());
}

void HighlightForReview(QTreeWidgetItem& item, int column)
{
    item.setBackground(column, kReviewBackground);
    // The pale background stays readable under a dark theme's light text.
    item.setForeground(column, QColor(Qt::black));
}

QString TBalanceProofBar::figuresText() const
{
    return m_figures->text();
}

QString TBalanceProofBar::verdictText() const
{
    return m_verdict->text();
}
