#pragma once
// Language files: UTF-8 text (a leading byte-order mark is ignored), lines
// ending in CR LF, CR or LF, one "[section]" header per window and entry
// lines "key = value" below it.
//
//   - a line containing "[" is a header; the name runs from the first "[" to
//     the next "]" (or the end of the line) and is not trimmed
//   - entry lines before the first header belong to "---default---"
//   - a header without entry lines makes no section
//   - section names compare case-insensitively; the first occurrence wins
//   - empty lines are skipped; every other line is kept unchanged
//
// Any bytes are accepted: invalid UTF-8 becomes U+FFFD, and files are read
// only up to kMaxLanguageFileBytes, so junk or huge input yields what it can.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Real language files are a few kilobytes; the cap keeps a wrong file (a
// disk image renamed to .lng) from filling memory.
constexpr qint64 kMaxLanguageFileBytes = 8 * 1024 * 1024;

inline const QString kDefaultSectionName = QStringLiteral("---default---");

// One parsed entry line.
struct TLanguageEntry {
    quint16 key = 0;    // 0 when the key is no number
    QString value;      // trimmed; empty when the line has no "="
};

// Splits "key = value": the key is the trimmed text before the first "=",
// read as a decimal number and taken modulo 65536 (0 when it is not a
// number or does not fit 64 bits); the value is the trimmed rest.
TLanguageEntry ParseLanguageEntry(const QString& line);

// A value is one line; a text of several lines is written with the two
// characters "\n" where each break belongs (the editor's send failure
// message), and the window expands them before showing it.
QString ExpandLineBreaks(const QString& value);

// The whole text as lines (no line-end characters, empty lines dropped, a
// leading byte-order mark removed).
QStringList SplitLanguageLines(const QByteArray& utf8);

// Reads at most kMaxLanguageFileBytes of a regular file (never a device or
// pipe, which could block) or a Qt resource. False when nothing was read.
bool ReadLanguageBytes(const QString& path, QByteArray& bytes);

class TLanguageFileContent {
public:
    void Clear();
    void Parse(const QByteArray& utf8);
    void Parse(const QStringList& lines);

    // The lines of the first section of that name (case-insensitive), or
    // nullptr. The pointer lives until the next Clear or Parse.
    const QStringList* Section(const QString& name) const;
    QStringList SectionNames() const;   // in file order, duplicates included
    bool IsEmpty() const { return m_sections.isEmpty(); }

private:
    struct TSection {
        QString name;
        QStringList lines;
    };
    QList<TSection> m_sections;
    QHash<QString, qsizetype> m_firstByName;   // case-folded name -> index
};
