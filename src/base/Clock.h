#pragma once

#include <QDateTime>

namespace quorra {

// The local date and time as the program sees it; tests put the calendar where they need it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace quorra
