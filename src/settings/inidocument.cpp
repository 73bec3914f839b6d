/*
 * Parses bytes into a list of Line records, each keeping its raw bytes plus a kind, a name and a
 * value; serialize writes the raw bytes back, each followed by LF. Every section query and edit
 * first asks membership for a per-line flag, so repeated headers of one section act as one section
 * spread over several blocks. Edits replace, insert or drop whole Line records, and makeEntry and
 * makeSection build new raw text. Lines that are not edited keep their exact bytes.
 */
#include "settings/inidocument.h"

#include "textvalues/textutils.h"

#include <QSet>

namespace {

// parse strips this prefix and records it in m_byteOrderMark; serialize puts it back.
const QByteArray kByteOrderMark("\xEF\xBB\xBF");

bool sameName(const QString& a, const QString& b)
{
    // Section names and keys both compare through this, so "Main" and "MAIN" are the same section.
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool hasLineBreak(const QString& s)
{
    return s.contains(u'\n') || s.contains(u'\r');
}

}  // namespace

TIniDocument TIniDocument::parse(const QByteArray& bytes)
{
    TIniDocument doc;
    QByteArray text = bytes;
    if (text.startsWith(kByteOrderMark)) {
        doc.m_byteOrderMark = true;
        text.remove(0, kByteOrderMark.size());
    }
    qsizetype start = 0;
    // Splits at LF and drops one CR just before it. A final LF adds no empty line, because start
    // then equals size. "a\n\nb" gives three lines with an empty middle one, and empty input gives
    // none.
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        qsizetype lineEnd = end;
        if (lineEnd > start && text[lineEnd - 1] == '\r')
            --lineEnd;
        doc.m_lines.append(parseLine(text.mid(start, lineEnd - start)));
        start = end + 1;
    }
    return doc;
}

TIniDocument::Line TIniDocument::parseLine(const QByteArray& raw)
{
    Line line;
    line.raw = raw;
    const QString text = textutils::Trim(QString::fromUtf8(raw));
    // Blank and comment lines stay Kind::Other and are kept only for their raw bytes.
    if (text.isEmpty() || text.startsWith(u';') || text.startsWith(u'#'))
        return line;
    if (text.startsWith(u'[')) {
        // Only the first "]" counts and text after it is ignored, so "[a] x" names section "a";
        // with no "]" at all the line is BrokenSection.
        const qsizetype close = text.indexOf(u']');
        if (close < 0) {
            line.kind = Kind::BrokenSection;
        } else {
            line.kind = Kind::Section;
            line.name = textutils::Trim(text.mid(1, close - 1));
        }
        return line;
    }
    const qsizetype equals = text.indexOf(u'=');
    // No "=", or "=" as the first character, leaves the line Other. "a=b=c" is key "a" with value
    // "b=c".
    if (equals <= 0)
        return line;
    const QString key = textutils::Trim(text.left(equals));
    if (key.isEmpty())
        return line;
    line.kind = Kind::Entry;
    line.name = key;
    line.value = textutils::Trim(text.mid(equals + 1));
    return line;
}

TIniDocument::Line TIniDocument::makeEntry(const QString& key, const QString& value)
{
    Line line;
    line.kind = Kind::Entry;
    line.name = key;
    line.value = textutils::Trim(value);
    // raw is rebuilt as plain "key=value", so value is trimmed while raw keeps the untrimmed text.
    line.raw = key.toUtf8() + '=' + value.toUtf8();
    return line;
}

TIniDocument::Line TIniDocument::makeSection(const QString& name)
{
    Line line;
    line.kind = Kind::Section;
    line.name = name;
    line.raw = '[' + name.toUtf8() + ']';
    return line;
}

QByteArray TIniDocument::serialize() const
{
    QByteArray out;
    if (m_byteOrderMark)
        out += kByteOrderMark;
    for (const Line& line : m_lines) {
        out += line.raw;
        out += '\n';
    }
    return out;
}

QList<bool> TIniDocument::membership(const QString& section) const
{
    QList<bool> inside;
    inside.reserve(m_lines.size());
    // Lines before any header belong to no section. A broken header closes the section above it.
    // For "[a] x=1 [B] y=2 [A] z=3", membership("a") gives true, true, false, false, true, true.
    bool current = false;
    for (const Line& line : m_lines) {
        if (line.kind == Kind::Section)
            current = sameName(line.name, section);
        else if (line.kind == Kind::BrokenSection)
            current = false;
        inside.append(current);
    }
    return inside;
}

std::optional<QString> TIniDocument::value(const QString& section, const QString& key) const
{
    const QList<bool> inside = membership(section);
    // The first matching entry in file order wins, even when it sits in a later block of the
    // section.
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        if (inside[i] && line.kind == Kind::Entry && sameName(line.name, key))
            return line.value;
    }
    return std::nullopt;
}

void TIniDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    const QList<bool> inside = membership(section);
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        Line& line = m_lines[i];
        if (inside[i] && line.kind == Kind::Entry && sameName(line.name, key)) {
            // Keep the key as the file spells it; other programs may care.
            line = makeEntry(line.name, value);
            return;
        }
    }
    // The first flagged line is always the section's first header, since membership turns true
    // only at a Section line.
    qsizetype header = -1;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (inside[i]) {
            header = i;
            break;
        }
    }
    if (header < 0) {
        m_lines.append(makeSection(section));
        m_lines.append(makeEntry(key, value));
        return;
    }
    // After the block's last entry, so that blank lines and comments that
    // lead into the next section stay where they are.
    qsizetype insertAt = header + 1;
    // Only the first block is scanned; the loop stops at the first line outside it. With a header
    // at 3, an entry at 4, a comment at 5 and the next header at 6, insertAt becomes 5.
    for (qsizetype i = header + 1; i < m_lines.size() && inside[i]; ++i) {
        if (m_lines[i].kind == Kind::Entry)
            insertAt = i + 1;
    }
    m_lines.insert(insertAt, makeEntry(key, value));
}

void TIniDocument::appendSection(const QString& section, const QList<std::pair<QString, QString>>& entries)
{
    m_lines.append(makeSection(section));
    // No check for an existing section or for duplicate keys; entries go in exactly as listed.
    for (const auto& [key, value] : entries)
        m_lines.append(makeEntry(key, value));
}

bool TIniDocument::removeKey(const QString& section, const QString& key)
{
    // A new list is built and swapped in only when something was dropped, so a miss leaves m_lines
    // untouched.
    const QList<bool> inside = membership(section);
    QList<Line> kept;
    kept.reserve(m_lines.size());
    bool removed = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        if (inside[i] && line.kind == Kind::Entry && sameName(line.name, key)) {
            removed = true;
            continue;
        }
        kept.append(line);
    }
    if (removed)
        m_lines = std::move(kept);
    return removed;
}

bool TIniDocument::removeSection(const QString& section)
{
    // Every flagged line goes, including blank lines and comments between a block's last entry and
    // the next header.
    const QList<bool> inside = membership(section);
    QList<Line> kept;
    kept.reserve(m_lines.size());
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (!inside[i])
            kept.append(m_lines[i]);
    }
    // A section with no header flags no line, so the sizes match and false is returned.
    const bool removed = kept.size() != m_lines.size();
    if (removed)
        m_lines = std::move(kept);
    return removed;
}

bool TIniDocument::hasSection(const QString& section) const
{
    // Only headers are checked, so a section with a header but no entries counts, and a broken
    // header never matches.
    for (const Line& line : m_lines) {
        if (line.kind == Kind::Section && sameName(line.name, section))
            return true;
    }
    return false;
}

QList<std::pair<QString, QString>> TIniDocument::entries(const QString& section) const
{
    const QList<bool> inside = membership(section);
    QList<std::pair<QString, QString>> result;
    QSet<QString> seen;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        if (!inside[i] || line.kind != Kind::Entry)
            continue;
        // Duplicates are found by case folding: "Key" then "KEY" yields one pair with the first
        // spelling and value.
        const QString folded = line.name.toCaseFolded();
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        result.append({line.name, line.value});
    }
    return result;
}

bool TIniDocument::isValidName(const QString& name)
{
    // parseLine trims names, so " a" would come back as "a". An "=" would split a key early and a
    // "]" would end a header early. A leading "[", ";" or "#" would read as a header or a comment.
    if (name.isEmpty() || textutils::Trim(name) != name || hasLineBreak(name))
        return false;
    if (name.contains(u'=') || name.contains(u']'))
        return false;
    return !(name.startsWith(u'[') || name.startsWith(u';') || name.startsWith(u'#'));
}

bool TIniDocument::isValidValue(const QString& value)
{
    // Only line breaks are refused, because each Line holds one physical line.
    return !hasLineBreak(value);
}
