/*
 * Decides whether a fetched version text is newer than the running one. Each text is passed
 * through textutils::Trim, cut at its first '-' and split on '.', and the parts are compared
 * pairwise as digit strings rather than as integers. IsNewerVersion first rejects a fetched text
 * that IsValidVersion refuses. It then swaps an invalid running text for "0" before calling
 * CompareVersions.
 */
#include "update/versioncompare.h"

#include "textvalues/textutils.h"

#include <QStringList>

namespace {

QString numberPart(const QString& version)
{
    const QString text = textutils::Trim(version);
    const qsizetype dash = text.indexOf(u'-');
    return dash < 0 ? text : text.left(dash);
}

bool isDigits(const QString& part)
{
    if (part.isEmpty())
        return false;
    for (const QChar c : part) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Numbers of any length compare without converting them, so that no
// version text can overflow an integer.
int compareNumbers(QString a, QString b)
{
    // Drops leading zeros but always keeps the last character, so "007" becomes "7" and "000"
    // becomes "0".
    auto stripZeros = [](QString& s) {
        qsizetype first = 0;
        while (first < s.size() - 1 && s[first] == u'0')
            ++first;
        s = s.mid(first);
    };
    if (a.isEmpty())
        a = QStringLiteral("0");
    if (b.isEmpty())
        b = QStringLiteral("0");
    stripZeros(a);
    stripZeros(b);
    // Once zeros are stripped, a longer digit string is the larger number. For example, "10"
    // against "9" returns 1 here without the digits being compared.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return QString::compare(a, b) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace

bool IsValidVersion(const QString& version)
{
    // An empty text splits into one empty part, which isDigits rejects. So "" and "-beta" are
    // invalid, and so is "3..1" with its empty middle part.
    const QStringList parts = numberPart(version).split(u'.');
    for (const QString& part : parts) {
        if (!isDigits(part))
            return false;
    }
    return true;
}

int CompareVersions(const QString& a, const QString& b)
{
    const QStringList left = numberPart(a).split(u'.');
    const QStringList right = numberPart(b).split(u'.');
    const qsizetype count = qMax(left.size(), right.size());
    for (qsizetype i = 0; i < count; ++i) {
        // A part that is missing or not all digits is compared as empty, which compareNumbers
        // treats as "0". For "3.1" against "3.1.0", index 2 compares "" with "0" and the loop ends
        // with 0.
        const QString x = i < left.size() && isDigits(left[i]) ? left[i] : QString();
        const QString y = i < right.size() && isDigits(right[i]) ? right[i] : QString();
        const int order = compareNumbers(x, y);
        if (order != 0)
            return order;
    }
    return 0;
}

bool IsNewerVersion(const QString& fetched, const QString& running)
{
    if (!IsValidVersion(fetched))
        return false;
    const QString own = IsValidVersion(running) ? running : QStringLiteral("0");
    return CompareVersions(fetched, own) > 0;
}
