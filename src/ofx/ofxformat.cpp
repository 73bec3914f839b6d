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

QString digits(int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }

QString eightDigits(const TMoment& m)
{
    return digits(m.date.year(), 4) + digits(m.date.month(), 2) + digits(m.date.day(), 2);
}

QString fourteenDigits(const TMoment& m)
{
    return eightDigits(m) + digits(m.time.hour(), 2) + digits(m.time.minute(), 2) + digits(m.time.second(), 2);
}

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

QString format(const TMoment& m, TDatePattern pattern, const QString& qtPattern)
{
    if (!qtPattern.isEmpty())
        return QDateTime(m.date, m.time, Qt::UTC).toString(qtPattern);
    switch (pattern) {
    case TDatePattern::Eight:
        return eightDigits(m);
    case TDatePattern::Fourteen:
        return fourteenDigits(m);
    case TDatePattern::Standard:
        break;
    }
    // Milliseconds are never written, only the literal ".000".
    return fourteenDigits(m) + QStringLiteral(".000");
}

QString utcOffsetSuffix()
{
    const std::optional<int> seconds = OFXClock().utcOffsetSeconds();
    int hours = seconds ? *seconds / kSecondsPerHour : 0;  // truncated toward zero
    if (hours > kMaxOffsetHours)
        hours = kMaxOffsetHours;
    return QStringLiteral("[%1]").arg(hours);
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

    QString text = format(moment, pattern, qtPattern);
    if (withOffset)
        text += utcOffsetSuffix();
    return text;
}

QString DateDigits(TDateTime date)
{
    TMoment moment;
    if (!momentOf(date, moment))
        moment = nowMoment();
    return eightDigits(moment);
}

QString NowStamp()
{
    const TMoment m = nowMoment();
    return fourteenDigits(m) + digits(m.time.msec(), 3);
}

}  // namespace ofxformat
