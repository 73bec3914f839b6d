/*
 * Turns pasted text into a path: takes the first non-empty line, strips one pair of quotes, and
 * expands file: URLs and a leading "~/".
 */
#include "app/pastedpath.h"

#include "textvalues/textutils.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

QString PathFromPastedText(const QString& text)
{
    QString path;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]")))) {
        path = textutils::Trim(line);
        if (!path.isEmpty())
            break;
    }
    if (path.size() >= 2) {
        const QChar first = path.front();
        if ((first == u'"' || first == u'\'') && path.back() == first)
            path = textutils::Trim(path.mid(1, path.size() - 2));
    }
    if (path.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
        const QUrl url(path);
        if (url.isValid() && url.isLocalFile())
            return url.toLocalFile();
    }
    if (path.startsWith(QStringLiteral("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}
