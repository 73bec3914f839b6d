#pragma once
// An INI text held line by line, so that a rewrite changes only what was
// edited: sections, keys, comments, blank lines and lines we cannot make
// sense of (binary junk, a header without "]") come back byte for byte.
//
// Layout understood: "[name]" opens a section; "key=value" is an entry of
// the section above it; lines starting with ";" or "#" are comments. Section
// and key names compare without regard to case; surrounding blanks of names
// and values are not part of them. When a key occurs twice in a section, the
// first one counts. A line starting with "[" but lacking "]" opens no section:
// the entries below it belong to no section until the next valid header, so
// they are kept but never read.
//
// Text is UTF-8; bytes that are no valid UTF-8 read as U+FFFD but are kept as
// they were in lines that are not edited. A leading byte-order mark is kept.
// Serialised lines end with LF; CR LF and LF are both read.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

class TIniDocument {
public:
    static TIniDocument parse(const QByteArray& bytes);
    QByteArray serialize() const;

    std::optional<QString> value(const QString& section, const QString& key) const;
    // Replaces the first entry of key in section, or adds the entry at the end
    // of the section's first block, or adds the section at the end.
    // Names and value must pass isValidName / isValidValue.
    void setValue(const QString& section, const QString& key, const QString& value);
    // Removes every entry of key in section; false when there was none.
    bool removeKey(const QString& section, const QString& key);
    // Adds the section with these entries (in order) at the end of the text;
    // the caller removes an old one first. Entries as for setValue.
    void appendSection(const QString& section, const QList<std::pair<QString, QString>>& entries);
    // Removes every block of the section with all its lines.
    bool removeSection(const QString& section);
    bool hasSection(const QString& section) const;
    // Keys and values of the section in file order, first occurrences only.
    QList<std::pair<QString, QString>> entries(const QString& section) const;

    // A name survives a write and a read unchanged: not empty, no surrounding
    // blanks, no line break, "=" or "]", and no leading "[", ";" or "#".
    static bool isValidName(const QString& name);
    // A value must fit on one line: no CR or LF. Surrounding blanks are
    // written but, as in every INI reader, do not come back.
    static bool isValidValue(const QString& value);

private:
    enum class Kind { Other, Section, BrokenSection, Entry };
    struct Line {
        QByteArray raw;  // without line end
        Kind kind = Kind::Other;
        QString name;    // section name or key
        QString value;   // entries only
    };

    static Line parseLine(const QByteArray& raw);
    static Line makeEntry(const QString& key, const QString& value);
    static Line makeSection(const QString& name);
    // For every line, whether it lies inside section (the header included).
    QList<bool> membership(const QString& section) const;

    QList<Line> m_lines;
    bool m_byteOrderMark = false;
};
