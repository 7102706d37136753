#pragma once

#include "base/Clock.h"

namespace quorra::test {

// A clock that shows the moment the test sets: 10/06/2005 09:00 unless told otherwise.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime at = QDateTime(QDate(2005, 6, 10), QTime(9, 0)))
        : moment(std::move(at)) {}
    QDateTime now() const override { return moment; }

    QDateTime moment;
};

} // namespace quorra::test
