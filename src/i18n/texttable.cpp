/*
 * Keeps, per key, the English text and the text now shown. During a pass, Take records each key it
 * gives a text in m_taken; EndPass then resets every key not given a text back to English, unless
 * the key is keepsEarlier, and clears m_taken for the next pass. ReadSection runs one whole pass
 * from a translator, and SectionText builds a throwaway one-key table to look up a single text.
 */
#include "i18n/texttable.h"

#include "i18n/languagefile.h"
#include "i18n/translator.h"

#include <algorithm>

void TTextTable::Add(quint16 key, const QString& english, bool keepsEarlier)
{
    // The current text starts as the English one; adding an existing key again replaces the whole
    // entry, its current text included.
    m_entries.insert(key, {english, english, keepsEarlier});
}

bool TTextTable::Take(quint16 key, const QString& value)
{
    const auto found = m_entries.find(key);
    if (found == m_entries.end())
        return false;
    // An empty value still returns true but is not marked taken, so EndPass treats the key as
    // missing.
    if (!value.isEmpty()) {
        found->current = value;
        m_taken.insert(key);
    }
    return true;
}

void TTextTable::EndPass()
{
    // Example: keys 5 and 6, and the pass gives only 5; key 6 goes back to English, or keeps the
    // previous pass's text if it is keepsEarlier.
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (!it->keepsEarlier && !m_taken.contains(it.key()))
            it->current = it->english;
    }
    m_taken.clear();
}

void TTextTable::ReadSection(TVeldornTranslator& translator, const QString& section)
{
    for (const QString& line : translator.GetTranslateStrings(section)) {
        const TLanguageEntry entry = ParseLanguageEntry(line);
        // Entries whose key is not in the table are dropped by Take.
        Take(entry.key, entry.value);
    }
    EndPass();
}

QString TTextTable::Text(quint16 key) const
{
    const auto found = m_entries.constFind(key);
    return found == m_entries.constEnd() ? QString() : found->current;
}

QString TTextTable::English(quint16 key) const
{
    const auto found = m_entries.constFind(key);
    return found == m_entries.constEnd() ? QString() : found->english;
}

QList<quint16> TTextTable::Keys() const
{
    QList<quint16> keys = m_entries.keys();
    // QHash iterates in no fixed order, so the keys are sorted to make the result ascending.
    std::sort(keys.begin(), keys.end());
    return keys;
}

QString FillPlaceholder(const QString& text, const QString& value)
{
    QString result = text;
    // Example: "Version %s" with "2.1" gives "Version 2.1"; "%s of %s" fills only the first.
    const qsizetype at = result.indexOf(QStringLiteral("%s"));
    if (at >= 0)
        result.replace(at, 2, value);
    return result;
}

QString SectionText(TVeldornTranslator& translator, const QString& section, quint16 key, const QString& english)
{
    TTextTable table;
    table.Add(key, english);
    table.ReadSection(translator, section);
    return table.Text(key);
}
