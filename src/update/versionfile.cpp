/*
 * Reads the bytes of a name=value text into a TVersionFile, keeping the first version entry and
 * the first description entry and ignoring every other line.
 */
#include "update/versionfile.h"

#include "textvalues/textutils.h"

#include <QStringList>

TVersionFile ParseVersionFile(const QByteArray& content)
{
    TVersionFile file;
    // These flags make the first line of each name win: a later duplicate is skipped instead of
    // overwriting the value already taken.
    bool haveVersion = false;
    bool haveDescription = false;
    QString text = QString::fromUtf8(content);
    // CR LF becomes LF before the split, so files with either line end split into the same lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = text.split(u'\n');
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString name = textutils::Trim(line.left(equals));
        // Only the first '=' separates name from value: "version = 3.0=x" gives the value "3.0=x".
        const QString value = textutils::Trim(line.mid(equals + 1));
        if (!haveVersion && name.compare(QStringLiteral("version"), Qt::CaseInsensitive) == 0) {
            file.version = value;
            haveVersion = true;
        } else if (!haveDescription && name.compare(QStringLiteral("description"), Qt::CaseInsensitive) == 0) {
            file.description = value;
            haveDescription = true;
        }
    }
    return file;
}
