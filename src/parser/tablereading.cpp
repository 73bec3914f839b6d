#include "parser/tablereading.h"
#include "model/ocrconfidence.h"

#include "parser/amountcolumns.h"
#include "parser/columnbands.h"
#include "parser/descriptionpieces.h"
#include "parser/pagelines.h"
#include "parser/readrowdates.h"
#include "parser/rundates.h"
#include "parser/titlebands.h"
#include "parser/titlewords.h"
#include "parser/untitledtables.h"

#include <QStringList>
#include "pdftext/textelement.h"
#include "pdftext/textpage.h"

#include <algorithm>
#include <cstdint>

namespace {

// A sign or a debit/credit mark ('-', 'CR', 'Dr.') is this short.
constexpr int kMaxMarkLength = 3;

std::int64_t overlapOf(const TTextElement& run, const TColumnBand& column)
{
    return std::min<std::int64_t>(run.Right(), column.right) - std::max<std::int64_t>(run.Left, column.left);
}

std::int64_t gapTo(const TTextElement& run, const TColumnBand& column)
{
    if (run.Right() < column.left)
        return std::int64_t {column.left} - run.Right();
    if (run.Left > column.right)
        return std::int64_t {run.Left} - column.right;
    return 0;
}

// The column a run belongs to: the one it overlaps most, else the nearest.
// Amounts look among the money columns first: a money column's figures may
// stand wider than its title.
int columnOf(const TTextElement& run, const std::vector<TColumnBand>& columns, bool money)
{
    // A run standing mostly inside one column is that column's, whatever
    // its role: the columns are the bands its values span.
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (2 * overlapOf(run, columns[k]) >= run.Width)
            return static_cast<int>(k);
    }
    int best = -1;
    std::int64_t bestOverlap = 0;
    std::int64_t bestGap = 0;
    for (int pass = 0; pass < 2 && best < 0; ++pass) {
        const bool moneyOnly = money && pass == 0;
        for (std::size_t k = 0; k < columns.size(); ++k) {
            if (moneyOnly && !IsMoneyRole(columns[k].role))
                continue;
            const std::int64_t overlap = overlapOf(run, columns[k]);
            const std::int64_t gap = gapTo(run, columns[k]);
            const bool better = best < 0 || (overlap > 0 && overlap > bestOverlap)
                || (overlap <= 0 && bestOverlap <= 0 && gap < bestGap);
            if (better) {
                best = static_cast<int>(k);
                bestOverlap = overlap;
                bestGap = gap;
            }
        }
        // A figure far from every money column is no money of the table.
        if (moneyOnly && best >= 0 && bestOverlap <= 0 && bestGap > 3 * run.Height)
            best = -1;
    }
    return best;
}

// Text is printed from its column's left edge: it belongs to the last
// column that starts at or left of it, however far it runs on.
int textColumnOf(const TTextElement& run, const std::vector<TColumnBand>& columns)
{
    int found = columns.empty() ? -1 : 0;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (columns[k].left <= std::int64_t {run.Left} + run.Height)
            found = static_cast<int>(k);
    }
    return found;
}

bool reachesMoneyColumn(const TTextElement& run, const std::vector<TColumnBand>& columns)
{
    return std::any_of(columns.cbegin(), columns.cend(),
        [&](const TColumnBand& column) { return IsMoneyRole(column.role) && overlapOf(run, column) > 0; });
}

struct TLineCells {
    TDateTime dates[kReadDateColumns] = {};  // by date column, left to right
    float dateConfidence[kReadDateColumns] = {-1, -1, -1};
    QString description;
    QString money[5];  // debit, credit, amount, balance texts, and a second amount column's
    float moneyConfidence[5] = {-1, -1, -1, -1, -1};
    bool crossing = false;  // words stood in a money column: the table has ended
};

int moneySlot(TTitleRole role)
{
    switch (role) {
    case TTitleRole::Debit:
        return 0;
    case TTitleRole::Credit:
        return 1;
    case TTitleRole::Amount:
        return 2;
    case TTitleRole::Balance:
        return 3;
    default:
        return -1;
    }
}

void appendText(QString& to, const QString& text)
{
    AppendDescriptionPiece(to, text);
}

// titles: the columns' spans as the titles print them, over which words
// end the table.
TLineCells cellsOf(const TPageLine& line, const std::vector<TColumnBand>& columns,
    const std::vector<TColumnBand>& titles)
{
    TLineCells cells;
    // A dated line with an amount is a row of the table: its description
    // may run on under the next title without ending the table.
    const bool row = IsDatedAmountLine(line);
    for (const TTextElement* run : line.runs) {
        const QString text = run->Value().trimmed();
        const TDateTime printedDate = DateOfRun(*run);
        const bool amount = run->isAmount() && printedDate == 0;
        // Words hold letters; a figure misprinted with a letter ('2,540.BB')
        // is still a figure.
        const bool words = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); })
            && std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
        const bool mark = text.size() <= kMaxMarkLength;
        const int k = amount || printedDate > 0 || !words || mark ? columnOf(*run, columns, amount)
                                                                  : textColumnOf(*run, columns);
        if (k < 0)
            continue;
        const TColumnBand& column = columns[static_cast<std::size_t>(k)];
        constexpr int kOtherAmountSlot = 4;
        const int slot = column.role == TTitleRole::Amount && k != AccountAmountColumn(columns)
            ? kOtherAmountSlot
            : moneySlot(column.role);
        if (words && !mark && printedDate == 0 && !row && reachesMoneyColumn(*run, titles)) {
            // Words over a money column belong to a box of another layout
            // (totals, a summary under the table), not to a row.
            cells.crossing = true;
            continue;
        }
        if (slot >= 0 && (amount || !words || mark)) {
            // A sign or mark printed apart from its figure ('-' '228,61',
            // '120.00' 'CR') joins it.
            appendText(cells.money[slot], text);
            cells.moneyConfidence[slot] = WeakerOcrConfidence(cells.moneyConfidence[slot], run->OcrConfidence);
            continue;
        }
        const int dateColumn = printedDate > 0 ? DateColumnOrdinal(columns, k) : -1;
        if (dateColumn >= 0 && dateColumn < kReadDateColumns) {
            if (cells.dates[dateColumn] == 0) {
                cells.dates[dateColumn] = printedDate;
                cells.dateConfidence[dateColumn] = run->OcrConfidence;
            }
            continue;
        }
        appendText(cells.description, text);
    }
    return cells;
}

bool startsWithTotalsWord(const QString& text)
{
    static const QStringList words {u"TOTAL"_qs, u"TOTALS"_qs, u"SUMME"_qs, u"TOTAAL"_qs, u"TOTALE"_qs,
        u"SUMA"_qs, u"TOTALES"_qs};
    const QString first = text.section(u' ', 0, 0, QString::SectionSkipEmpty).toUpper();
    return words.contains(first);
}

std::optional<TMoneyCell> moneyCell(const QString& text, float ocrConfidence)
{
    if (text.isEmpty())
        return std::nullopt;
    TTextElement probe(text);
    if (!probe.isAmount())
        return std::nullopt;
    return TMoneyCell {text, probe.AmountValue(), ocrConfidence};
}

class TTableReader {
public:
    TTableReader(bool untitled, const TDatePeriod& period) : m_untitled(untitled), m_period(period) {}
    std::vector<TReadTable> read(const std::vector<std::unique_ptr<TPage>>& pages);

private:
    void startTable(std::vector<TColumnBand> columns, std::vector<TColumnBand> titles, int section);
    void takeLine(const TLineCells& cells);
    void closeTable();
    void placeBlocks();

    std::vector<TReadTable> m_tables;
    std::vector<TColumnBand> m_columns;
    std::vector<TColumnBand> m_titles;
    // Tables are found without titles, from their rows (untitledtables.h).
    bool m_untitled = false;
    TDatePeriod m_period;
    int m_untitledEnd = -1;
    bool m_open = false;
    TReadTable m_table;
    // Description lines not yet given to a row.
    QString m_pending;
    // The open table's lines in printed order, for where its blocks stand.
    std::vector<TBlockLine> m_blockLines;
    bool m_rowsOnPage = false;
    TDateTime m_lastDate = 0;
};

void TTableReader::closeTable()
{
    if (m_open && !m_pending.isEmpty() && !m_table.rows.empty())
        appendText(m_table.rows.back().description, m_pending);
    m_pending.clear();
    if (m_open && !m_table.rows.empty())
        placeBlocks();
    m_blockLines.clear();
    if (m_open && !m_table.rows.empty()) {
        DateRowsByChosenColumn(m_table, m_period);
        TakeFullerAmountColumn(m_table);
        m_tables.push_back(std::move(m_table));
    }
    m_table = TReadTable();
    m_open = false;
}

// Blocks above or around their amount lines take their lines again, as
// the table's own lines place them.
void TTableReader::placeBlocks()
{
    const TBlockLayout layout = LearnBlockLayout(m_blockLines);
    if (layout.placement == TBlockPlacement::Below)
        return;
    std::vector<QString> descriptions =
        DescriptionsOfBlocks(m_blockLines, layout, static_cast<int>(m_table.rows.size()));
    for (const TBlockLine& line : m_blockLines) {
        if (line.row >= 0)
            m_table.rows[static_cast<std::size_t>(line.row)].description =
                std::move(descriptions[static_cast<std::size_t>(line.row)]);
    }
    m_table.blocks = layout.placement;
}

void TTableReader::startTable(std::vector<TColumnBand> columns, std::vector<TColumnBand> titles, int section)
{
    closeTable();
    m_columns = std::move(columns);
    m_titles = std::move(titles);
    m_open = section != kSectionBalances;
    m_table.section = section;
    m_lastDate = 0;
    for (const TColumnBand& column : m_columns) {
        if (IsDateColumn(column) && m_table.dateMeanings.size() < kReadDateColumns)
            m_table.dateMeanings.push_back(MeaningOfDateColumn(column));
        m_table.hasDebit = m_table.hasDebit || column.role == TTitleRole::Debit;
        m_table.hasCredit = m_table.hasCredit || column.role == TTitleRole::Credit;
        m_table.hasAmount = m_table.hasAmount || column.role == TTitleRole::Amount;
        m_table.hasBalance = m_table.hasBalance || column.role == TTitleRole::Balance;
    }
}

void TTableReader::takeLine(const TLineCells& cells)
{
    TReadRow row;
    row.debit = moneyCell(cells.money[0], cells.moneyConfidence[0]);
    row.credit = moneyCell(cells.money[1], cells.moneyConfidence[1]);
    row.amount = moneyCell(cells.money[2], cells.moneyConfidence[2]);
    row.balance = moneyCell(cells.money[3], cells.moneyConfidence[3]);
    row.otherAmount = moneyCell(cells.money[4], cells.moneyConfidence[4]);
    const bool money = row.debit || row.credit || row.amount || row.otherAmount;
    if (!money && !row.balance) {
        // A description line: a date printed alone on it (a value date
        // under the booking date) dates nothing.
        if (m_rowsOnPage || m_table.rows.empty()) {
            appendText(m_pending, cells.description);
            if (!cells.description.isEmpty())
                m_blockLines.push_back({-1, cells.description});
        }
        return;
    }
    row.balanceKind = ClassifyBalanceLine(cells.description);
    for (int c = 0; c < kReadDateColumns; ++c) {
        row.printedDates[c] = cells.dates[c];
        row.printedDateOcrConfidence[c] = cells.dateConfidence[c];
        if (!row.dated && cells.dates[c] > 0) {
            // The first date printed, until the table's date column is chosen.
            row.dated = true;
            row.date = cells.dates[c];
            row.dateOcrConfidence = cells.dateConfidence[c];
        }
    }
    if (row.balanceKind == TBalanceLineKind::None && !row.dated
        && startsWithTotalsWord(cells.description)) {
        row.balanceKind = m_table.section == kSectionMoneyIn ? TBalanceLineKind::TotalIn
            : m_table.section == kSectionMoneyOut           ? TBalanceLineKind::TotalOut
                                                            : TBalanceLineKind::Totals;
    }
    if (!money && row.balanceKind == TBalanceLineKind::None) {
        // A balance alone on a line that names no balance: the day's
        // balance printed under its last row.
        if (!m_table.rows.empty() && !m_table.rows.back().balance)
            m_table.rows.back().balance = row.balance;
        return;
    }
    if (row.date == 0)
        row.date = m_lastDate;
    else
        m_lastDate = row.date;

    if (cells.description.isEmpty() || (!row.dated && !m_pending.isEmpty() && row.balanceKind == TBalanceLineKind::None
            && m_table.rows.empty())) {
        row.description = m_pending;
        appendText(row.description, cells.description);
    } else {
        if (!m_pending.isEmpty() && !m_table.rows.empty())
            appendText(m_table.rows.back().description, m_pending);
        row.description = cells.description;
    }
    m_pending.clear();
    m_rowsOnPage = true;
    // A balance line ('Balance brought forward' over the first block) is
    // one line of its own, in no block.
    if (row.balanceKind == TBalanceLineKind::None)
        m_blockLines.push_back({static_cast<int>(m_table.rows.size()), cells.description});
    m_table.rows.push_back(std::move(row));
}

std::vector<TReadTable> TTableReader::read(const std::vector<std::unique_ptr<TPage>>& pages)
{
    for (const std::unique_ptr<TPage>& page : pages) {
        if (!page)
            continue;
        const std::vector<TPageLine> lines = PageLines(*page);
        // The running head of a continuation page is no description.
        if (!m_pending.isEmpty() && !m_table.rows.empty())
            appendText(m_table.rows.back().description, m_pending);
        m_pending.clear();
        m_rowsOnPage = false;
        std::vector<TUntitledTable> untitled;
        if (m_untitled) {
            closeTable();
            untitled = FindUntitledTables(lines);
        }
        auto nextUntitled = untitled.begin();
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            if (m_untitled) {
                if (nextUntitled != untitled.end() && nextUntitled->firstLine == i) {
                    m_untitledEnd = nextUntitled->lastLine;
                    startTable(nextUntitled->columns, nextUntitled->columns, kSectionUnknown);
                    m_rowsOnPage = true;
                    ++nextUntitled;
                } else if (m_open && i > m_untitledEnd) {
                    closeTable();
                }
            } else if (std::optional<TTitleRow> titles = TitleRowAt(lines, i)) {
                const int section = SectionOfHeading(lines, *titles);
                std::vector<TColumnBand> columns =
                    NameBands(titles->columns, FindColumnBands(EvidenceLinesBelow(lines, *titles)));
                startTable(std::move(columns), std::move(titles->columns), section);
                m_rowsOnPage = true;
                i = titles->lastLine;
                continue;
            }
            if (!m_open)
                continue;
            const TLineCells cells = cellsOf(lines[static_cast<std::size_t>(i)], m_columns, m_titles);
            if (cells.crossing) {
                closeTable();
                continue;
            }
            takeLine(cells);
        }
    }
    closeTable();
    if (m_untitled) {
        for (TReadTable& table : m_tables)
            SignAmountsByRunningBalance(table);
    }
    return std::move(m_tables);
}

}  // namespace

std::vector<TReadTable> ReadTables(const std::vector<std::unique_ptr<TPage>>& pages, const TDatePeriod& period)
{
    std::vector<TReadTable> tables = TTableReader(false, period).read(pages);
    // Without a title row anywhere, tables are found from their rows alone.
    if (tables.empty())
        tables = TTableReader(true, period).read(pages);
    return tables;
}
