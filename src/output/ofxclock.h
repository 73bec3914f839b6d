#pragma once
// The clock the OFX writer reads: the moment written as DTSERVER, as the
// date of an empty date and inside generated references, and the local time
// zone's offset from UTC written after every date.
//
// The process uses the system clock. Tests install a fixed one with
// ScopedOFXClock so that time stamps and offsets are known. Main thread
// only, like the writer's other settings.

#include <QDateTime>

#include <functional>
#include <optional>

struct TOFXClock {
    // The local wall-clock time now, to the millisecond.
    std::function<QDateTime()> now;
    // Seconds east of UTC of the local time zone at the current moment
    // (-18000 five hours west); nullopt when the zone cannot be told.
    std::function<std::optional<int>()> utcOffsetSeconds;
};

// QDateTime::currentDateTime and the system time zone.
TOFXClock SystemOFXClock();
// A clock that always answers the same moment and offset.
TOFXClock FixedOFXClock(const QDateTime& now, std::optional<int> utcOffsetSeconds);

// The clock in use.
const TOFXClock& OFXClock();

// Installs another clock for the lifetime of the object (tests).
class ScopedOFXClock {
public:
    explicit ScopedOFXClock(TOFXClock clock);
    ~ScopedOFXClock();
    ScopedOFXClock(const ScopedOFXClock&) = delete;
    ScopedOFXClock& operator=(const ScopedOFXClock&) = delete;

private:
    TOFXClock m_saved;
};
