#include "pdftext/scrambledtext.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Judged on words of at least this many characters: shorter ones are
// abbreviations as often as words.
constexpr int kShortestJudged = 3;
// A page with fewer words than this says too little either way.
constexpr int kFewestWords = 20;
// The share of nonsense words from which a page counts as scrambled.
constexpr double kNonsenseShare = 0.6;
// Runs of consonants longer than this are rare in the statements'
// languages ("Zahnarztrechnung" has four).
constexpr int kLongestConsonantRun = 6;
// A table shows at least this many dates and this many amounts.
constexpr int kTableValues = 3;

bool isVowel(QChar c)
{
    static const QString vowels = QStringLiteral(
        "aeiouyàáâãäåæèéêëìíîïòóôõöøùúûüýÿąęœ"
        "аеёиоуыэюяіїє");
    return vowels.contains(c.toLower());
}

// "dd.dd", "d/d", "dd-dd": two digit groups around a date separator.
bool holdsDateShape(const QString& text)
{
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        const QChar c = text[i];
        if ((c == u'.' || c == u'/' || c == u'-') && text[i - 1].isDigit() && text[i + 1].isDigit())
            return true;
    }
    return false;
}

// A digit, a decimal mark and two digits.
bool holdsAmountShape(const QString& text)
{
    for (qsizetype i = 1; i + 2 < text.size(); ++i) {
        const QChar c = text[i];
        if ((c == u'.' || c == u',') && text[i - 1].isDigit() && text[i + 1].isDigit() && text[i + 2].isDigit()
            && (i + 3 == text.size() || !text[i + 3].isDigit()))
            return true;
    }
    return false;
}

// Fill and test patterns ("aaaa", "xxxxxx", "abab") say nothing of a
// font's mapping: scrambled text has the variety of the text it replaces.
bool fewLetters(const QString& word)
{
    QString seen;
    for (const QChar c : word) {
        if (!seen.contains(c) && (seen += c).size() >= 3)
            return false;
    }
    return true;
}

}  // namespace

bool HoldsTable(const std::vector<TPdfTextBlock>& blocks)
{
    int dates = 0;
    int amounts = 0;
    for (const TPdfTextBlock& block : blocks) {
        dates += holdsDateShape(block.text) ? 1 : 0;
        amounts += holdsAmountShape(block.text) ? 1 : 0;
        if (dates >= kTableValues && amounts >= kTableValues)
            return true;
    }
    return false;
}

bool LooksLikeWord(const QString& word)
{
    int letters = 0;
    int vowels = 0;
    int run = 0;
    for (const QChar c : word) {
        if (!c.isLetter())
            return false;
        ++letters;
        if (isVowel(c)) {
            ++vowels;
            run = 0;
        } else if (++run > kLongestConsonantRun) {
            return false;
        }
    }
    if (letters == 0)
        return false;
    const double share = static_cast<double>(vowels) / letters;
    return share >= 0.15 && share <= 0.8;
}

bool LooksScrambled(const std::vector<TPdfTextBlock>& blocks)
{
    static const QRegularExpression edges(QStringLiteral("^[^\\w]+|[^\\w]+$"));
    int judged = 0;
    int nonsense = 0;
    // Pages of statements hold tables: the cheap test comes first and
    // settles nearly every page with a text layer at its first rows.
    if (HoldsTable(blocks))
        return false;
    for (const TPdfTextBlock& block : blocks) {
        for (QString word : block.text.split(u' ', Qt::SkipEmptyParts)) {
            word.remove(edges);
            if (word.size() < kShortestJudged)
                continue;
            const bool hasDigit = std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
            if (hasDigit || fewLetters(word))
                continue;
            ++judged;
            if (!LooksLikeWord(word))
                ++nonsense;
        }
    }
    return judged >= kFewestWords && nonsense >= kNonsenseShare * judged;
}
