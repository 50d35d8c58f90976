#pragma once

#include "forms/box.h"
#include "rules/period.h"

namespace accounting {

// The first and the last day of a period, between a prompt and a hint that names the default.
class PeriodBoxes : public QWidget
{
    Q_OBJECT

public:
    struct Options {
        QString nameStem = "txt_nt"; // of the two boxes, which end in 1 and 2
        QString prompt = "請輸入日期 自";
        QString hint = "(內定一個月) ";
        rules::Period initial;
        forms::Action onLastDayLeft;
    };

    explicit PeriodBoxes(const Options &options);

    rules::Period period() const { return {m_first->dateValue(), m_last->dateValue()}; }

private:
    forms::Box *m_first;
    forms::Box *m_last;
};

// From so many days ago until today.
inline rules::Period reachingBack(int days, QDate today)
{
    return {today.addDays(-days), today};
}

} // namespace accounting
