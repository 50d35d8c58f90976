#pragma once

#include <QDateTime>

namespace rules {

// The system clock. Screens are handed one, so that tests can choose the day.
class Clock
{
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
    QDate today() const { return now().date(); }
};

} // namespace rules
