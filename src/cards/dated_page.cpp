/*
 * Gives a page of records its common layout and keeps its two dates. beginRecord appends through
 * the virtual appendRecord and then stamps both dates, and finishRecord renews the second. Derived
 * pages call layOut from their constructors and may replace how a record is appended.
 */
#include "cards/dated_page.h"

#include "forms/labels.h"
#include "forms/look.h"

using namespace forms;

namespace cards {

DatedPage::DatedPage(const QString &name, store::Table &table, Texts texts, const Dates &dates,
                     const rules::Clock &clock)
    : RecordPage(name, table, std::move(texts))
    , m_dates(dates)
    , m_clock(clock)
{
    setBackdrop(this, "bk_1.bmp");
}

bool DatedPage::appendRecord()
{
    table().append();
    return true;
}

void DatedPage::layOut(const QString &title, const Item &body, const Items &commands, const Item &corner)
{
    setContent(column({row({banner(title), stretch(), markedLabel(), corner}), grow(body),
                       row({editButtons(), stretch(), moveButtons(), stretch(), row(commands)})}));
}

QLayout *DatedPage::counter()
{
    return row({recordNumberBox("txt_ac1", table()), "/", recordCountBox("txt_ac2", table())});
}

bool DatedPage::beginRecord()
{
    // The dates go to the current record, so without this return a clerk who backed out would have
    // the record before restamped.
    if (!appendRecord())
        return false;
    table().set(m_dates.created, m_clock.today());
    table().set(m_dates.updated, m_clock.today());
    return true;
}

void DatedPage::finishRecord()
{
    // The created date stays: a record added on the 3rd and saved again on the 9th carries both
    // days.
    table().set(m_dates.updated, m_clock.today());
}

} // namespace cards
