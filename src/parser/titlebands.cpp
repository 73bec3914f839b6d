#include "parser/titlebands.h"

#include "parser/rundates.h"
#include "parser/titlewords.h"
#include "pdftext/textelement.h"

#include <QStringList>

#include <algorithm>

namespace {

// A title is short; a longer text is a sentence of the page.
constexpr int kMaxTitleLength = 40;
// Lines stacked over a title row stand closer than this many line heights.
constexpr double kStackedLineGap = 2.2;
// How many lines below a title row must show a dated line with an amount.
constexpr int kRowsLookedAt = 8;
// Up to two title lines stand over the row's main line.
constexpr int kMaxLinesAbove = 2;
// A section heading stands within this many of its own line heights over
// the titles.
constexpr int kHeadingGap = 3;

bool overlaps(int leftA, int rightA, int leftB, int rightB)
{
    return leftA <= rightB && leftB <= rightA;
}

// The titles of one line: runs joined where one of two neighbours names
// nothing alone.
std::vector<TColumnBand> titlesOfLine(const TPageLine& line)
{
    std::vector<TColumnBand> titles;
    for (const TTextElement* run : line.runs) {
        const QString text = run->Value().trimmed();
        if (!titles.empty()) {
            TColumnBand& last = titles.back();
            const int gap = run->Left - last.right;
            const TTitleRole alone = TitleRoleOfWords(text);
            if (gap < 2 * run->Height && (alone == TTitleRole::None || last.role == TTitleRole::None)) {
                last.title += u' ' + text;
                last.right = std::max(last.right, run->Right());
                last.role = TitleRoleOfWords(last.title);
                continue;
            }
        }
        titles.push_back({run->Left, run->Right(), TitleRoleOfWords(text), text});
    }
    return titles;
}

bool holdsOnlyText(const TPageLine& line)
{
    return std::all_of(line.runs.cbegin(), line.runs.cend(), [](const TTextElement* run) {
        return !run->isAmount() && DateOfRun(*run) == 0 && run->Value().size() <= kMaxTitleLength;
    });
}

// A line over the titles whose runs each stand over a title: its words
// begin those titles.
bool stackOver(const TPageLine& above, std::vector<TColumnBand>& titles)
{
    if (!holdsOnlyText(above))
        return false;
    std::vector<QString> prefixes(titles.size());
    for (const TTextElement* run : above.runs) {
        bool placed = false;
        for (std::size_t k = 0; k < titles.size() && !placed; ++k) {
            if (overlaps(run->Left, run->Right(), titles[k].left, titles[k].right)) {
                prefixes[k] += (prefixes[k].isEmpty() ? QString() : QStringLiteral(" ")) + run->Value().trimmed();
                placed = true;
            }
        }
        if (!placed)
            return false;
    }
    for (std::size_t k = 0; k < titles.size(); ++k) {
        if (prefixes[k].isEmpty())
            continue;
        titles[k].title = prefixes[k] + u' ' + titles[k].title;
        const TTitleRole joined = TitleRoleOfWords(titles[k].title);
        if (joined != TTitleRole::None)
            titles[k].role = joined;
    }
    return true;
}

bool holdsRoles(const std::vector<TColumnBand>& titles)
{
    bool date = false;
    bool money = false;
    for (const TColumnBand& title : titles) {
        date = date || title.role == TTitleRole::BookingDate || title.role == TTitleRole::ValueDate;
        money = money || IsMoneyRole(title.role);
    }
    return date && money;
}

// Words of a section heading that say which way its table's money goes.
int directionOfWords(const QStringList& words)
{
    static const QStringList in {u"DEPOSIT"_qs, u"CREDIT"_qs, u"ADDITION"_qs, u"RECEIPT"_qs, u"LODGEMENT"_qs};
    static const QStringList out {u"WITHDRAWAL"_qs, u"CHEQUE"_qs, u"DEBIT"_qs, u"FEE"_qs, u"CHARGE"_qs,
        u"PURCHASE"_qs};
    static const QStringList balance {u"BALANCE"_qs, u"SALDO"_qs, u"SOLDE"_qs, u"KONTOSTAND"_qs};
    bool moneyIn = false;
    bool moneyOut = false;
    bool balances = false;
    for (const QString& word : words) {
        moneyIn = moneyIn || in.contains(word);
        moneyOut = moneyOut || out.contains(word);
        balances = balances || balance.contains(word);
    }
    if (moneyIn != moneyOut)
        return moneyIn ? kSectionMoneyIn : kSectionMoneyOut;
    return balances && !moneyIn ? kSectionBalances : kSectionUnknown;
}

// A column title naming an average ('Average balance for the month') heads
// a box of figures about the account, not a list of its transactions.
bool titlesNameAnAverage(const std::vector<TColumnBand>& titles)
{
    // Not 'moyen' nor 'medio': French and Spanish name a means of payment so.
    static const QStringList stems {u"AVERAGE"_qs, u"DURCHSCHNITT"_qs, u"GEMIDDELD"_qs, u"SREDNI"_qs,
        u"PROMEDIO"_qs};
    for (const TColumnBand& title : titles) {
        for (const QString& word : FoldedTitleWords(title.title)) {
            if (std::any_of(stems.cbegin(), stems.cend(), [&](const QString& stem) { return word.startsWith(stem); }))
                return true;
        }
    }
    return false;
}

}  // namespace

int SectionOfHeading(const std::vector<TPageLine>& lines, const TTitleRow& row)
{
    if (titlesNameAnAverage(row.columns))
        return kSectionBalances;
    const int above = row.firstLine - 1;
    if (above < 0)
        return kSectionUnknown;
    const TPageLine& heading = lines[static_cast<std::size_t>(above)];
    const TPageLine& titles = lines[static_cast<std::size_t>(row.firstLine)];
    if (titles.top - heading.bottom > kHeadingGap * std::max(1, heading.height) || !holdsOnlyText(heading))
        return kSectionUnknown;
    QString text;
    for (const TTextElement* run : heading.runs)
        text += run->Value() + u' ';
    return directionOfWords(FoldedTitleWords(text));
}

bool IsDatedAmountLine(const TPageLine& line)
{
    bool date = false;
    bool amount = false;
    for (const TTextElement* run : line.runs) {
        const bool dated = DateOfRun(*run) > 0;
        date = date || dated;
        amount = amount || (run->isAmount() && !dated);
    }
    return date && amount;
}

std::optional<TTitleRow> TitleRowAt(const std::vector<TPageLine>& lines, int index)
{
    const TPageLine& line = lines[static_cast<std::size_t>(index)];
    if (line.runs.size() < 2 || !holdsOnlyText(line))
        return std::nullopt;
    std::vector<TColumnBand> titles = titlesOfLine(line);
    if (titles.size() < 2)
        return std::nullopt;

    // Money titles are read as a pair.
    QStringList texts;
    for (const TColumnBand& title : titles)
        texts.append(title.title);
    const std::vector<TTitleRole> paired = TitleRolesOfRow(texts);
    for (std::size_t k = 0; k < titles.size(); ++k)
        titles[k].role = paired[k];

    int first = index;
    for (int above = index - 1; above >= 0 && index - above <= kMaxLinesAbove; --above) {
        const TPageLine& over = lines[static_cast<std::size_t>(above)];
        const TPageLine& under = lines[static_cast<std::size_t>(above + 1)];
        // A heading over the table is printed larger than its titles.
        if (under.top - over.bottom > kStackedLineGap * std::max(1, under.height)
            || over.height > under.height + under.height / 3)
            break;
        std::vector<TColumnBand> stacked = titles;
        if (!stackOver(over, stacked))
            break;
        titles = std::move(stacked);
        first = above;
    }
    if (!holdsRoles(titles))
        return std::nullopt;

    const int end = std::min(static_cast<int>(lines.size()), index + 1 + kRowsLookedAt);
    bool rowsFollow = false;
    for (int k = index + 1; k < end && !rowsFollow; ++k)
        rowsFollow = IsDatedAmountLine(lines[static_cast<std::size_t>(k)]);
    if (!rowsFollow)
        return std::nullopt;
    return TTitleRow {first, index, std::move(titles)};
}
