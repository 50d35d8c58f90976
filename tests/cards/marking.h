#pragma once

#include "forms/texts.h"
#include "support/clerk.h"

// Marks ("H 刪除") or recalls ("H 救回") the record on the page, answering both boxes.
inline void turnMark(support::Clerk &clerk, const QString &command)
{
    clerk.alt('H');
    clerk.answer(forms::texts::confirmMark(command), forms::Answer::Yes);
    clerk.acknowledge(forms::texts::markChanged(command));
}
