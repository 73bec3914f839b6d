/*
 * Provides a replaceable clock for OFX output. One process-wide instance, starting as the system
 * clock, supplies the current time and the UTC offset. ScopedOFXClock swaps in another clock for
 * its lifetime and restores the saved one when destroyed, so nested scopes unwind in order.
 */
#include "ofx/ofxclock.h"

#include <QTimeZone>

namespace {

TOFXClock& currentClock()
{
    static TOFXClock clock = SystemOFXClock();
    return clock;
}

}  // namespace

TOFXClock SystemOFXClock()
{
    return TOFXClock {
        .now = [] { return QDateTime::currentDateTime(); },
        .utcOffsetSeconds = []() -> std::optional<int> {
            const QTimeZone zone = QTimeZone::systemTimeZone();
            // An invalid system zone yields no offset rather than zero.
            if (!zone.isValid())
                return std::nullopt;
            return zone.offsetFromUtc(QDateTime::currentDateTimeUtc());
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
