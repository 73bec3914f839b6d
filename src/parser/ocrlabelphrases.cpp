/*
 * Keeps those label phrases that hold at least kPhraseAnchors long words and a short word of two
 * or more letters, each stored as its upper-case written words and their accent-folded forms.
 * Repaired slides each kept phrase over the blank-split text. A match needs every long word equal
 * once folded and lets short all-letter words of the same length differ by one edit; the phrase's
 * written word is then put back in the case it was read in. WithoutQuotesAfterLabelWords strips
 * trailing quote marks from words the vocabulary holds. Both functions return the input itself
 * when nothing changed.
 */
#include "parser/ocrlabelphrases.h"

#include "parser/lineclasses.h"
#include "parser/ocrwords.h"

#include <algorithm>

namespace {

// Decomposes to form D and drops the non-spacing marks, so "Ü" folds to "U" and accented and plain
// spellings compare equal once upper-cased.
QString folded(const QString& word)
{
    QString plain;
    for (const QChar c : word.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    }
    return plain.toUpper();
}

bool isShort(const QString& word)
{
    return word.size() <= TOcrLabelPhrases::kShortWord;
}

bool allLetters(const QString& word)
{
    return !word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
}

// The case the word was read in, given to the word meant.
QString inCaseOf(const QString& read, const QString& meant)
{
    // A read word with no lower-case letter takes the meant word as stored, in capitals. Otherwise
    // a capital first letter gives "Auf" and anything else gives "auf".
    if (std::all_of(read.begin(), read.end(), [](QChar c) { return !c.isLower(); }))
        return meant;
    const QString small = meant.toLower();
    return read.front().isUpper() ? meant.left(1) + small.mid(1) : small;
}

}  // namespace

TOcrLabelPhrases::TOcrLabelPhrases(const QStringList& phrases)
{
    for (const QString& phrase : phrases) {
        TPhraseWords words;
        words.written = phrase.toUpper().split(u' ', Qt::SkipEmptyParts);
        for (const QString& word : words.written)
            words.folded << folded(word);
        const auto anchors = std::count_if(words.folded.begin(), words.folded.end(),
                                           [](const QString& word) { return !isShort(word); });
        // A short word of one letter is any letter one edit away.
        const bool repairable = std::any_of(words.folded.begin(), words.folded.end(), [](const QString& word) {
            return isShort(word) && word.size() >= 2 && allLetters(word);
        });
        // A phrase with fewer than two long words, or whose short words are all single letters or
        // hold a non-letter, is dropped and never matched.
        if (anchors >= kPhraseAnchors && repairable)
            m_phrases.push_back(std::move(words));
    }
}

QString TOcrLabelPhrases::Repaired(const QString& text) const
{
    QStringList read = text.split(u' ');
    bool changed = false;
    for (const TPhraseWords& phrase : m_phrases) {
        const qsizetype length = phrase.folded.size();
        // Every start position is tried, so one phrase can be repaired at several places in the
        // text. Empty words left by double blanks never match a phrase word.
        for (qsizetype at = 0; at + length <= read.size(); ++at) {
            QList<qsizetype> misread;
            bool holds = true;
            for (qsizetype k = 0; k < length && holds; ++k) {
                // Example: "Übertrag aut Blatt" against "ÜBERTRAG AUF BLATT": the long words fold
                // equal, "AUT" is one letter from the short "AUF" with the same length, so only
                // that position is recorded as misread.
                const QString word = folded(read.at(at + k));
                const QString& meant = phrase.folded.at(k);
                if (word == meant)
                    continue;
                // A long word must read as printed; a short one may be one
                // letter off, no longer nor shorter.
                holds = isShort(meant) && meant.size() >= 2 && word.size() == meant.size() && allLetters(word)
                    && OcrEditDistance(word, meant, 1) <= 1;
                // The position is recorded even when the word fails, but a failed word throws away
                // the whole match at the check below.
                misread << at + k;
            }
            if (!holds || misread.isEmpty())
                continue;
            for (const qsizetype k : misread)
                read[k] = inCaseOf(read.at(k), phrase.written.at(k - at));
            changed = true;
        }
    }
    // Splitting and joining on a single blank gives back the same spacing, and an untouched text
    // comes back as the very input.
    return changed ? read.join(u' ') : text;
}

const TOcrLabelPhrases& StatementOcrLabelPhrases()
{
    // Built once, on the first call, from the line label phrases.
    static const TOcrLabelPhrases phrases(LineLabelPhrases());
    return phrases;
}

QString WithoutQuotesAfterLabelWords(const QString& text, const TOcrVocabulary& vocabulary)
{
    static const QString quotes = QStringLiteral("'`\"’‘“”°");
    QStringList words = text.split(u' ');
    bool changed = false;
    for (QString& word : words) {
        qsizetype end = word.size();
        while (end > 0 && quotes.contains(word[end - 1]))
            --end;
        // A word with no trailing mark, or one made only of marks, stays as it is.
        if (end == word.size() || end == 0)
            continue;
        const QString bare = word.left(end);
        // Only an all-letter remainder the vocabulary holds loses its marks: "Date’" becomes
        // "Date", while "12’" stays.
        if (!allLetters(bare) || !vocabulary.Holds(bare))
            continue;
        word = bare;
        changed = true;
    }
    return changed ? words.join(u' ') : text;
}
