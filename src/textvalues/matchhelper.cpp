#include "textvalues/matchhelper.h"

#include "textvalues/textutils.h"

#include <QHash>

namespace {

// Keyword lists are literals of the parser, so the cache normally holds a
// few hundred entries; the bound only protects against callers that build
// lists from page text.
constexpr qsizetype kMaxCachedLists = 4096;

bool isBlankOrControl(QChar c) { return c.unicode() <= 0x20; }

// Comma-text splitting: quoted phrases run to the next lone quote (a doubled
// quote stands for one), unquoted ones to the next comma or blank; a comma
// at the very end adds one empty phrase.
QStringList splitCommaText(const QString& text)
{
    QStringList phrases;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && isBlankOrControl(text[i]))
        ++i;
    while (i < n) {
        QString phrase;
        if (text[i] == u'"') {
            ++i;
            while (i < n) {
                if (text[i] == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        phrase += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                phrase += text[i];
                ++i;
            }
        } else {
            const qsizetype start = i;
            while (i < n && !isBlankOrControl(text[i]) && text[i] != u',')
                ++i;
            phrase = text.mid(start, i - start);
        }
        phrases << phrase;
        while (i < n && isBlankOrControl(text[i]))
            ++i;
        if (i < n && text[i] == u',') {
            if (i + 1 == n)
                phrases << QString();
            ++i;
            while (i < n && isBlankOrControl(text[i]))
                ++i;
        }
    }
    return phrases;
}

const QStringList& cachedPhrases(const QString& matchesAsString)
{
    // Per thread, so that a caller off the main thread cannot corrupt it.
    thread_local QHash<QString, QStringList> cache;
    auto it = cache.constFind(matchesAsString);
    if (it != cache.constEnd())
        return it.value();
    if (cache.size() >= kMaxCachedLists)
        cache.clear();
    QString prepared = textutils::UpperCase(matchesAsString);
    prepared.remove(u' ');
    return cache.insert(matchesAsString, splitCommaText(prepared)).value();
}

QStringList phrasesWithExtra(const QString& matchesAsString, const QString& extraValue)
{
    QStringList phrases = cachedPhrases(matchesAsString);
    if (!extraValue.isEmpty()) {
        const QString extra = textutils::UpperCase(extraValue);
        if (!phrases.contains(extra, Qt::CaseInsensitive))
            phrases << extra;
    }
    return phrases;
}

// Exact: equal. Otherwise only the first occurrence counts, and with
// startsWith it must stand at the very beginning.
bool phraseMatches(const QString& phrase, const QString& text, bool hasToBeExact, bool hasToStartWith)
{
    if (hasToBeExact)
        return phrase == text;
    const int p = textutils::Pos(phrase, text);
    return p >= 1 && (!hasToStartWith || p == 1);
}

}  // namespace

QStringList TMatchHelper::Phrases(const QString& MatchesAsString) { return cachedPhrases(MatchesAsString); }

QString TMatchHelper::NormalizeText(const QString& text)
{
    static const QString removed = QStringLiteral("():/$€£¥Â™®*&\\|.=#");
    QString s;
    s.reserve(text.size());
    for (const QChar c : text) {
        if (!removed.contains(c))
            s += c;
    }
    // Keeps 'Payment Summary' from reading as PAYMENTS once spaces are gone.
    s.replace(QStringLiteral("payment s"), QStringLiteral("payment_s"), Qt::CaseInsensitive);
    s.remove(u' ');
    return textutils::UpperCase(s);
}

bool TMatchHelper::Match(const QString& text, const QString& MatchesAsString, bool HasToBeExact,
    bool HastoStartWith, const QString& ExtraValue)
{
    const QStringList phrases = phrasesWithExtra(MatchesAsString, ExtraValue);
    if (phrases.isEmpty())
        return false;
    const QString normalized = NormalizeText(text);
    for (const QString& phrase : phrases) {
        if (phraseMatches(phrase, normalized, HasToBeExact, HastoStartWith))
            return true;
    }
    return false;
}

int TMatchHelper::MatchList(const QStringList& list, const QString& MatchesAsString, bool HasToBeExact,
    bool HastoStartWith, const QString& ExtraValue, QStringList* ExcludeList, bool dry)
{
    const QStringList phrases = phrasesWithExtra(MatchesAsString, ExtraValue);
    if (phrases.isEmpty() || list.isEmpty())
        return -1;
    // Entries are prepared once; the exclusion list is consulted per phrase
    // because nothing is added to it before the search ends.
    QStringList upper;
    QStringList compact;
    upper.reserve(list.size());
    compact.reserve(list.size());
    for (const QString& entry : list) {
        upper << textutils::UpperCase(entry);
        QString c = upper.last();
        c.remove(u' ');
        compact << c;
    }
    QList<bool> excluded(list.size(), false);
    if (ExcludeList) {
        for (qsizetype i = 0; i < list.size(); ++i)
            excluded[i] = ExcludeList->contains(upper[i], Qt::CaseInsensitive);
    }
    for (const QString& phrase : phrases) {
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (excluded[i] || !phraseMatches(phrase, compact[i], HasToBeExact, HastoStartWith))
                continue;
            if (ExcludeList && !upper[i].isEmpty() && !dry)
                ExcludeList->append(upper[i]);
            return int(i);
        }
    }
    return -1;
}
