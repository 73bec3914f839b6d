#include "parser/ocrwords.h"

#include <algorithm>
#include <vector>

namespace {

// Letters OCR reads for each other or for a digit of their shape, as pairs
// (upper case): the one read, the one meant, either way round. A small "o"
// blurred or accented ("ó") reads as "6".
bool lookAlike(QChar read, QChar meant)
{
    static const char16_t pairs[][2] = {
        {u'0', u'O'}, {u'0', u'D'}, {u'1', u'I'}, {u'1', u'L'}, {u'I', u'L'}, {u'5', u'S'},
        {u'8', u'B'}, {u'6', u'G'}, {u'6', u'O'}, {u'2', u'Z'}};
    for (const auto& pair : pairs) {
        if ((read == pair[0] && meant == pair[1]) || (read == pair[1] && meant == pair[0]))
            return true;
    }
    return false;
}

bool sameLetter(QChar read, QChar meant)
{
    return read == meant || lookAlike(read, meant);
}

int lettersIn(const QString& word)
{
    return static_cast<int>(std::count_if(word.begin(), word.end(), [](QChar c) { return c.isLetter(); }));
}

// A token worth a look: mostly letters (a reference or an amount is not a
// misread word), long enough to be told from others.
bool repairable(const QString& word)
{
    const int letters = lettersIn(word);
    return word.size() >= TOcrVocabulary::kShortestWord && letters >= 2 && 2 * letters > word.size();
}

// The case the word was read in, given to the word meant.
QString inCaseOf(const QString& read, const QString& meant)
{
    int upper = 0;
    int lower = 0;
    for (qsizetype i = 1; i < read.size(); ++i) {
        if (read[i].isUpper())
            ++upper;
        else if (read[i].isLower())
            ++lower;
    }
    if (upper >= lower && !read.front().isLower())
        return meant;
    const QString small = meant.toLower();
    if (read.front().isLower())
        return small;
    return meant.left(1) + small.mid(1);
}

bool wordCharacter(QChar c)
{
    return c.isLetterOrNumber();
}

}  // namespace

int OcrEditAllowance(int length)
{
    if (length >= 9)
        return 2;
    if (length >= 6)
        return 1;
    return 0;
}

int OcrEditDistance(const QString& read, const QString& meant, int limit)
{
    const qsizetype n = read.size();
    const qsizetype m = meant.size();
    if (std::abs(n - m) > limit)
        return limit + 1;
    std::vector<int> previous(static_cast<std::size_t>(m) + 1);
    std::vector<int> current(static_cast<std::size_t>(m) + 1);
    for (qsizetype j = 0; j <= m; ++j)
        previous[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= n; ++i) {
        current[0] = static_cast<int>(i);
        int best = current[0];
        for (qsizetype j = 1; j <= m; ++j) {
            const int substitution = previous[j - 1] + (sameLetter(read[i - 1], meant[j - 1]) ? 0 : 1);
            current[j] = std::min({substitution, previous[j] + 1, current[j - 1] + 1});
            best = std::min(best, current[j]);
        }
        if (best > limit)
            return limit + 1;
        std::swap(previous, current);
    }
    return std::min(previous[m], limit + 1);
}

TOcrVocabulary::TOcrVocabulary(const QStringList& words)
{
    for (const QString& phrase : words) {
        for (const QString& word : phrase.toUpper().split(u' ', Qt::SkipEmptyParts)) {
            if (word.size() >= kShortestWord && std::all_of(word.begin(), word.end(), wordCharacter))
                m_words.insert(word);
        }
    }
    m_ordered = QStringList(m_words.begin(), m_words.end());
    m_ordered.sort();
}

bool TOcrVocabulary::Holds(const QString& word) const
{
    return m_words.contains(word.toUpper());
}

QString TOcrVocabulary::Repaired(const QString& word) const
{
    if (!repairable(word))
        return word;
    const QString read = word.toUpper();
    if (m_words.contains(read))
        return word;
    const int allowance = OcrEditAllowance(static_cast<int>(read.size()));
    int bestDistance = allowance + 1;
    QString best;
    bool tied = false;
    for (const QString& candidate : m_ordered) {
        if (std::abs(candidate.size() - read.size()) > allowance)
            continue;
        // OCR keeps a word's first letter far more often than the rest; a
        // different first letter is another word ("CHECKS" and "DECKS").
        if (!sameLetter(read.front(), candidate.front()))
            continue;
        const int distance = OcrEditDistance(read, candidate, allowance);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
            tied = false;
        } else if (distance == bestDistance && distance <= allowance) {
            tied = true;
        }
    }
    if (best.isEmpty() || tied)
        return word;
    // A plural or a word one letter longer is a word of its own.
    if (read.size() == best.size() + 1 && read.startsWith(best))
        return word;
    return inCaseOf(word, best);
}

QString TOcrVocabulary::RepairedText(const QString& text) const
{
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (!wordCharacter(text[i])) {
            result += text[i++];
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && wordCharacter(text[end]))
            ++end;
        result += Repaired(text.mid(i, end - i));
        i = end;
    }
    return result;
}
