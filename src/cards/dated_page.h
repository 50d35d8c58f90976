#pragma once

#include "forms/record_page.h"
#include "rules/clock.h"

namespace cards {

// A page whose records carry the day they were added and the day they were last saved on it.
class DatedPage : public forms::RecordPage
{
    Q_OBJECT

protected:
    struct Dates {
        store::Date created;
        store::Date updated;
    };

    DatedPage(const QString &name, store::Table &table, Texts texts, const Dates &dates,
              const rules::Clock &clock);

    // Appends the new record, by default a blank one. False if the clerk backed out.
    virtual bool appendRecord();

    // Below the body stand the usual buttons and then the page's own; the corner is opposite the title.
    void layOut(const QString &title, const forms::Item &body, const forms::Items &commands,
                const forms::Item &corner = {});
    QLayout *counter();

private:
    bool beginRecord() final;
    void finishRecord() final;

    Dates m_dates;
    const rules::Clock &m_clock;
};

} // namespace cards
