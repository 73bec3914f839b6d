#pragma once
// The texts one window shows, by key, with the English text each starts
// from. A translation pass hands the table the entries of the window's
// section (Take); EndPass then settles what the file left out. A dialog that
// reads its texts once when it is made fills a table with ReadSection.
//
// What the file lacks, or gives as an empty value, shows English: never an
// empty caption and never a key number. Keys marked keepsEarlier instead
// keep the text of the previous pass, as the language menu has always done
// for the window's first texts.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QtGlobal>

class TVeldornTranslator;

class TTextTable {
public:
    void Add(quint16 key, const QString& english, bool keepsEarlier = false);

    // One entry of a pass; false when the key is not in the table. The value
    // is untrusted: an empty one counts as missing.
    bool Take(quint16 key, const QString& value);
    // Ends a pass: keys the pass did not give fall back as described above.
    void EndPass();

    // One pass over the section of the translator's current language.
    void ReadSection(TVeldornTranslator& translator, const QString& section);

    // The current text; the empty text for a key that was never added.
    QString Text(quint16 key) const;
    QString English(quint16 key) const;
    bool Contains(quint16 key) const { return m_entries.contains(key); }
    QList<quint16> Keys() const;   // ascending

private:
    struct TEntry {
        QString english;
        QString current;
        bool keepsEarlier = false;
    };
    QHash<quint16, TEntry> m_entries;
    QSet<quint16> m_taken;   // keys given a text in the pass under way
};

// "%s" in a text from a language file replaced by value, first occurrence
// only; a text without "%s" gets nothing added.
QString FillPlaceholder(const QString& text, const QString& value);

// One text of the section of the translator's current language, for a
// message shown once: english when the file has no text for the key.
QString SectionText(TVeldornTranslator& translator, const QString& section, quint16 key, const QString& english);
