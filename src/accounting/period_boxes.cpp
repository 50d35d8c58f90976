#include "accounting/period_boxes.h"

#include "forms/form.h"
#include "forms/labels.h"
#include "forms/layout.h"

using namespace forms;

namespace accounting {
namespace {

// A blank day would make a period without an end, which holds nothing: it is refused instead.
Box *dayBox(const QString &name, QDate day, const Action &onLeave = {})
{
    auto *box = new Box(name, {.format = Format::date(),
                               .writable = always,
                               .ime = Ime::Off,
                               .refusal = refusesBlankDate(),
                               .onLeave = onLeave});
    box->setValue(day);
    return box;
}

} // namespace

PeriodBoxes::PeriodBoxes(const Options &options)
    : m_first(dayBox(options.nameStem + "1", options.initial.first))
    , m_last(dayBox(options.nameStem + "2", options.initial.last, options.onLastDayLeft))
{
    setLayout(row({options.prompt, m_first, "至", m_last, note(options.hint), stretch()}));
}

} // namespace accounting
