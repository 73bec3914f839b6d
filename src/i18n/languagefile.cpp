/*
 * Reads a language file's bytes under a size cap, splits them into lines and groups the entry
 * lines into named sections. ParseLanguageEntry and ExpandLineBreaks then work on single lines
 * that a window takes from a section. Parse of bytes runs SplitLanguageLines and then the
 * line-list Parse. That Parse clears earlier content first, so each Parse replaces what was there.
 */
#include "i18n/languagefile.h"

#include "textvalues/textutils.h"

#include <QFile>
#include <QFileInfo>

TLanguageEntry ParseLanguageEntry(const QString& line)
{
    TLanguageEntry entry;
    const qsizetype equals = line.indexOf(u'=');
    const QString keyText = textutils::Trim(equals < 0 ? line : line.left(equals));
    bool ok = false;
    const qlonglong number = keyText.toLongLong(&ok, 10);
    // Any number that fits 64 bits is masked to its low 16 bits: "70000" gives 4464 and "-1" gives
    // 65535.
    if (ok)
        entry.key = static_cast<quint16>(static_cast<qulonglong>(number) & 0xFFFFu);
    if (equals >= 0)
        entry.value = textutils::Trim(line.mid(equals + 1));
    return entry;
}

QString ExpandLineBreaks(const QString& value)
{
    QString result = value;
    result.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return result;
}

QStringList SplitLanguageLines(const QByteArray& utf8)
{
    QString text = QString::fromUtf8(utf8);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QStringList lines;
    const qsizetype size = text.size();
    qsizetype start = 0;
    // The loop runs one past the end so that the last line, which has no line end, is still
    // appended.
    for (qsizetype i = 0; i <= size; ++i) {
        const bool atEnd = i == size;
        const QChar c = atEnd ? QChar() : text.at(i);
        if (!atEnd && c != u'\r' && c != u'\n')
            continue;
        // Zero-length stretches between line ends are not appended, which drops empty lines:
        // "a\r\n\r\nb" gives "a" and "b".
        if (i > start)
            lines.append(text.mid(start, i - start));
        // CR LF counts as one line end; a lone CR or a lone LF also ends a line.
        if (!atEnd && c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    return lines;
}

bool ReadLanguageBytes(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // Directories, devices and pipes fail here, before anything is opened.
    if (!info.isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // In pieces: asking QIODevice for the whole cap at once would reserve
    // that much memory for every file, and the file is read for every window.
    char piece[64 * 1024];
    while (bytes.size() < kMaxLanguageFileBytes) {
        // Each read asks for no more than the room left under the cap, so bytes never grows past
        // it.
        const qint64 got = file.read(piece, qMin<qint64>(sizeof piece, kMaxLanguageFileBytes - bytes.size()));
        if (got <= 0)
            break;
        bytes.append(piece, got);
    }
    // An empty file counts as a failure too.
    return !bytes.isEmpty();
}

void TLanguageFileContent::Clear()
{
    m_sections.clear();
    m_firstByName.clear();
}

void TLanguageFileContent::Parse(const QByteArray& utf8)
{
    Parse(SplitLanguageLines(utf8));
}

void TLanguageFileContent::Parse(const QStringList& lines)
{
    Clear();
    QString currentName = kDefaultSectionName;
    qsizetype current = -1;   // no list until the first entry line
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        const qsizetype open = line.indexOf(u'[');
        if (open >= 0) {
            const qsizetype close = line.indexOf(u']', open + 1);
            currentName = close < 0 ? line.mid(open + 1) : line.mid(open + 1, close - open - 1);
            current = -1;
            continue;
        }
        // A section is created only when its first entry line arrives, so a header followed
        // directly by another header leaves none. A repeated name gets a new section, but the
        // index keeps pointing at the first.
        if (current < 0) {
            m_sections.append({currentName, {}});
            current = m_sections.size() - 1;
            const QString folded = currentName.toCaseFolded();
            if (!m_firstByName.contains(folded))
                m_firstByName.insert(folded, current);
        }
        m_sections[current].lines.append(line);
    }
}

const QStringList* TLanguageFileContent::Section(const QString& name) const
{
    const auto found = m_firstByName.constFind(name.toCaseFolded());
    if (found == m_firstByName.constEnd())
        return nullptr;
    return &m_sections.at(found.value()).lines;
}

QStringList TLanguageFileContent::SectionNames() const
{
    QStringList names;
    for (const TSection& section : m_sections)
        names.append(section.name);
    return names;
}
