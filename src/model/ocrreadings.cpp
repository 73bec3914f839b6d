#include "model/ocrreadings.h"

#include <QString>

#include <algorithm>
#include <cstdlib>

namespace {

// Amounts beyond this many digits are not worth the alternatives.
constexpr qsizetype kMaxDigits = 15;

void add(std::vector<qint64>& out, const QString& digits, qint64 original)
{
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    if (ok && value != 0 && value != original && std::find(out.begin(), out.end(), value) == out.end())
        out.push_back(value);
}

}  // namespace

std::vector<qint64> OcrAlternativeReadings(qint64 amount)
{
    std::vector<qint64> result;
    const qint64 size = std::llabs(amount);
    const QString digits = QString::number(size);
    if (size == 0 || digits.size() > kMaxDigits)
        return result;
    // One digit read as another, lost, or read twice.
    for (qsizetype i = 0; i < digits.size(); ++i) {
        for (char d = '0'; d <= '9'; ++d) {
            QString changed = digits;
            changed[i] = QChar::fromLatin1(d);
            add(result, changed, size);
            QString inserted = digits;
            inserted.insert(i, QChar::fromLatin1(d));
            add(result, inserted, size);
        }
        QString dropped = digits;
        dropped.remove(i, 1);
        add(result, dropped, size);
    }
    for (char d = '0'; d <= '9'; ++d)
        add(result, digits + QChar::fromLatin1(d), size);
    // The decimal mark lost (whole cents read as units) or one place off.
    if (size % 100 == 0)
        add(result, QString::number(size / 100), size);
    if (size % 10 == 0)
        add(result, QString::number(size / 10), size);
    add(result, QString::number(size * 10), size);
    if (amount < 0) {
        for (qint64& value : result)
            value = -value;
    }
    return result;
}
