#include "parser/untitledtables.h"

#include "parser/columnbands.h"
#include "parser/rundates.h"
#include "pdftext/textelement.h"
#include "textvalues/amountmarks.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// A table holds at least this many dated rows.
constexpr int kMinRows = 3;
// Lines of a description between two rows.
constexpr int kMaxLinesBetweenRows = 4;
// Lines before the first row or after the last one stand this close to it
// (in line heights) to belong to the table: an opening balance, the last
// description, a closing balance.
constexpr double kNearLines = 2.5;
constexpr int kMaxLinesAfterRows = 4;
// Two printed amounts are equal to the cent.
constexpr double kCent = 0.005;
// The balance band chains on most of its steps, and on at least two.
constexpr double kMinChainShare = 0.75;
constexpr int kMinChainSteps = 2;
// A band of money that the chain never uses, printed on this share of the
// rows: every row prints several amounts, as a loan schedule does.
constexpr double kScheduleShare = 0.8;
// A band moving the balance one way on this share of its steps is a debit
// or a credit column.
constexpr double kOneWayShare = 0.9;
// A step of the chain covers at most this many rows (those of one day).
constexpr std::size_t kMaxRowsPerStep = 10;
// A Cr/Dr mark printed apart from its figure is this short.
constexpr int kMaxMarkLength = 3;

bool beginsWithDate(const TPageLine& line)
{
    return DateOfRun(*line.runs.front()) > 0 && IsDatedAmountLine(line);
}

// One figure of a row: its value with the Cr/Dr mark read as the
// direction, whether a mark was printed, whether it prints cents.
struct TFigure {
    double value = 0;
    bool marked = false;
    bool cents = false;
};

TFigure figureOf(const TPageLine& line, std::size_t index)
{
    const TTextElement& run = *line.runs[index];
    QString text = run.Value().trimmed();
    if (index + 1 < line.runs.size()) {
        const QString next = line.runs[index + 1]->Value().trimmed();
        if (next.size() <= kMaxMarkLength && AmountMarkOf(u"1 "_qs + next) != TAmountMark::None)
            text += u' ' + next;
    }
    static const QRegularExpression cents(QStringLiteral("\\d[.,]\\d\\d(?!\\d)"));
    TFigure figure;
    figure.value = run.AmountValue();
    const std::optional<double> marked = BankMarkedValue(text, figure.value);
    figure.marked = marked.has_value();
    figure.value = marked.value_or(figure.value);
    figure.cents = cents.match(text).hasMatch();
    return figure;
}

// The figures of each row, one slot per band of figures.
using TRowFigures = std::vector<std::optional<TFigure>>;

std::vector<TRowFigures> figuresByBand(const std::vector<const TPageLine*>& rows,
    const std::vector<TAlignedBand>& bands)
{
    std::vector<TRowFigures> table;
    for (const TPageLine* line : rows) {
        TRowFigures figures(bands.size());
        for (std::size_t r = 0; r < line->runs.size(); ++r) {
            const TTextElement& run = *line->runs[r];
            if (DateOfRun(run) > 0 || !run.isAmount())
                continue;
            for (std::size_t b = 0; b < bands.size(); ++b) {
                if (run.Left <= bands[b].right && bands[b].left <= run.Right() && !figures[b])
                    figures[b] = figureOf(*line, r);
            }
        }
        table.push_back(std::move(figures));
    }
    return table;
}

// How a candidate balance band chains in one direction of reading: the
// steps checked, those an amount of the row explains, and for each band
// the steps it explained moving the balance up and down.
struct TChain {
    int steps = 0;
    int explained = 0;
    std::vector<int> up;
    std::vector<int> down;
    double share() const { return steps == 0 ? 0 : static_cast<double>(explained) / steps; }
};

// The one choice of signs for the unsigned amounts that, with the signed
// ones, moves the balance by the given change; none when no choice or
// more than one does (two equal amounts printed either way round).
std::optional<std::vector<int>> signsMoving(const std::vector<double>& unsigned_, double fixed, double change)
{
    if (unsigned_.size() > kMaxRowsPerStep)
        return std::nullopt;
    std::optional<std::vector<int>> found;
    const std::uint32_t choices = 1U << unsigned_.size();
    for (std::uint32_t mask = 0; mask < choices; ++mask) {
        double sum = fixed;
        for (std::size_t k = 0; k < unsigned_.size(); ++k)
            sum += (mask & (1U << k)) != 0 ? unsigned_[k] : -unsigned_[k];
        if (std::fabs(sum - change) >= kCent)
            continue;
        if (found)
            return std::nullopt;
        std::vector<int> signs(unsigned_.size());
        for (std::size_t k = 0; k < unsigned_.size(); ++k)
            signs[k] = (mask & (1U << k)) != 0 ? 1 : -1;
        found = std::move(signs);
    }
    return found;
}

// The rows in the order they happened.
std::vector<std::size_t> timeOrder(std::size_t count, bool newestFirst)
{
    std::vector<std::size_t> order(count);
    for (std::size_t k = 0; k < count; ++k)
        order[k] = newestFirst ? count - 1 - k : k;
    return order;
}

// The band whose amount explains a step of one row that prints several
// figures beside its balance (a cheque number, a second currency): the
// one figure equal to the change.
std::optional<std::size_t> bandExplaining(const TRowFigures& row, std::size_t balance, double change)
{
    std::optional<std::size_t> found;
    for (std::size_t b = 0; b < row.size(); ++b) {
        if (b == balance || !row[b] || std::fabs(std::fabs(change) - std::fabs(row[b]->value)) >= kCent)
            continue;
        if (found)
            return std::nullopt;
        found = b;
    }
    return found;
}

// A step runs from one printed balance to the next: the rows after the
// first up to the one that prints the next (a statement may print the
// balance once a day).
TChain chainOf(const std::vector<TRowFigures>& rows, std::size_t balance, bool newestFirst)
{
    TChain chain;
    chain.up.assign(rows.front().size(), 0);
    chain.down.assign(rows.front().size(), 0);
    std::optional<double> previous;
    std::vector<std::size_t> stepRows;
    for (const std::size_t r : timeOrder(rows.size(), newestFirst)) {
        const TRowFigures& row = rows[r];
        stepRows.push_back(r);
        if (!row[balance])
            continue;
        std::vector<std::size_t> moneyRows;
        std::vector<std::size_t> bands;
        std::vector<double> values;
        bool oneEach = true;
        for (const std::size_t s : stepRows) {
            int amounts = 0;
            for (std::size_t b = 0; b < rows[s].size(); ++b) {
                if (b == balance || !rows[s][b])
                    continue;
                if (++amounts == 1) {
                    bands.push_back(b);
                    values.push_back(std::fabs(rows[s][b]->value));
                }
            }
            oneEach = oneEach && amounts <= 1;
        }
        if (previous && !values.empty()) {
            const double change = row[balance]->value - *previous;
            ++chain.steps;
            if (stepRows.size() == 1 && !oneEach) {
                if (const std::optional<std::size_t> band = bandExplaining(row, balance, change)) {
                    ++chain.explained;
                    ++(change >= 0 ? chain.up : chain.down)[*band];
                }
            } else if (oneEach) {
                if (const std::optional<std::vector<int>> signs = signsMoving(values, 0, change)) {
                    ++chain.explained;
                    for (std::size_t k = 0; k < bands.size(); ++k)
                        ++((*signs)[k] > 0 ? chain.up : chain.down)[bands[k]];
                }
            }
        }
        previous = row[balance]->value;
        stepRows.clear();
    }
    return chain;
}

int rowsWith(const std::vector<TRowFigures>& rows, std::size_t band)
{
    return static_cast<int>(std::count_if(rows.cbegin(), rows.cend(), [&](const TRowFigures& f) { return f[band].has_value(); }));
}

bool everyValueMarked(const std::vector<TRowFigures>& rows, std::size_t band)
{
    return std::all_of(rows.cbegin(), rows.cend(), [&](const TRowFigures& f) { return !f[band] || f[band]->marked; });
}

// The roles of the bands of figures, or none when the values show no
// statement: no band chains, or every row prints other money too.
std::optional<std::vector<TTitleRole>> rolesOfFigures(const std::vector<TRowFigures>& rows)
{
    const std::size_t count = rows.front().size();
    const int half = static_cast<int>(rows.size() + 1) / 2;
    std::optional<std::size_t> balance;
    TChain best;
    for (std::size_t b = 0; b < count; ++b) {
        if (rowsWith(rows, b) < half)
            continue;
        for (const bool newestFirst : {false, true}) {
            const TChain chain = chainOf(rows, b, newestFirst);
            if (chain.steps < kMinChainSteps || chain.share() < kMinChainShare)
                continue;
            // The rightmost of equally good bands: the balance closes a row.
            if (!balance || chain.share() >= best.share()) {
                balance = b;
                best = chain;
            }
        }
    }
    bool byMarks = false;
    if (!balance) {
        for (std::size_t b = count; b-- > 0 && !balance;) {
            if (rowsWith(rows, b) >= half && everyValueMarked(rows, b))
                balance = b;
        }
        byMarks = balance.has_value();
    }
    if (!balance)
        return std::nullopt;

    std::vector<TTitleRole> roles(count, TTitleRole::None);
    roles[*balance] = TTitleRole::Balance;
    for (std::size_t b = 0; b < count; ++b) {
        if (b == *balance)
            continue;
        if (byMarks) {
            roles[b] = TTitleRole::Amount;
            continue;
        }
        const int up = best.up[b];
        const int down = best.down[b];
        if (up + down == 0) {
            // Money the chain never uses, on nearly every row: a schedule.
            const int withCents = static_cast<int>(std::count_if(rows.cbegin(), rows.cend(),
                [&](const TRowFigures& f) { return f[b] && f[b]->cents; }));
            if (withCents >= kScheduleShare * static_cast<double>(rows.size()))
                return std::nullopt;
            continue;
        }
        const double upShare = static_cast<double>(up) / (up + down);
        roles[b] = upShare >= kOneWayShare ? TTitleRole::Credit
            : upShare <= 1 - kOneWayShare  ? TTitleRole::Debit
                                           : TTitleRole::Amount;
    }
    // Debit and credit columns come as a pair; one column of amounts that
    // all move the balance one way is still one signed column.
    const bool pair = std::count(roles.cbegin(), roles.cend(), TTitleRole::Debit) > 0
        && std::count(roles.cbegin(), roles.cend(), TTitleRole::Credit) > 0;
    if (!pair) {
        for (TTitleRole& role : roles) {
            if (role == TTitleRole::Debit || role == TTitleRole::Credit)
                role = TTitleRole::Amount;
        }
    }
    return roles;
}

std::optional<TUntitledTable> tableOfRows(const std::vector<TPageLine>& lines, const std::vector<int>& rowIndices)
{
    std::vector<const TPageLine*> rows;
    for (const int k : rowIndices)
        rows.push_back(&lines[static_cast<std::size_t>(k)]);
    const std::vector<TAlignedBand> bands = FindColumnBands(rows);
    std::vector<TAlignedBand> figureBands;
    std::vector<TAlignedBand> dateBands;
    for (const TAlignedBand& band : bands)
        (band.kind == TBandKind::Figures ? figureBands : dateBands).push_back(band);
    if (figureBands.empty() || dateBands.empty())
        return std::nullopt;
    const std::optional<std::vector<TTitleRole>> roles = rolesOfFigures(figuresByBand(rows, figureBands));
    if (!roles)
        return std::nullopt;

    TUntitledTable table;
    for (std::size_t d = 0; d < dateBands.size(); ++d) {
        table.columns.push_back({dateBands[d].left, dateBands[d].right,
            d == 0 ? TTitleRole::BookingDate : TTitleRole::ValueDate, QString()});
    }
    // The text between the dates and the figures describes the row.
    table.columns.push_back({dateBands.front().right + 1, figureBands.front().left - 1, TTitleRole::Description, QString()});
    for (std::size_t b = 0; b < figureBands.size(); ++b)
        table.columns.push_back({figureBands[b].left, figureBands[b].right, (*roles)[b], QString()});
    std::stable_sort(table.columns.begin(), table.columns.end(),
        [](const TColumnBand& a, const TColumnBand& b) { return a.left < b.left; });

    // An opening balance line right over the first row, and the lines of
    // the last description and a closing balance right under the last.
    table.firstLine = rowIndices.front();
    if (table.firstLine > 0) {
        const TPageLine& first = lines[static_cast<std::size_t>(table.firstLine)];
        const TPageLine& over = lines[static_cast<std::size_t>(table.firstLine - 1)];
        const bool amount = std::any_of(over.runs.cbegin(), over.runs.cend(),
            [](const TTextElement* run) { return run->isAmount() && DateOfRun(*run) == 0; });
        if (amount && first.top - over.bottom <= kNearLines * std::max(1, first.height))
            --table.firstLine;
    }
    table.lastLine = rowIndices.back();
    for (int k = table.lastLine + 1; k < static_cast<int>(lines.size()) && k - rowIndices.back() <= kMaxLinesAfterRows;
         ++k) {
        const TPageLine& line = lines[static_cast<std::size_t>(k)];
        const TPageLine& above = lines[static_cast<std::size_t>(k - 1)];
        if (line.top - above.bottom > kNearLines * std::max(1, above.height))
            break;
        table.lastLine = k;
    }
    return table;
}

std::optional<double> balanceValue(const TReadRow& row)
{
    if (!row.balance)
        return std::nullopt;
    return BankMarkedValue(row.balance->text, row.balance->value).value_or(row.balance->value);
}

// The direction each row's amount moved the balance, +1 or -1, 0 where
// the balances do not tell; rows taken in the given order of time.
std::vector<int> directions(const std::vector<TReadRow*>& rows, const std::vector<std::size_t>& order, int& decided)
{
    std::vector<int> moved(rows.size(), 0);
    std::optional<double> previous;
    std::vector<std::size_t> unsignedRows;
    double fixed = 0;
    for (const std::size_t r : order) {
        const TReadRow& row = *rows[r];
        if (row.balanceKind == TBalanceLineKind::None) {
            if (row.amount)
                unsignedRows.push_back(r);
            if (row.debit)
                fixed -= std::fabs(row.debit->value);
            if (row.credit)
                fixed += std::fabs(row.credit->value);
        }
        const std::optional<double> balance = balanceValue(row);
        if (!balance)
            continue;
        if (previous && !unsignedRows.empty()) {
            std::vector<double> values;
            for (const std::size_t u : unsignedRows)
                values.push_back(std::fabs(rows[u]->amount->value));
            if (const std::optional<std::vector<int>> signs = signsMoving(values, fixed, *balance - *previous)) {
                for (std::size_t k = 0; k < unsignedRows.size(); ++k)
                    moved[unsignedRows[k]] = (*signs)[k];
                decided += static_cast<int>(unsignedRows.size());
            }
        }
        previous = balance;
        unsignedRows.clear();
        fixed = 0;
    }
    return moved;
}

}  // namespace

std::vector<TUntitledTable> FindUntitledTables(const std::vector<TPageLine>& lines)
{
    std::vector<TUntitledTable> tables;
    std::vector<int> rows;
    const auto flush = [&]() {
        if (static_cast<int>(rows.size()) >= kMinRows) {
            if (std::optional<TUntitledTable> table = tableOfRows(lines, rows))
                tables.push_back(std::move(*table));
        }
        rows.clear();
    };
    for (int k = 0; k < static_cast<int>(lines.size()); ++k) {
        if (!beginsWithDate(lines[static_cast<std::size_t>(k)]))
            continue;
        if (!rows.empty() && k - rows.back() - 1 > kMaxLinesBetweenRows)
            flush();
        rows.push_back(k);
    }
    flush();
    return tables;
}

void SignAmountsByRunningBalance(TReadTable& table)
{
    std::vector<TReadRow*> printed;
    for (TReadRow& row : table.rows)
        printed.push_back(&row);
    int forwardDecided = 0;
    int backwardDecided = 0;
    const std::vector<int> forward = directions(printed, timeOrder(printed.size(), false), forwardDecided);
    const std::vector<int> backward = directions(printed, timeOrder(printed.size(), true), backwardDecided);
    const std::vector<int>& moved = backwardDecided > forwardDecided ? backward : forward;
    for (std::size_t r = 0; r < printed.size(); ++r) {
        TReadRow& row = *printed[r];
        if (moved[r] == 0 || !row.amount)
            continue;
        (moved[r] > 0 ? row.credit : row.debit) = row.amount;
        row.amount.reset();
        (moved[r] > 0 ? table.hasCredit : table.hasDebit) = true;
    }
}
