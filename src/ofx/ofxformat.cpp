#include "ofx/ofxformat.h"

#include "ofx/ofxclock.h"
#include "ofx/ofxoptions.h"
#include "ofx/ofxstate.h"
#include "textvalues/formatsettings.h"

#include <QDate>
#include <QTime>

#include <cmath>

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

TMoment nowMoment()
{
    const QDateTime now = OFXClock().now();
    if (!now.isValid())
        return {QDate(1899, 12, 30), QTime(0, 0)};
    return {now.date(), now.time()};
}

constexpr int kPowersOfTen[] = {1, 10, 100, 1000, 10000};

// The value as width decimal digits, zero-padded, appended to out. Every
// date and time field fits its width; anything else is left to
// QString::arg, which wrote every field before: the direct digits spare the
// formatting machinery on each date and reference of a file.
void appendDigits(QString& out, int value, int width)
{
    if (value < 0 || width < 1 || width > 4 || value >= kPowersOfTen[width]) {
        out += QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
        return;
    }
    char16_t text[4];
    for (int i = width - 1; i >= 0; --i) {
        text[i] = char16_t(u'0' + value % 10);
        value /= 10;
    }
    out.append(QStringView(text, width));
}

void appendEightDigits(QString& out, const TMoment& m)
{
    appendDigits(out, m.date.year(), 4);
    appendDigits(out, m.date.month(), 2);
    appendDigits(out, m.date.day(), 2);
}

void appendFourteenDigits(QString& out, const TMoment& m)
{
    appendEightDigits(out, m);
    appendDigits(out, m.time.hour(), 2);
    appendDigits(out, m.time.minute(), 2);
    appendDigits(out, m.time.second(), 2);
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

void appendUtcOffsetSuffix(QString& out)
{
    const std::optional<int> seconds = OFXClock().utcOffsetSeconds();
    int hours = seconds ? *seconds / kSecondsPerHour : 0;  // truncated toward zero
    if (hours > kMaxOffsetHours)
        hours = kMaxOffsetHours;
    out += u'[';
    out += QString::number(hours);
    out += u']';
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

    TMoment moment;
    if (withOffset && date == 0)
        moment = nowMoment();
    else if (!momentOf(date, moment))
        // A value that is no date: the moment of writing, in the target's
        // own pattern so that every date of the file reads alike.
        moment = nowMoment();

    QString text;
    text.reserve(kDateTextCapacity);
    appendFormatted(text, moment, pattern, qtPattern);
    if (withOffset)
        appendUtcOffsetSuffix(text);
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
    const TMoment m = nowMoment();
    appendFourteenDigits(out, m);
    appendDigits(out, m.time.msec(), 3);
}

}  // namespace ofxformat
