#include "parser/labelwords.h"

#include "textvalues/textutils.h"

#include <QHash>

#include <algorithm>

namespace {

// Written out the way the phrase lists spell them.
const QHash<QString, QStringList>& abbreviations()
{
    static const QHash<QString, QStringList> map {
        {u"BAL"_qs, {u"BALANCE"_qs}},
        {u"FWD"_qs, {u"FORWARD"_qs}},
        {u"FRWD"_qs, {u"FORWARD"_qs}},
        {u"B/F"_qs, {u"BROUGHT"_qs, u"FORWARD"_qs}},
        {u"B/FWD"_qs, {u"BROUGHT"_qs, u"FORWARD"_qs}},
        {u"BFWD"_qs, {u"BROUGHT"_qs, u"FORWARD"_qs}},
        {u"C/F"_qs, {u"CARRIED"_qs, u"FORWARD"_qs}},
        {u"C/FWD"_qs, {u"CARRIED"_qs, u"FORWARD"_qs}},
        {u"CFWD"_qs, {u"CARRIED"_qs, u"FORWARD"_qs}},
        {u"TOT"_qs, {u"TOTAL"_qs}},
        {u"PREV"_qs, {u"PREVIOUS"_qs}},
        {u"STMT"_qs, {u"STATEMENT"_qs}},
    };
    return map;
}

// "TOTALS" and "DEBITS" fold to their singular; "THIS", "PREVIOUS", "BONUS"
// and "ADDRESS" end in an s that is no plural.
QString singular(const QString& word)
{
    if (word.size() < 4 || !word.endsWith(u'S'))
        return word;
    const QChar before = word.at(word.size() - 2);
    if (before == u'S' || before == u'U' || before == u'I')
        return word;
    return word.chopped(1);
}

bool isLatinLetters(const QString& word)
{
    for (const QChar c : word) {
        if (c < u'A' || c > u'Z')
            return false;
    }
    return true;
}

void appendWord(QStringList& words, const QString& word)
{
    if (word.isEmpty())
        return;
    if (const auto it = abbreviations().constFind(word); it != abbreviations().constEnd()) {
        words += *it;
        return;
    }
    words << (isLatinLetters(word) ? singular(word) : word);
}

}  // namespace

QStringList LabelWords(const QString& text)
{
    // Most labels are plain ASCII: capitals without the cost of removing
    // accents.
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    const QString upper = ascii ? text.toUpper() : textutils::WithoutAccents(text.toUpper());
    QStringList words;
    bool lettersSpaced = true;
    int tokens = 0;
    QString word;
    qsizetype k = 0;
    const qsizetype size = upper.size();
    while (k < size) {
        while (k < size && upper.at(k).isSpace())
            ++k;
        qsizetype end = k;
        while (end < size && !upper.at(end).isSpace())
            ++end;
        // The token without the signs around it ("(INCL", "BAL.").
        qsizetype first = k;
        qsizetype last = end;
        while (first < last && !upper.at(first).isLetterOrNumber())
            ++first;
        while (last > first && !upper.at(last - 1).isLetterOrNumber())
            --last;
        k = end;
        if (first == last)
            continue;
        ++tokens;
        lettersSpaced = lettersSpaced && last - first == 1 && upper.at(first).isLetter();
        // "B/F" and "C/F" are one abbreviation, not two letters.
        const QString bare = upper.mid(first, last - first);
        if (abbreviations().contains(bare)) {
            appendWord(words, bare);
            continue;
        }
        word.clear();
        for (const QChar c : bare) {
            if (c.isLetterOrNumber()) {
                word += c;
                continue;
            }
            appendWord(words, word);
            word.clear();
        }
        appendWord(words, word);
    }
    // "S A L D O": a word printed with its letters spaced out.
    if (lettersSpaced && tokens >= 3)
        return {singular(words.join(QString()))};
    return words;
}
