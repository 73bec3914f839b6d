#include "output/ofxformat.h"

#include "output/ofxclock.h"
#include "output/ofxoptions.h"
#include "output/ofxstate.h"
#include "textvalues/formatsettings.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <bit>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace ofxformat {

namespace {

constexpr qint64 kMsecPerDay = 24LL * 60 * 60 * 1000;
constexpr int kSecondsPerHour = 60 * 60;
// Offsets east of UTC beyond twelve hours (the Pacific date-line zones)
// are written as twelve, the most the time-zone suffix is read with.
constexpr int kMaxOffsetHours = 12;

// A calendar moment without time zone: day numbers carry none, and building
// a local QDateTime would move times that fall into a daylight-saving gap.
struct TMoment {
    QDate date;
    QTime time;
};

bool momentOf(TDateTime value, TMoment& moment)
{
    const QDate date = ToQDate(value);
    if (!date.isValid())
        return false;
    qint64 msec = std::llround(TimeOf(value) * double(kMsecPerDay));
    // A fraction that rounds up to a whole day stays on its own day.
    if (msec >= kMsecPerDay)
        msec = kMsecPerDay - 1;
    moment = {date, QTime::fromMSecsSinceStartOfDay(int(msec))};
    return true;
}

TMoment momentOfClock(const QDateTime& now)
{
    if (!now.isValid())
        return {QDate(1899, 12, 30), QTime(0, 0)};
    return {now.date(), now.time()};
}

TMoment nowMoment() { return momentOfClock(OFXClock().now()); }

constexpr int kPowersOfTen[] = {1, 10, 100, 1000, 10000};

struct TField {
    int value;
    int width;  // 1 to 4
};

// The fields as zero-padded decimal digits of their widths, appended to out
// in one step. Every date and time field fits its width; a value that does
// not is written by QString::arg, which wrote every field before: the
// direct digits spare the formatting machinery on each date and reference
// of a file.
void appendFields(QString& out, std::initializer_list<TField> fields)
{
    char16_t text[32];
    qsizetype size = 0;
    for (const TField& field : fields) {
        int value = field.value;
        if (value < 0 || value >= kPowersOfTen[field.width]) {
            out.append(QStringView(text, size));
            size = 0;
            out += QStringLiteral("%1").arg(value, field.width, 10, QLatin1Char('0'));
            continue;
        }
        for (int i = field.width - 1; i >= 0; --i) {
            text[size + i] = char16_t(u'0' + value % 10);
            value /= 10;
        }
        size += field.width;
    }
    out.append(QStringView(text, size));
}

void appendEightDigits(QString& out, const TMoment& m)
{
    int year = 0, month = 0, day = 0;
    m.date.getDate(&year, &month, &day);
    appendFields(out, {{year, 4}, {month, 2}, {day, 2}});
}

void appendFourteenDigits(QString& out, const TMoment& m, std::optional<int> msec = std::nullopt)
{
    int year = 0, month = 0, day = 0;
    m.date.getDate(&year, &month, &day);
    if (msec)
        appendFields(out, {{year, 4}, {month, 2}, {day, 2}, {m.time.hour(), 2}, {m.time.minute(), 2},
                           {m.time.second(), 2}, {*msec, 3}});
    else
        appendFields(out, {{year, 4}, {month, 2}, {day, 2}, {m.time.hour(), 2}, {m.time.minute(), 2},
                           {m.time.second(), 2}});
}

// Room for the longest date text without pattern: fourteen digits, ".000"
// and an offset such as "[-12]" (longer years and offsets only grow it).
constexpr qsizetype kDateTextCapacity = 24;

enum class TDatePattern { Standard, Fourteen, Eight };

TDatePattern patternOfTarget(int target)
{
    switch (target) {
    case ofxoptions::kPeachTree:
        return TDatePattern::Eight;
    case ofxoptions::kMSMoney99:
    case ofxoptions::kDominioContabil:
        return TDatePattern::Fourteen;
    default:
        return TDatePattern::Standard;
    }
}

// The date of the moment, appended to out.
void appendFormatted(QString& out, const TMoment& m, TDatePattern pattern, const QString& qtPattern)
{
    if (!qtPattern.isEmpty()) {
        out += QDateTime(m.date, m.time, Qt::UTC).toString(qtPattern);
        return;
    }
    switch (pattern) {
    case TDatePattern::Eight:
        appendEightDigits(out, m);
        return;
    case TDatePattern::Fourteen:
        appendFourteenDigits(out, m);
        return;
    case TDatePattern::Standard:
        break;
    }
    // Milliseconds are never written, only the literal ".000".
    appendFourteenDigits(out, m);
    out += u".000";
}

int utcOffsetHours()
{
    const std::optional<int> seconds = OFXClock().utcOffsetSeconds();
    const int hours = seconds ? *seconds / kSecondsPerHour : 0;  // truncated toward zero
    return std::min(hours, kMaxOffsetHours);
}

// The text of the last date written from a day number. The rows of a
// statement come in date order, several to a day, so most dates repeat the
// one before. The text depends on nothing but the key: the value, the
// target (its pattern and whether it has an offset) and the offset.
struct TDateTextCache {
    quint64 dateBits = 0;
    int target = 0;
    int offsetHours = 0;
    QString text;  // empty: nothing kept yet
};

TDateTextCache& dateTextCache()
{
    static TDateTextCache cache;  // main thread only, like the writer
    return cache;
}

}  // namespace

QString AmountText(double value)
{
    if (!std::isfinite(value))
        value = 0;
    QString text = QString::number(value, 'f', 2);
    if (text == QLatin1String("-0.00"))
        text.remove(0, 1);
    text.replace(u'.', FormatSettings().DecimalSeparator);
    return text;
}

QString DateText(TDateTime date, const QString& qtPattern)
{
    const int target = OFXWriterState().target;
    const TDatePattern pattern = patternOfTarget(target);
    const bool withOffset = target != ofxoptions::kPeachTree && target != ofxoptions::kMSMoney99;

    // The clock is asked for the offset at most once per date.
    std::optional<int> offsetHours;
    const auto offset = [&offsetHours] {
        if (!offsetHours)
            offsetHours = utcOffsetHours();
        return *offsetHours;
    };

    // Only a day number in the target's own pattern is kept: the empty date
    // and a value that is no date are the moment of writing.
    const bool keepable = qtPattern.isEmpty() && !(withOffset && date == 0);
    const quint64 dateBits = std::bit_cast<quint64>(date);
    TDateTextCache& cache = dateTextCache();
    if (keepable && !cache.text.isEmpty() && cache.dateBits == dateBits && cache.target == target
        && (!withOffset || cache.offsetHours == offset()))
        return cache.text;

    TMoment moment;
    const bool isDate = !(withOffset && date == 0) && momentOf(date, moment);
    if (!isDate)
        // The empty date, or a value that is no date: the moment of writing,
        // in the target's own pattern so that every date of the file reads
        // alike.
        moment = nowMoment();

    QString text;
    text.reserve(kDateTextCapacity);
    appendFormatted(text, moment, pattern, qtPattern);
    if (withOffset) {
        text += u'[';
        text += QString::number(offset());
        text += u']';
    }
    if (keepable && isDate)
        cache = {dateBits, target, withOffset ? offset() : 0, text};
    return text;
}

QString DateDigits(TDateTime date)
{
    TMoment moment;
    if (!momentOf(date, moment))
        moment = nowMoment();
    QString text;
    text.reserve(8);
    appendEightDigits(text, moment);
    return text;
}

QString NowStamp()
{
    QString text;
    text.reserve(17);
    AppendNowStamp(text);
    return text;
}

void AppendNowStamp(QString& out)
{
    // The digits of the clock reading last written. A record takes about a
    // microsecond, so hundreds of references in a row read the same
    // millisecond; the local date and time are a function of the instant
    // and the offset from UTC, which together are the key.
    struct TStampCache {
        qint64 msecs = 0;
        int offsetSeconds = 0;
        QString digits;  // empty: nothing kept yet
    };
    static TStampCache cache;  // main thread only, like the writer

    const QDateTime now = OFXClock().now();
    if (!now.isValid()) {
        const TMoment m = momentOfClock(now);
        appendFourteenDigits(out, m, m.time.msec());
        return;
    }
    const qint64 msecs = now.toMSecsSinceEpoch();
    const int offsetSeconds = now.offsetFromUtc();
    if (cache.digits.isEmpty() || cache.msecs != msecs || cache.offsetSeconds != offsetSeconds) {
        const TMoment m = momentOfClock(now);
        QString digits;
        appendFourteenDigits(digits, m, m.time.msec());
        cache = {msecs, offsetSeconds, digits};
    }
    out += cache.digits;
}

}  // namespace ofxformat
