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

    // The page's title, its body and, below them, the usual buttons followed by its own.
    void layOut(const QString &title, const forms::Item &body, const forms::Items &commands);
    QLayout *counter();

private:
    bool beginRecord() final;
    void finishRecord() final;

    Dates m_dates;
    const rules::Clock &m_clock;
};

} // namespace cards
