#include "accounting/period_boxes.h"

#include "accounting/texts.h"
#include "forms/form.h"
#include "forms/labels.h"
#include "forms/layout.h"

using namespace forms;

namespace accounting {
namespace {

Box *dayBox(const QString &name, QDate day, const Action &onLeave)
{
    auto *box =
        new Box(name, {.format = Format::date(), .writable = always, .ime = Ime::Off, .onLeave = onLeave});
    box->setValue(day);
    return box;
}

} // namespace

PeriodBoxes::PeriodBoxes(const Options &options)
    : m_first(dayBox(options.nameStem + "1", options.initial.first, [this] { dayLeft(*m_first, {}); }))
    , m_last(dayBox(options.nameStem + "2", options.initial.last,
                    [this, then = options.onLastDayLeft] { dayLeft(*m_last, then); }))
{
    setLayout(row({options.prompt, m_first, "至", m_last, note(options.hint), stretch()}));
}

// A blank day would make a period without an end, which holds nothing: say so instead.
void PeriodBoxes::dayLeft(Box &day, const Action &then)
{
    if (!day.dateValue().isValid()) {
        tell(this, texts::noDate);
        refuseAndFocus(&day);
    } else if (then) {
        then();
    }
}

} // namespace accounting
