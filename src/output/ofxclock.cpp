#include "output/ofxclock.h"

#include <QTimeZone>

namespace {

TOFXClock& currentClock()
{
    static TOFXClock clock = SystemOFXClock();
    return clock;
}

// Reading the local time zone goes to the zone files on every call, and the
// writer reads the clock for every date and reference it writes. Offsets are
// therefore kept for the rest of the second they were read in: the
// remembered answer of a lookup, and the second it belongs to.
struct TOffsetCache {
    qint64 second = 0;
    bool known = false;
    std::optional<int> offset;

    template <typename Lookup>
    std::optional<int> at(qint64 utcSecond, Lookup lookup)
    {
        if (!known || second != utcSecond) {
            offset = lookup();
            second = utcSecond;
            known = true;
        }
        return offset;
    }
};

}  // namespace

TOFXClock SystemOFXClock()
{
    return TOFXClock {
        // UTC plus the offset the local clock had this second: the reading
        // of QDateTime::currentDateTime to the millisecond.
        .now = [] {
            thread_local TOffsetCache localClock;
            const QDateTime utc = QDateTime::currentDateTimeUtc();
            const std::optional<int> offset = localClock.at(utc.toSecsSinceEpoch(),
                [] { return std::optional<int>(QDateTime::currentDateTime().offsetFromUtc()); });
            return utc.toOffsetFromUtc(*offset);
        },
        .utcOffsetSeconds = [] {
            thread_local TOffsetCache systemZone;
            const QDateTime utc = QDateTime::currentDateTimeUtc();
            return systemZone.at(utc.toSecsSinceEpoch(), [&utc]() -> std::optional<int> {
                const QTimeZone zone = QTimeZone::systemTimeZone();
                if (!zone.isValid())
                    return std::nullopt;
                return zone.offsetFromUtc(utc);
            });
        },
    };
}

TOFXClock FixedOFXClock(const QDateTime& now, std::optional<int> utcOffsetSeconds)
{
    return TOFXClock {
        .now = [now] { return now; },
        .utcOffsetSeconds = [utcOffsetSeconds] { return utcOffsetSeconds; },
    };
}

const TOFXClock& OFXClock() { return currentClock(); }

ScopedOFXClock::ScopedOFXClock(TOFXClock clock) : m_saved(currentClock())
{
    currentClock() = std::move(clock);
}

ScopedOFXClock::~ScopedOFXClock() { currentClock() = m_saved; }
