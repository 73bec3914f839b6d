#include "textvalues/matchhelper.h"

#include "textvalues/textutils.h"

#include <QHash>
#include <QSet>

#include <array>
#include <cstdint>
#include <string>
#include <memory>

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

// A keyword list made ready for the three kinds of match. Match only asks
// whether some phrase matches, so the phrases are kept by their first code
// unit: a text is compared only with the phrases that can begin where it is
// looked at. Empty phrases match only exactly, an empty text.
struct TPreparedList {
    QStringList phrases;
    QSet<QString> exact;
    std::array<QStringList, 128> asciiStarts;
    QHash<char16_t, QStringList> otherStarts;

    explicit TPreparedList(const QStringList& split)
        : phrases(split)
    {
        for (const QString& phrase : split) {
            exact.insert(phrase);
            if (phrase.isEmpty())
                continue;
            const char16_t first = phrase.front().unicode();
            if (first < asciiStarts.size())
                asciiStarts[first].append(phrase);
            else
                otherStarts[first].append(phrase);
        }
    }

    const QStringList* startingWith(char16_t first) const
    {
        if (first < asciiStarts.size())
            return asciiStarts[first].isEmpty() ? nullptr : &asciiStarts[first];
        const auto it = otherStarts.constFind(first);
        return it == otherStarts.constEnd() ? nullptr : &it.value();
    }

    bool startsAt(QStringView text, qsizetype at) const
    {
        const QStringList* candidates = startingWith(text[at].unicode());
        if (candidates == nullptr)
            return false;
        // An exact comparison of code units, as QStringView::startsWith
        // makes it, without its general set-up for every candidate.
        const char16_t* rest = text.utf16() + at;
        const qsizetype restSize = text.size() - at;
        for (const QString& phrase : *candidates) {
            const qsizetype size = phrase.size();
            const auto* wanted = reinterpret_cast<const char16_t*>(phrase.constData());
            if (size <= restSize && std::char_traits<char16_t>::compare(rest, wanted, size_t(size)) == 0)
                return true;
        }
        return false;
    }
};

// The lists asked for last, known by their storage: the parser asks about
// the same few list objects for every run of a page, and hashing a list of
// a few hundred characters each time costs more than the match itself. A
// heap string held here cannot change (its storage is shared, so a writer
// gets a copy) nor be freed, so the same storage means the same text.
// Strings over storage they do not own (literals, raw data) always go
// through the hash.
struct TRecentList {
    QString text;
    std::shared_ptr<const TPreparedList> list;
};
// Slots chosen by storage address (direct-mapped): one slot to look at per
// call. Two texts that share a slot only cost a lookup by hash.
constexpr std::size_t kRecentSlots = 64;

std::size_t slotOf(const QString& text)
{
    return (reinterpret_cast<std::uintptr_t>(text.constData()) / sizeof(QChar) + std::size_t(text.size()))
        % kRecentSlots;
}

const TPreparedList& preparedList(const QString& matchesAsString)
{
    // Per thread, so that a caller off the main thread cannot corrupt them.
    thread_local std::array<TRecentList, kRecentSlots> recent;
    thread_local QHash<QString, std::shared_ptr<const TPreparedList>> cache;
    const bool owned = matchesAsString.data_ptr().isMutable();
    TRecentList* slot = owned ? &recent[slotOf(matchesAsString)] : nullptr;
    if (slot != nullptr && slot->list && slot->text.constData() == matchesAsString.constData()
        && slot->text.size() == matchesAsString.size())
        return *slot->list;
    auto it = cache.constFind(matchesAsString);
    if (it == cache.constEnd()) {
        if (cache.size() >= kMaxCachedLists)
            cache.clear();
        QString prepared = textutils::UpperCase(matchesAsString);
        prepared.remove(u' ');
        it = cache.insert(matchesAsString, std::make_shared<const TPreparedList>(splitCommaText(prepared)));
    }
    if (slot != nullptr)
        *slot = {matchesAsString, it.value()};
    return *it.value();
}

const QStringList& cachedPhrases(const QString& matchesAsString) { return preparedList(matchesAsString).phrases; }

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

bool matchWithExtra(const QString& text, const QString& matchesAsString, bool hasToBeExact, bool hasToStartWith,
    const QString& extraValue)
{
    const QStringList phrases = phrasesWithExtra(matchesAsString, extraValue);
    if (phrases.isEmpty())
        return false;
    const QString normalized = TMatchHelper::NormalizeText(text);
    for (const QString& phrase : phrases) {
        if (phraseMatches(phrase, normalized, hasToBeExact, hasToStartWith))
            return true;
    }
    return false;
}

}  // namespace

QStringList TMatchHelper::Phrases(const QString& MatchesAsString) { return cachedPhrases(MatchesAsString); }

namespace {

bool isRemovedMark(char16_t c)
{
    switch (c) {
    case u'(': case u')': case u':': case u'/': case u'$': case u'*': case u'&': case u'\\':
    case u'|': case u'.': case u'=': case u'#':
    case 0x20AC: case 0x00A3: case 0x00A5: case 0x00C2: case 0x2122: case 0x00AE:
        return true;
    default:
        return false;
    }
}

// NormalizeText for a text of plain ASCII, in place in one buffer: the same
// result without the general case folding.
QString normalizeAscii(QStringView text)
{
    static constexpr char16_t kPaymentS[] = u"payment s";
    const QStringView paymentS(kPaymentS, 9);
    QString kept(text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(kept.data());
    qsizetype length = 0;
    for (const QChar c : text) {
        if (!isRemovedMark(c.unicode()))
            out[length++] = c.unicode();
    }
    kept.truncate(length);
    out = reinterpret_cast<char16_t*>(kept.data());
    // Every "payment s" (any case), left to right, becomes "payment_s":
    // only its blank changes, and upper-casing below does the rest. Texts
    // too short to hold it are the rule.
    for (qsizetype from = 0; length - from >= paymentS.size();) {
        const qsizetype next = textutils::IndexOfIgnoreCase(QStringView(kept).mid(from), paymentS);
        if (next < 0)
            break;
        out[from + next + 7] = u'_';
        from += next + paymentS.size();
    }
    qsizetype result = 0;
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t u = out[i];
        if (u != u' ')
            out[result++] = u >= u'a' && u <= u'z' ? char16_t(u - 32) : u;
    }
    kept.truncate(result);
    return kept;
}

// The texts normalised last, known by their storage as the lists are: the
// parser asks about one run against several lists in a row, and about the
// same header titles for every row. An entry holds its text, so the storage
// cannot be written (a writer gets a copy) nor freed and reused meanwhile.
struct TRecentNormal {
    QString text;
    QString normal;
};

QString normalizeUncached(const QString& text);

QString normalizedRecent(const QString& text)
{
    if (!text.data_ptr().isMutable())
        return normalizeUncached(text);
    thread_local std::array<TRecentNormal, kRecentSlots> recent;
    TRecentNormal& slot = recent[slotOf(text)];
    if (slot.text.constData() == text.constData() && slot.text.size() == text.size()
        && slot.text.data_ptr().isMutable())
        return slot.normal;
    slot.text = text;
    slot.normal = normalizeUncached(text);
    return slot.normal;
}

QString normalizeUncached(const QString& text)
{
    if (textutils::IsAscii(text))
        return normalizeAscii(text);
    QString s;
    s.reserve(text.size());
    for (const QChar c : text) {
        if (!isRemovedMark(c.unicode()))
            s += c;
    }
    // Keeps 'Payment Summary' from reading as PAYMENTS once spaces are gone.
    s.replace(QStringLiteral("payment s"), QStringLiteral("payment_s"), Qt::CaseInsensitive);
    s.remove(u' ');
    return textutils::UpperCase(s);
}

}  // namespace

QString TMatchHelper::NormalizeText(const QString& text) { return normalizedRecent(text); }

bool TMatchHelper::Match(const QString& text, const QString& MatchesAsString, bool HasToBeExact,
    bool HastoStartWith, const QString& ExtraValue)
{
    if (!ExtraValue.isEmpty())
        return matchWithExtra(text, MatchesAsString, HasToBeExact, HastoStartWith, ExtraValue);
    // Which phrase matches does not matter here, only whether one does.
    const TPreparedList& list = preparedList(MatchesAsString);
    if (list.phrases.isEmpty())
        return false;
    const QString normalized = normalizedRecent(text);
    if (HasToBeExact)
        return list.exact.contains(normalized);
    if (normalized.isEmpty())
        return false;
    if (HastoStartWith)
        return list.startsAt(normalized, 0);
    for (qsizetype at = 0; at < normalized.size(); ++at) {
        if (list.startsAt(normalized, at))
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
