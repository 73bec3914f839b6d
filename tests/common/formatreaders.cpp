/*
 * Parses QIF and CSV bytes back into plain records for tests. ReadQif walks the lines itself and
 * stops at the first broken rule, leaving a message in the result. ReadCsv feeds the bytes to
 * libcsv, whose callbacks collect fields into a shared CsvState until each record ends.
 */
#include "common/formatreaders.h"

#include <csv.h>

namespace {

// Collects libcsv's callbacks: fields gather in current until endRecord moves them into records as
// one list.
struct CsvState {
    QList<QStringList> records;
    QStringList current;
};

void endField(void* data, size_t size, void* state)
{
    static_cast<CsvState*>(state)->current.append(QString::fromUtf8(static_cast<const char*>(data), qsizetype(size)));
}

void endRecord(int, void* state)
{
    auto* s = static_cast<CsvState*>(state);
    s->records.append(s->current);
    s->current.clear();
}

}  // namespace

QifFile ReadQif(const QByteArray& bytes)
{
    QifFile file;
    // A final newline leaves an empty last piece, which is dropped so it is not taken for an empty
    // line; carriage returns are stripped so CRLF files read the same.
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    if (lines.isEmpty() || !(lines.first().startsWith("!Type:") || lines.first() == "!Account")) {
        file.error = QStringLiteral("no !Type header");
        return file;
    }
    QString account;
    QifRecord record;
    QString seen;
    bool open = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        // Header lines count only between records; inside an open record they fall through and
        // fail as an unknown field letter.
        if (line == "!Account" && !open) {
            // N and T lines up to "^".
            QString name;
            QString type;
            for (++i; i < lines.size() && lines.at(i) != "^"; ++i) {
                if (lines.at(i).startsWith('N'))
                    name = QString::fromUtf8(lines.at(i).mid(1));
                else if (lines.at(i).startsWith('T'))
                    type = QString::fromUtf8(lines.at(i).mid(1));
            }
            // Running out of lines before "^" is an error; otherwise the loop's ++i steps past
            // that "^".
            if (i >= lines.size() || name.isEmpty() || type.isEmpty()) {
                file.error = QStringLiteral("an !Account block without name, type or end");
                return file;
            }
            account = name;
            file.accounts.append(name);
            file.accountTypes.append(type);
            continue;
        }
        if (line.startsWith("!Type:") && !open) {
            // Only the first "!Type:" is kept, so "!Type:Bank" gives type "Bank" and later headers
            // just start new sections.
            if (file.type.isEmpty())
                file.type = QString::fromUtf8(line.mid(6));
            continue;
        }
        if (file.type.isEmpty()) {
            file.error = QStringLiteral("no !Type header");
            return file;
        }
        if (line == "^") {
            // Records are numbered from 1 in the message, so a third record that fails reports
            // record 3.
            if (!seen.contains(u'D') || !seen.contains(u'T')) {
                file.error = QStringLiteral("record %1 lacks D or T").arg(file.records.size() + 1);
                return file;
            }
            record.account = account;
            file.records.append(record);
            record = {};
            seen.clear();
            open = false;
            continue;
        }
        if (line.isEmpty()) {
            file.error = QStringLiteral("empty line %1").arg(i + 1);
            return file;
        }
        const QChar code = QChar::fromLatin1(line.at(0));
        const QString value = QString::fromUtf8(line.mid(1));
        QString* field = nullptr;
        switch (code.unicode()) {
        case 'D': field = &record.date; break;
        case 'T': field = &record.amount; break;
        case 'P': field = &record.payee; break;
        case 'M': field = &record.memo; break;
        case 'N': field = &record.number; break;
        default: break;
        }
        // A letter outside D, T, P, M and N, or one already in seen for this record, ends the
        // read.
        if (!field || seen.contains(code)) {
            file.error = QStringLiteral("line %1: unexpected \"%2\"").arg(i + 1).arg(QString::fromUtf8(line));
            return file;
        }
        seen.append(code);
        *field = value;
        open = true;
    }
    // Lines after the last "^" leave open set, which is the error here.
    if (open)
        file.error = QStringLiteral("the last record is not closed by ^");
    return file;
}

QList<QStringList> ReadCsv(const QByteArray& bytes, QString* error)
{
    csv_parser parser;
    CsvState state;
    // CSV_STRICT_FINI also makes csv_fini fail on a quoted field still open at the end.
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        *error = QStringLiteral("libcsv did not start");
        return {};
    }
    // csv_parse returns how many bytes it consumed, which is fewer than given on an error;
    // csv_fini then flushes a last record that has no trailing newline.
    const size_t read = csv_parse(&parser, bytes.constData(), size_t(bytes.size()), endField, endRecord, &state);
    if (read != size_t(bytes.size()) || csv_fini(&parser, endField, endRecord, &state) != 0)
        *error = QString::fromLatin1(csv_strerror(csv_error(&parser)));
    csv_free(&parser);
    return state.records;
}
