// Writes a long business checking statement for the benchmark: a bank
// header with the account and period on the first page, a running
// transaction table (Date / Description / Withdrawals / Deposits / Balance)
// of about forty rows a page, a second description line now and then, and
// the page header repeated on every page. The same arguments always give
// the same file.
//
//   bench_statement OUT.pdf EXPECTED.tsv [PAGES]
//
// EXPECTED.tsv receives one line per transaction, in statement order:
// the posting date as YYYYMMDD, a tab, the signed amount with two decimals
// (withdrawals negative), a tab, the first description line.

#include "common/pdfwriter.h"

#include <QFile>
#include <QString>
#include <QTextStream>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Used when PAGES is not given; at up to forty rows a page, 150 pages hold at most 6,000
// transactions.
constexpr int kDefaultPages = 150;
// Checked in main; with at most forty rows a page, this caps a statement at 200,000 transactions.
constexpr int kMaxPages = 5000;
// The same year, month and day count make the period text, the row dates and the YYYYMMDD dates of
// the TSV.
constexpr int kYear = 2024;
constexpr int kMonth = 3;
constexpr int kDaysInMonth = 31;

// Points, measured from the page's top edge to the text's baseline.
constexpr double kPageWidth = 612;
constexpr double kPageHeight = 792;
// Build checks each row's following baseline against this; the last page uses 40 points less to
// leave room for the closing lines.
constexpr double kRowsEnd = 716;   // no row starts below this
// This cap binds on later pages. The first page starts lower, so space runs out first there: from
// 262, 37 single-line rows end at 706, and a 38th would reach 718, past 716.
constexpr int kRowsPerPage = 40;
// A row with a memo takes both pitches, 22 points in all; rowHeight gives the figure to both Build
// and Pages.
constexpr double kRowPitch = 12;   // from one row's first line to the next row
constexpr double kMemoPitch = 10;  // from a row's first line to its second
constexpr double kRowSize = 9;

// Column anchors: the date and description start at their x, amounts end
// at their right edge (right-aligned as printed by banks).
constexpr double kDateX = 40;
// The withdrawal and deposit columns are picked by the sign of the amount in addRow; the balance
// column takes every row.
constexpr double kDescriptionX = 88;
constexpr double kWithdrawalRight = 391;
constexpr double kDepositRight = 467;
constexpr double kBalanceRight = 569;

// These names go into each TTestPdfText and into TestPdfTextWidth, which measures right-aligned
// text.
const QString kRegular = QStringLiteral("Helvetica");
const QString kBold = QStringLiteral("Helvetica-Bold");

// A small fixed generator, so that the file does not depend on the
// standard library's distributions.
class TRandom {
public:
    // A zero seed would keep the state at zero, and every next() would then return 0.
    explicit TRandom(std::uint64_t seed)
        : m_state(seed)
    {
    }
    std::uint32_t next()
    {
        // This is a xorshift step on 64 bits with shifts 13, 7 and 17; the result is bits 16 to 47
        // of the new state.
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return static_cast<std::uint32_t>(m_state >> 16);
    }
    // Reduces by modulo, so limit must be positive; below(1) is always 0.
    int below(int limit) { return static_cast<int>(next() % static_cast<std::uint32_t>(limit)); }

private:
    std::uint64_t m_state;
};

// One kind of transaction. deposit picks the sign and the column, and nextRow draws the amount
// from minCents to maxCents inclusive.
struct TPayee {
    const char* name;
    const char* memo;  // a second line printed under the name, or null
    bool deposit;
    int minCents;
    int maxCents;
};

// nextRow picks an entry by its index with equal chance, so reordering or adding entries changes
// every generated file.
const TPayee kPayees[] = {
    {"HARBOR FREIGHT LOGISTICS", "ACH DEBIT PPD ID: 4410982231", false, 12000, 480000},
    {"NORTHSTAR ENERGY BILL PAY", "PPD ID: 9204417733", false, 8000, 95000},
    {"CITY OF SPRINGFIELD WATER DEPT", "WEB PMT", false, 4000, 38000},
    {"OFFICE DEPOT #1182", "CARD 8265 PURCHASE", false, 900, 42000},
    {"QUICKFUEL STATION 0412", nullptr, false, 2500, 14000},
    {"GRANITE PAYROLL SERVICES", "PAYROLL DEBIT CO ID 1840211907", false, 250000, 1800000},
    {"MERIDIAN INSURANCE GROUP", "PREMIUM POLICY 77-4412", false, 15000, 120000},
    {"BLUE HERON CAFE", nullptr, false, 700, 6500},
    {"LAKESIDE HARDWARE", nullptr, false, 1500, 64000},
    {"PACIFIC TELECOM", "AUTOPAY ACCT 55-0192", false, 9000, 41000},
    {"ONLINE TRANSFER TO SAVINGS XXXXXX4471", "CONF# 538761", false, 50000, 900000},
    {"CHECK", nullptr, false, 2000, 350000},
    {"ATM WITHDRAWAL 1200 MAIN ST", "ATM ID 2106 SPRINGFIELD", false, 2000, 40000},
    {"STRIPE TRANSFER", "ST-7Q2X9KD4 PAYOUT", true, 40000, 2400000},
    {"MOBILE CHECK DEPOSIT", nullptr, true, 5000, 600000},
    {"WIRE TRANSFER FROM ACME TOOLWORKS", "REF# 2024030412 ORIG BANK 026009593", true, 200000, 4800000},
    {"CUSTOMER DEPOSIT", "BRANCH 0214", true, 10000, 900000},
    {"SQUARE INC DEPOSIT", "CCD ID: 9424300003", true, 8000, 700000},
    {"INTEREST PAYMENT", nullptr, true, 1, 2000},
    {"REFUND AMAZON MKTPLACE", "CARD 8265 CREDIT", true, 500, 25000},
};

// Pads to two digits, so 3 gives "03"; numbers of three or more digits are kept whole, because
// rightJustified does not truncate.
QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

// "1,234.56" from cents; the sign is never printed (the column tells it).
QString moneyText(std::int64_t cents)
{
    if (cents < 0)
        cents = -cents;
    // For 123456789 cents, whole is "1234567"; a comma goes in at index 4 and then at index 1,
    // giving "1,234,567", and the result is "1,234,567.89".
    QString whole = QString::number(cents / 100);
    for (int at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, u',');
    return whole + u'.' + twoDigits(static_cast<int>(cents % 100));
}

// One printed transaction. balance is the running balance after this row, and Build fills it in.
struct TRow {
    int day = 1;
    QString description;
    QString memo;
    std::int64_t cents = 0;  // signed: withdrawals below zero
    std::int64_t balance = 0;
};

// Builds one positioned string; y is a baseline measured from the page top, like every y in this
// file.
TTestPdfText text(const QString& value, double x, double y, double size = kRowSize, const QString& font = kRegular)
{
    TTestPdfText t;
    t.text = value;
    t.x = x;
    t.y = y;
    t.size = size;
    t.font = font;
    return t;
}

TTestPdfText rightAligned(const QString& value, double right, double y, double size = kRowSize,
                          const QString& font = kRegular)
{
    // Starts the text its measured width to the left of right: a string 30 points wide that ends
    // at 391 starts at 361.
    return text(value, right - TestPdfTextWidth(value, size, font), y, size, font);
}

QString dateText(int day)
{
    // Day 5 gives "03/05"; rows carry no year.
    return twoDigits(kMonth) + u'/' + twoDigits(day);
}

// The titles use the same anchors as addRow, so each title lines up with its column.
void addColumnTitles(TTestPdfPage& page, double y)
{
    page.texts.push_back(text(QStringLiteral("Date"), kDateX, y, kRowSize, kBold));
    page.texts.push_back(text(QStringLiteral("Description"), kDescriptionX, y, kRowSize, kBold));
    page.texts.push_back(rightAligned(QStringLiteral("Withdrawals"), kWithdrawalRight, y, kRowSize, kBold));
    page.texts.push_back(rightAligned(QStringLiteral("Deposits"), kDepositRight, y, kRowSize, kBold));
    page.texts.push_back(rightAligned(QStringLiteral("Balance"), kBalanceRight, y, kRowSize, kBold));
}

void addFooter(TTestPdfPage& page, int number, int count)
{
    // The page number is padded to four digits: page 7 gives "07" and then "0007", and page 123
    // gives "0123".
    page.texts.push_back(text(QStringLiteral("DOC 55120826 %1").arg(twoDigits(number).rightJustified(4, u'0')),
                              300, 28, 7));
    // The notice lines sit at 748 and 756, below kRowsEnd, so no row can overlap them.
    page.texts.push_back(text(QStringLiteral("Member FDIC. Equal Housing Lender. Please examine this statement "
                                             "promptly; report any discrepancy within 30 days."),
                              40, 748, 7));
    page.texts.push_back(text(QStringLiteral("In case of errors or questions about your electronic transfers, "
                                             "call us at the number shown above."),
                              40, 756, 7));
    page.texts.push_back(rightAligned(QStringLiteral("Page %1 of %2").arg(number).arg(count), 571, 773, 8));
}

void addRow(TTestPdfPage& page, const TRow& row, double y)
{
    page.texts.push_back(text(dateText(row.day), kDateX, y));
    page.texts.push_back(text(row.description, kDescriptionX, y));
    if (!row.memo.isEmpty())
        page.texts.push_back(text(row.memo, kDescriptionX, y + kMemoPitch));
    // Every minimum in kPayees is at least 1, so no row has a zero amount, which would otherwise
    // print in the deposit column.
    const double right = row.cents < 0 ? kWithdrawalRight : kDepositRight;
    page.texts.push_back(rightAligned(moneyText(row.cents), right, y));
    page.texts.push_back(rightAligned(moneyText(row.balance), kBalanceRight, y));
}

double rowHeight(const TRow& row)
{
    // Build and Pages both step by this value, so the page breaks Build measures match where Pages
    // draws the rows.
    return row.memo.isEmpty() ? kRowPitch : kRowPitch + kMemoPitch;
}

// Build draws all the rows once and keeps them; Pages and WriteExpected only read them. Build must
// therefore run first: Pages indexes m_pageRows for each page, and the first-page summary prints
// totals that Build accumulates.
class TStatement {
public:
    explicit TStatement(int pageCount)
        : m_pageCount(pageCount)
        , m_random(0x9E3779B97F4A7C15ull)
    {
    }

    void Build()
    {
        m_balance = m_opening;
        for (int index = 0; index < m_pageCount; ++index) {
            // This is the baseline of the page's first row; Pages starts at the same value.
            const double first = index == 0 ? kFirstPageRows : kOtherPageRows;
            // The last page keeps room for the closing lines.
            const double end = index + 1 == m_pageCount ? kRowsEnd - 40 : kRowsEnd;
            // Spreads the days over the pages. With 150 pages, index 0 gives day 1, index 75 gives
            // 1 + 2325 / 150 = 16, and index 149 gives 1 + 4619 / 150 = 31. A one-page statement
            // uses day 1 only.
            const int day = 1 + index * kDaysInMonth / m_pageCount;
            std::vector<TRow> rows;
            double y = first;
            while (static_cast<int>(rows.size()) < kRowsPerPage) {
                TRow row = nextRow(day);
                // A row that does not fit ends the page and is dropped, not carried over; its
                // draws and any check number it took stay used.
                if (y + rowHeight(row) > end)
                    break;
                y += rowHeight(row);
                // The balance is updated before it is copied, so each row shows the balance after
                // itself.
                m_balance += row.cents;
                row.balance = m_balance;
                (row.cents < 0 ? m_withdrawals : m_deposits) += row.cents;
                rows.push_back(row);
                // m_rows keeps the flat statement order for the TSV, and m_pageRows keeps the same
                // rows grouped by page for layout.
                m_rows.push_back(row);
            }
            m_pageRows.push_back(std::move(rows));
        }
    }

    std::vector<TTestPdfPage> Pages() const
    {
        std::vector<TTestPdfPage> pages;
        for (int index = 0; index < m_pageCount; ++index) {
            TTestPdfPage page;
            page.width = kPageWidth;
            page.height = kPageHeight;
            if (index == 0)
                addFirstPageHeader(page);
            else
                addLaterPageHeader(page);
            double y = index == 0 ? kFirstPageRows : kOtherPageRows;
            if (index == 0) {
                // On the first page this line sits one pitch above the first row, at 250, between
                // the column titles at 236 and the first row at 262.
                page.texts.push_back(text(QStringLiteral("Beginning Balance"), kDescriptionX, y - kRowPitch));
                page.texts.push_back(rightAligned(moneyText(m_opening), kBalanceRight, y - kRowPitch));
            }
            for (const TRow& row : m_pageRows[index]) {
                addRow(page, row, y);
                y += rowHeight(row);
            }
            // Ending Balance takes the baseline after the last row, and the closing line goes 26
            // below it. Build's 40-point reserve keeps that at no more than 702, above the notices
            // at 748.
            if (index + 1 == m_pageCount) {
                page.texts.push_back(text(QStringLiteral("Ending Balance"), kDescriptionX, y));
                page.texts.push_back(rightAligned(moneyText(m_balance), kBalanceRight, y));
                page.texts.push_back(text(QStringLiteral("Thank you for banking with Quillmont Commercial Bank."),
                                          kDateX, y + 26, 8));
            }
            addFooter(page, index + 1, m_pageCount);
            pages.push_back(std::move(page));
        }
        return pages;
    }

    // Writes one line per row, such as "20240315", a tab, "-1234.56", a tab and "OFFICE DEPOT
    // #1182": commas are removed, the sign is written only for withdrawals, and the memo is left
    // out. Returns false if the file cannot be opened or the stream reports an error.
    bool WriteExpected(const QString& path) const
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            return false;
        QTextStream out(&file);
        for (const TRow& row : m_rows) {
            out << kYear << twoDigits(kMonth) << twoDigits(row.day) << '\t'
                << (row.cents < 0 ? "-" : "") << moneyText(row.cents).remove(u',') << '\t' << row.description
                << '\n';
        }
        return out.status() == QTextStream::Ok;
    }

    int RowCount() const { return static_cast<int>(m_rows.size()); }

private:
    // Baseline of the first transaction row on the first and later pages.
    static constexpr double kFirstPageRows = 262;
    // Both baselines lie one and a half pitches under the column titles, which are at 236 and 98.
    static constexpr double kOtherPageRows = 112;

    TRow nextRow(int day)
    {
        TRow row;
        row.day = day;
        const int count = static_cast<int>(sizeof kPayees / sizeof kPayees[0]);
        // Picks one entry of kPayees with equal chance.
        const TPayee* payee = &kPayees[m_random.below(count)];
        // Keep the account in credit the way a real business account is.
        while (!payee->deposit && m_balance < 2000000)
            payee = &kPayees[m_random.below(count)];
        row.description = QString::fromLatin1(payee->name);
        if (row.description == QStringLiteral("CHECK"))
            row.description += QStringLiteral(" #%1").arg(4100 + m_checkNumber++);
        // A payee's memo is printed on one row in three on average; a CARD memo gets the day
        // added, as in "CARD 8265 PURCHASE 03/15".
        if (payee->memo != nullptr && m_random.below(3) == 0) {
            row.memo = QString::fromLatin1(payee->memo);
            if (row.memo.startsWith(QStringLiteral("CARD")))
                row.memo += u' ' + dateText(day);
        }
        // The range is inclusive. For 1 to 2000, below(2000) gives 0 to 1999, and adding the
        // minimum gives 1 to 2000.
        const std::int64_t cents = payee->minCents + m_random.below(payee->maxCents - payee->minCents + 1);
        row.cents = payee->deposit ? cents : -cents;
        return row;
    }

    // The summary block prints m_withdrawals, m_deposits and the closing m_balance, so this header
    // is correct only after Build.
    void addFirstPageHeader(TTestPdfPage& page) const
    {
        page.texts.push_back(text(QStringLiteral("QUILLMONT"), 40, 92, 30, kBold));
        page.texts.push_back(text(QStringLiteral("Quillmont Commercial Bank, N.A."), 40, 108, 8));
        page.texts.push_back(text(QStringLiteral("P.O. Box 2280"), 40, 117, 8));
        page.texts.push_back(text(QStringLiteral("Springfield, IL 62705-2280"), 40, 126, 8));
        page.texts.push_back(text(QStringLiteral("Business Service 1-800-555-0199"), 40, 135, 8));
        page.texts.push_back(text(QStringLiteral("CALDERON & WEBB SUPPLY CO"), 50, 160, 10));
        page.texts.push_back(text(QStringLiteral("480 INDUSTRIAL PKWY STE 12"), 50, 171, 10));
        page.texts.push_back(text(QStringLiteral("SPRINGFIELD IL 62702"), 50, 182, 10));

        page.texts.push_back(text(QStringLiteral("Business Checking Summary"), 356, 118, 9, kBold));
        page.texts.push_back(text(QStringLiteral("Account number"), 356, 134, 8));
        page.texts.push_back(rightAligned(QStringLiteral("XXXX XXXX 8265"), 565, 134, 8));
        page.texts.push_back(text(QStringLiteral("Statement Period: %1/01/%2 - %1/%3/%2")
                                      .arg(twoDigits(kMonth))
                                      .arg(kYear)
                                      .arg(kDaysInMonth),
                                  356, 146, 8));
        page.texts.push_back(text(QStringLiteral("Beginning Balance"), 356, 158, 8));
        page.texts.push_back(rightAligned(u'$' + moneyText(m_opening), 565, 158, 8));
        page.texts.push_back(text(QStringLiteral("Withdrawals and Debits"), 356, 170, 8));
        page.texts.push_back(rightAligned(QStringLiteral("-$") + moneyText(m_withdrawals), 565, 170, 8));
        page.texts.push_back(text(QStringLiteral("Deposits and Credits"), 356, 182, 8));
        page.texts.push_back(rightAligned(QStringLiteral("+$") + moneyText(m_deposits), 565, 182, 8));
        page.texts.push_back(text(QStringLiteral("Ending Balance"), 356, 194, 8));
        page.texts.push_back(rightAligned(u'$' + moneyText(m_balance), 565, 194, 8));

        page.texts.push_back(text(QStringLiteral("TRANSACTION DETAIL"), 40, 222, 10, kBold));
        addColumnTitles(page, 236);
    }

    // This header is shorter than the first page's, which lets later pages start their rows at 112
    // instead of 262.
    void addLaterPageHeader(TTestPdfPage& page) const
    {
        page.texts.push_back(text(QStringLiteral("Quillmont Commercial Bank"), 40, 58, 12, kBold));
        page.texts.push_back(text(QStringLiteral("Business Checking"), 400, 56, 8));
        page.texts.push_back(rightAligned(QStringLiteral("Account ending 8265"), 571, 56, 8));
        page.texts.push_back(text(QStringLiteral("TRANSACTION DETAIL (continued)"), 40, 84, 10, kBold));
        addColumnTitles(page, 98);
    }

    int m_pageCount;
    TRandom m_random;
    // This opening balance is in cents and prints as "184,520.17".
    const std::int64_t m_opening = 18452017;
    std::int64_t m_balance = 0;
    std::int64_t m_withdrawals = 0;
    std::int64_t m_deposits = 0;
    int m_checkNumber = 0;
    std::vector<TRow> m_rows;
    std::vector<std::vector<TRow>> m_pageRows;
};

}  // namespace

// Returns 2 for bad arguments and 1 when a file cannot be written. The PDF is written first, so if
// it fails, no TSV is written.
int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: bench_statement OUT.pdf EXPECTED.tsv [PAGES]\n");
        return 2;
    }
    int pages = kDefaultPages;
    if (argc == 4) {
        bool ok = false;
        // toInt clears ok for text that is not a whole number, so the same range message covers
        // it.
        pages = QString::fromLocal8Bit(argv[3]).toInt(&ok);
        if (!ok || pages < 1 || pages > kMaxPages) {
            std::fprintf(stderr, "bench_statement: PAGES must be 1 to %d\n", kMaxPages);
            return 2;
        }
    }
    TStatement statement(pages);
    statement.Build();
    const QString pdf = QString::fromLocal8Bit(argv[1]);
    const QString expected = QString::fromLocal8Bit(argv[2]);
    if (!WriteTestPdf(pdf, statement.Pages())) {
        std::fprintf(stderr, "bench_statement: cannot write %s\n", argv[1]);
        return 1;
    }
    if (!statement.WriteExpected(expected)) {
        std::fprintf(stderr, "bench_statement: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%d pages, %d transactions\n", pages, statement.RowCount());
    return 0;
}
