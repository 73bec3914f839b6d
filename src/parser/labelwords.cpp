#include "parser/labelwords.h"

#include "textvalues/textutils.h"

#include <QHash>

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
    const QString upper = textutils::WithoutAccents(text.toUpper());
    QStringList words;
    bool lettersSpaced = true;
    int tokens = 0;
    for (const QString& token : upper.simplified().split(u' ', Qt::SkipEmptyParts)) {
        // "B/F" and "C/F" are one abbreviation, not two letters.
        QString bare = token;
        while (!bare.isEmpty() && !bare.front().isLetterOrNumber())
            bare.remove(0, 1);
        while (!bare.isEmpty() && !bare.back().isLetterOrNumber())
            bare.chop(1);
        if (bare.isEmpty())
            continue;
        ++tokens;
        lettersSpaced = lettersSpaced && bare.size() == 1 && bare.front().isLetter();
        if (abbreviations().contains(bare)) {
            appendWord(words, bare);
            continue;
        }
        QString word;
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
