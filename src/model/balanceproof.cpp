#include "model/balanceproof.h"

#include "model/ocrdoubleslips.h"
#include "model/ocrreadings.h"
#include "model/parsedtransaction.h"

#include <algorithm>
#include <cmath>

namespace {

// No statement prints a balance of ten thousand billion; beyond it a
// value is a misread number, not a balance.
constexpr double kLargestValue = 1e13;
// A stretch between two printed balances is searched for its signs only
// up to this many rows (2^8 choices): day-end balances hold a few rows a
// day, and a long stretch with one printed difference is no evidence for
// any one choice.
constexpr int kMaxRowsSearched = 8;

std::optional<qint64> cents(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > kLargestValue)
        return std::nullopt;
    return std::llround(value * 100);
}

double money(qint64 value)
{
    return static_cast<double>(value) / 100;
}

struct TCheckpoint {
    int pos;  // rows before the balance
    qint64 value;
};

// Every readable printed balance in statement order; a line printed after
// a row comes after that row's own balance.
std::vector<TCheckpoint> checkpoints(const std::vector<TProofRow>& rows, const TStatementBalances& balances)
{
    const int n = static_cast<int>(rows.size());
    std::vector<TBalanceLine> lines = balances.lines;
    for (TBalanceLine& line : lines)
        line.afterRow = std::clamp(line.afterRow, 0, n);
    std::stable_sort(lines.begin(), lines.end(),
        [](const TBalanceLine& a, const TBalanceLine& b) { return a.afterRow < b.afterRow; });

    std::vector<TCheckpoint> result;
    std::size_t next = 0;
    for (int pos = 0; pos <= n; ++pos) {
        if (pos > 0 && rows[static_cast<std::size_t>(pos - 1)].balance) {
            if (const auto value = cents(*rows[static_cast<std::size_t>(pos - 1)].balance))
                result.push_back({pos, *value});
        }
        for (; next < lines.size() && lines[next].afterRow <= pos; ++next) {
            if (const auto value = cents(lines[next].value))
                result.push_back({pos, *value});
        }
    }
    return result;
}

// The one choice of signs for the amounts [from, to) that moves a balance
// by delta; nothing when there is none or more than one.
std::optional<std::vector<qint64>> uniqueSigns(const std::vector<qint64>& amounts, int from, int to, qint64 delta)
{
    const int k = to - from;
    if (k < 1 || k > kMaxRowsSearched)
        return std::nullopt;
    int found = 0;
    unsigned choice = 0;
    for (unsigned mask = 0; mask < (1U << k); ++mask) {
        qint64 sum = 0;
        for (int j = 0; j < k; ++j) {
            const qint64 size = std::llabs(amounts[static_cast<std::size_t>(from + j)]);
            sum += (mask >> j) & 1U ? -size : size;
        }
        if (sum == delta) {
            if (++found > 1)
                return std::nullopt;
            choice = mask;
        }
    }
    if (found == 0)
        return std::nullopt;
    std::vector<qint64> signedAmounts;
    for (int j = 0; j < k; ++j) {
        const qint64 size = std::llabs(amounts[static_cast<std::size_t>(from + j)]);
        signedAmounts.push_back((choice >> j) & 1U ? -size : size);
    }
    return signedAmounts;
}

// The one amount of [from, to) that, read with one OCR slip undone, moves
// a balance by delta: its row and value. Where several fit, the one the
// engine doubted when it alone was doubted. Nothing when no amount fits,
// or several do and the engine's doubts do not single one out.
struct TMend {
    int row;
    qint64 value;
};

// A slip that adds or drops a digit reaches so many values that two
// amounts of a stretch may fit alike ("654.52" as "1,654.52" and "6,254.55"
// as "5,254.55"); the engine's doubt then names the misread one, when it
// doubted exactly one of them.
std::optional<TMend> uniqueMend(const std::vector<qint64>& amounts, const std::vector<bool>& doubtful, int from,
                                int to, qint64 delta)
{
    qint64 sum = 0;
    for (int r = from; r < to; ++r)
        sum += amounts[static_cast<std::size_t>(r)];
    std::vector<TMend> fitting;
    for (int r = from; r < to; ++r) {
        const qint64 amount = amounts[static_cast<std::size_t>(r)];
        const qint64 wanted = delta - (sum - amount);
        if (wanted == amount || wanted == 0)
            continue;
        const std::vector<qint64> readings = OcrAlternativeReadings(amount);
        if (std::find(readings.begin(), readings.end(), wanted) != readings.end())
            fitting.push_back({r, wanted});
    }
    if (fitting.size() == 1)
        return fitting.front();
    std::optional<TMend> doubted;
    for (const TMend& mend : fitting) {
        if (!doubtful[static_cast<std::size_t>(mend.row)])
            continue;
        if (doubted)
            return std::nullopt;
        doubted = mend;
    }
    return doubted;
}

// The amount of a row OCR could not read, when the row is all of the
// stretch [from, to): its own balance and the one printed before it give
// it. In a longer stretch a misread amount or a row OCR never saw would
// land in the amount given, and nothing would show it.
std::optional<TMend> unreadFill(const std::vector<bool>& unread, int from, int to, qint64 delta)
{
    if (to - from != 1 || !unread[static_cast<std::size_t>(from)] || delta == 0)
        return std::nullopt;
    return TMend {from, delta};
}

qint64 stretchSum(const std::vector<qint64>& amounts, int from, int to)
{
    qint64 sum = 0;
    for (int r = from; r < to; ++r)
        sum += amounts[static_cast<std::size_t>(r)];
    return sum;
}

// The amount of a row the engine doubted that alone stands between two
// printed balances, when no single slip explains it but two do ("820312"
// read for "320.12"). Both balances must be confirmed by the rows on
// their other side: then neither was misread, and a row lost beside the
// doubted one would have to land its sum on one of the few values two
// slips of the reading reach.
std::optional<TMend> doubtedTwiceMisread(const std::vector<TCheckpoint>& points, std::size_t i,
                                         const std::vector<qint64>& amounts, const std::vector<bool>& doubtful)
{
    const TCheckpoint& a = points[i - 1];
    const TCheckpoint& b = points[i];
    const qint64 delta = b.value - a.value;
    if (b.pos - a.pos != 1 || !doubtful[static_cast<std::size_t>(a.pos)] || delta == 0)
        return std::nullopt;
    const auto confirmed = [&](const TCheckpoint& from, const TCheckpoint& to) {
        return to.pos > from.pos && stretchSum(amounts, from.pos, to.pos) == to.value - from.value;
    };
    if (i < 2 || i + 1 >= points.size() || !confirmed(points[i - 2], a) || !confirmed(b, points[i + 1]))
        return std::nullopt;
    if (!OcrReadWithinTwoSlips(amounts[static_cast<std::size_t>(a.pos)], delta))
        return std::nullopt;
    return TMend {a.pos, delta};
}

// Leaves out every printed balance that disagrees with the rows on both
// its sides while its neighbours agree over both stretches, and of two
// balances printed at one place (a row's and the closing line's) the one
// that disagrees with the rows: OCR misread that balance, not the amounts.
// Returns how many were left out.
int dropMisreadBalances(std::vector<TCheckpoint>& points, const std::vector<qint64>& amounts)
{
    int dropped = 0;
    auto agrees = [&](std::size_t a, std::size_t b) {
        return stretchSum(amounts, points[a].pos, points[b].pos) == points[b].value - points[a].value;
    };
    for (std::size_t i = 1; i < points.size();) {
        if (points[i].pos != points[i - 1].pos || points[i].value == points[i - 1].value) {
            ++i;
            continue;
        }
        // Which of the two the rows around them confirm.
        const bool earlierHolds = (i >= 2 && agrees(i - 2, i - 1)) || (i + 1 < points.size() && agrees(i - 1, i + 1));
        const bool laterHolds = (i >= 2 && agrees(i - 2, i)) || (i + 1 < points.size() && agrees(i, i + 1));
        if (earlierHolds == laterHolds) {
            ++i;
            continue;
        }
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(earlierHolds ? i : i - 1));
        ++dropped;
    }
    for (std::size_t i = 1; i + 1 < points.size();) {
        const TCheckpoint& a = points[i - 1];
        const TCheckpoint& b = points[i];
        const TCheckpoint& c = points[i + 1];
        const bool before = stretchSum(amounts, a.pos, b.pos) == b.value - a.value;
        const bool after = stretchSum(amounts, b.pos, c.pos) == c.value - b.value;
        const bool across = stretchSum(amounts, a.pos, c.pos) == c.value - a.value;
        if (!before && !after && across) {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
            ++dropped;
            continue;
        }
        ++i;
    }
    return dropped;
}

// A long statement's OCR can misread one place of its running balances
// alike for several rows ("7,924,918.59" for "7,524,918.59", then
// "7,917,104.51" for "7,517,104.51"...). Inside such a run the balances
// agree with their rows, so no single one stands out; the run shows as a
// jump in and a jump back. It is left out when the first balance after it
// agrees with the one before it across the whole run, and each balance in
// it is the value the rows give with one OCR slip. A row lost from the
// statement moves every later balance and never jumps back.
int dropMisreadRuns(std::vector<TCheckpoint>& points, const std::vector<qint64>& amounts)
{
    int dropped = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        qint64 expected = points[i - 1].value;
        int pos = points[i - 1].pos;
        std::size_t end = i;
        for (; end < points.size(); ++end) {
            expected += stretchSum(amounts, pos, points[end].pos);
            pos = points[end].pos;
            if (points[end].value == expected)
                break;
            const std::vector<qint64> readings = OcrAlternativeReadings(expected);
            if (std::find(readings.begin(), readings.end(), points[end].value) == readings.end()) {
                end = points.size();
                break;
            }
        }
        if (end == i || end == points.size())
            continue;
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(i), points.begin() + static_cast<std::ptrdiff_t>(end));
        dropped += static_cast<int>(end - i);
    }
    return dropped;
}

struct TTotals {
    qint64 in = 0;
    qint64 out = 0;
};

TTotals totalsOf(const std::vector<qint64>& amounts)
{
    TTotals totals;
    for (const qint64 a : amounts)
        (a > 0 ? totals.in : totals.out) += std::llabs(a);
    return totals;
}

// The first printed total the sums disagree with: printed minus summed.
std::optional<qint64> totalsDifference(const TTotals& sums, const TStatementBalances& balances)
{
    if (balances.totalOut) {
        const auto printed = cents(std::fabs(*balances.totalOut));
        if (printed && *printed != sums.out)
            return *printed - sums.out;
    }
    if (balances.totalIn) {
        const auto printed = cents(std::fabs(*balances.totalIn));
        if (printed && *printed != sums.in)
            return *printed - sums.in;
    }
    return std::nullopt;
}

// The balances of a bank account are seldom below zero for a whole
// statement, and what is owed on a card seldom above.
bool plausible(const TBalanceProof& proof, bool card)
{
    return card ? proof.first <= 0 && proof.last <= 0 : proof.first >= 0 && proof.last >= 0;
}

TBalanceProof proveChain(const std::vector<TProofRow>& rows, const TStatementBalances& balances,
                         const TProofOptions& options);

}  // namespace

TBalanceProof ProveRows(const std::vector<TProofRow>& rows, const TStatementBalances& balances,
                        const TProofOptions& options)
{
    TBalanceProof proof = proveChain(rows, balances, options);
    if (proof.verdict == TProofVerdict::Proven || proof.verdict == TProofVerdict::NoBalances)
        return proof;

    // A balance mark misread ("Cr" taken for a minus) turns every balance
    // round: the chain read with the other sign is the other candidate.
    std::vector<TProofRow> negatedRows = rows;
    for (TProofRow& row : negatedRows) {
        if (row.balance)
            row.balance = -*row.balance;
    }
    TStatementBalances negated = balances;
    for (TBalanceLine& line : negated.lines)
        line.value = -line.value;
    TBalanceProof other = proveChain(negatedRows, negated, options);
    other.balancesNegated = true;

    const bool otherHolds = other.verdict == TProofVerdict::Proven || other.verdict == TProofVerdict::Repaired;
    if (!otherHolds)
        return proof;
    const bool card = balances.card;
    if (proof.verdict != TProofVerdict::Repaired)
        return plausible(other, card) ? other : proof;
    // Both readings hold: the balances that look like an account's win;
    // when that does not decide, the reading that changes no sign.
    if (plausible(other, card) != plausible(proof, card))
        return plausible(other, card) ? other : proof;
    return other.verdict == TProofVerdict::Proven ? other : proof;
}

namespace {

TBalanceProof proveChain(const std::vector<TProofRow>& rows, const TStatementBalances& balances,
                         const TProofOptions& options)
{
    const int n = static_cast<int>(rows.size());
    TBalanceProof proof;
    proof.rows.assign(rows.size(), TRowCheck::NoBalanceBefore);

    std::vector<qint64> amounts;
    amounts.reserve(rows.size());
    for (const TProofRow& row : rows)
        amounts.push_back(cents(row.amount).value_or(0));
    std::vector<qint64> repaired = amounts;
    std::vector<bool> doubtful;
    std::vector<bool> unread;
    doubtful.reserve(rows.size());
    unread.reserve(rows.size());
    for (const TProofRow& row : rows) {
        doubtful.push_back(row.amountDoubtful);
        unread.push_back(row.amountUnread && amounts[unread.size()] == 0);
    }

    std::vector<TCheckpoint> points = checkpoints(rows, balances);
    if (options.readByOcr)
        proof.misreadBalances = dropMisreadBalances(points, amounts) + dropMisreadRuns(points, amounts);
    bool checked = false;
    bool failed = false;
    bool repairable = true;
    std::vector<bool> disagrees(rows.size(), false);
    // The first stretch that no repair makes agree: what a statement that
    // does not add up reports when its other stretches were repaired.
    std::optional<TCheckpoint> unrepairedFrom;
    qint64 unrepairedDifference = 0;
    std::vector<bool> repairedAlone(rows.size(), false);
    const auto markDisagreeing = [&](int from, int to) {
        for (int r = from; r < to; ++r)
            disagrees[static_cast<std::size_t>(r)] = true;
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const TCheckpoint& a = points[i - 1];
        const TCheckpoint& b = points[i];
        checked = checked || b.pos > a.pos;
        qint64 sum = 0;
        for (int r = a.pos; r < b.pos; ++r)
            sum += amounts[static_cast<std::size_t>(r)];
        const qint64 delta = b.value - a.value;
        if (sum == delta)
            continue;
        if (!failed) {
            failed = true;
            proof.difference = money(delta - sum);
            proof.afterRow = a.pos;
        }
        if (const auto fill = options.readByOcr ? unreadFill(unread, a.pos, b.pos, delta) : std::nullopt) {
            repaired[static_cast<std::size_t>(fill->row)] = fill->value;
            std::fill(repairedAlone.begin() + a.pos, repairedAlone.begin() + b.pos, true);
            continue;
        }
        const auto signs = uniqueSigns(amounts, a.pos, b.pos, delta);
        if (!signs) {
            auto mend = options.readByOcr ? uniqueMend(amounts, doubtful, a.pos, b.pos, delta) : std::nullopt;
            if (!mend && options.readByOcr)
                mend = doubtedTwiceMisread(points, i, amounts, doubtful);
            if (mend) {
                repaired[static_cast<std::size_t>(mend->row)] = mend->value;
                std::fill(repairedAlone.begin() + a.pos, repairedAlone.begin() + b.pos, true);
                continue;
            }
            repairable = false;
            markDisagreeing(a.pos, b.pos);
            if (!unrepairedFrom) {
                unrepairedFrom = a;
                unrepairedDifference = delta - sum;
            }
            continue;
        }
        std::copy(signs->begin(), signs->end(), repaired.begin() + a.pos);
        std::fill(repairedAlone.begin() + a.pos, repairedAlone.begin() + b.pos, true);
    }

    if (!points.empty()) {
        for (int r = 0; r < n; ++r) {
            if (r < points.front().pos)
                proof.rows[static_cast<std::size_t>(r)] = TRowCheck::NoBalanceBefore;
            else if (r >= points.back().pos)
                proof.rows[static_cast<std::size_t>(r)] = TRowCheck::NoBalanceAfter;
            else
                proof.rows[static_cast<std::size_t>(r)] = TRowCheck::Confirmed;
        }
        proof.first = money(points.front().value);
        proof.last = money(points.back().value);
    }

    const bool totalsPrinted = balances.totalOut || balances.totalIn;
    const bool repairs = failed && repairable;
    const std::vector<qint64>& result = repairs ? repaired : amounts;
    const TTotals sums = totalsOf(result);
    proof.moneyIn = money(sums.in);
    proof.moneyOut = money(sums.out);
    const std::optional<qint64> totalsOff = totalsDifference(sums, balances);

    if (!checked && !totalsPrinted) {
        proof.verdict = TProofVerdict::NoBalances;
        return proof;
    }
    if (!failed && !totalsOff) {
        proof.verdict = proof.misreadBalances > 0 ? TProofVerdict::Repaired : TProofVerdict::Proven;
        return proof;
    }
    const auto noteRepairs = [&] {
        for (int r = 0; r < n; ++r) {
            const qint64 now = repaired[static_cast<std::size_t>(r)];
            const qint64 read = amounts[static_cast<std::size_t>(r)];
            if (now == -read && now != read) {
                proof.flipped.push_back(r);
            } else if (now != read) {
                proof.mended.push_back(r);
                proof.mendedAmounts.push_back(money(now));
            }
        }
    };
    if (repairs && !totalsOff) {
        proof.verdict = TProofVerdict::Repaired;
        noteRepairs();
        return proof;
    }

    proof.verdict = TProofVerdict::DoesNotAddUp;
    // OCR loses a minus or a decimal mark here and there while other slips
    // (a row it never saw) break the chain elsewhere: a stretch that its
    // own two balances repair keeps that repair, and the verdict still
    // says the statement does not add up, naming the first stretch that
    // stays wrong. A printed statement is never mended piecemeal.
    const bool keepsLocalRepairs = options.readByOcr && failed;
    if (keepsLocalRepairs) {
        noteRepairs();
        if (unrepairedFrom) {
            proof.difference = money(unrepairedDifference);
            proof.afterRow = unrepairedFrom->pos;
        }
    }
    if (!failed || (keepsLocalRepairs && !unrepairedFrom)) {
        proof.difference = totalsOff ? money(*totalsOff) : 0;
        proof.afterRow = -1;
    }
    const TTotals kept = totalsOf(keepsLocalRepairs ? repaired : amounts);
    proof.moneyIn = money(kept.in);
    proof.moneyOut = money(kept.out);
    for (int r = 0; r < n; ++r) {
        if (disagrees[static_cast<std::size_t>(r)] || (repairedAlone[static_cast<std::size_t>(r)] && !keepsLocalRepairs))
            proof.rows[static_cast<std::size_t>(r)] = TRowCheck::Disagrees;
    }
    return proof;
}

}  // namespace

TBalanceProof ProveStatement(const QList<TParsedTransaction*>& transactions, const TStatementBalances& balances,
                             const TProofOptions& options)
{
    std::vector<TProofRow> rows;
    rows.reserve(static_cast<std::size_t>(transactions.size()));
    for (const TParsedTransaction* t : transactions) {
        TProofRow row {t->Amount(), std::nullopt, t->OcrConfidence().AmountDoubtful(),
                       t->OcrConfidence().AmountUnread()};
        if (t->BalancePrinted())
            row.balance = t->Balance();
        rows.push_back(row);
    }
    TBalanceProof proof = ProveRows(rows, balances, options);
    // Repairs of a statement that does not add up are those of OCR'd
    // stretches their balances confirmed (see proveChain).
    if (proof.verdict == TProofVerdict::Repaired || proof.verdict == TProofVerdict::DoesNotAddUp) {
        for (const int r : proof.flipped) {
            TParsedTransaction* t = transactions[r];
            t->SetAmount(-t->Amount());
        }
        for (std::size_t i = 0; i < proof.mended.size(); ++i)
            transactions[proof.mended[i]]->SetAmount(proof.mendedAmounts[i]);
    }
    return proof;
}
