/*
 * Lays out a single statement page as positioned texts for WriteTestPdf: fixed column headers, an
 * opening line, then one line per row, each 16 points below the last, with numbers right-aligned
 * on column edges.
 */
#include "common/balancestatementpdf.h"

#include "common/pdfwriter.h"

#include <cmath>

bool WriteBalanceStatement(const QString& path, const std::vector<TBalanceStatementRow>& rows)
{
    TTestPdfPage page;
    // Right-aligns at size 10 by starting the text its measured width to the left of the edge.
    auto right = [&page](const QString& text, double rightEdge, double y) {
        page.texts.push_back({text, rightEdge - TestPdfTextWidth(text, 10), y});
    };
    double y = 120;
    page.texts.push_back({QStringLiteral("Date"), 40, y});
    page.texts.push_back({QStringLiteral("Description"), 110, y});
    right(QStringLiteral("Withdrawals"), 380, y);
    right(QStringLiteral("Deposits"), 470, y);
    right(QStringLiteral("Balance"), 560, y);
    y += 18;
    page.texts.push_back({QStringLiteral("Opening Balance"), 110, y});
    right(QStringLiteral("1,000.00"), 560, y);
    for (const TBalanceStatementRow& row : rows) {
        y += 16;
        page.texts.push_back({QString::fromLatin1(row.date), 40, y});
        page.texts.push_back({QString::fromLatin1(row.text), 110, y});
        // A negative amount lands unsigned in Withdrawals and anything else in Deposits, so -20
        // prints "20.00" ending at 380.
        right(QString::number(std::fabs(row.amount), 'f', 2), row.amount < 0 ? 380 : 470, y);
        right(QString::fromLatin1(row.balance), 560, y);
    }
    return WriteTestPdf(path, {page});
}
