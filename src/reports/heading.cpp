/*
 * Reads the shop's letterhead from the settings once and writes it at the top of a page. The texts
 * are kept as members, so one Heading can serve each page of a report.
 */
#include "reports/heading.h"

#include "reports/texts.h"
#include "tables/settings.h"

namespace reports {

namespace setting = tables::setting;

Heading::Heading(const store::Record &settings)
    : m_shopName(settings[setting::shopName].trimmed())
    , m_formName(settings[setting::formName].trimmed())
    , m_contacts(phrase({settings[setting::address], captioned("電話", settings[setting::phone]),
                         captioned("行動", settings[setting::mobile])}))
{
    // Any other value, an empty one included, leaves the mode unset, and the user of the heading
    // chooses its own. ListWriter then takes Laser.
    const QString mode = settings[setting::printMode];
    if (mode == "1")
        m_printMode = PrintMode::Laser;
    else if (mode == "2")
        m_printMode = PrintMode::TonerSaving;
    else if (mode == "3")
        m_printMode = PrintMode::DotMatrix;
}

void Heading::write(Page &page, QRectF band, const Style &style, const QString &title,
                    const QString &note) const
{
    page.ruleBelow(band, style.heavy);
    band.adjust(-Page::padding, 0, Page::padding, 0); // flush with the ends of the rule

    // A band 16 high gives the shop name 18.8 points and the title 0.8 of that, about 15. The
    // contacts and the note keep a fixed size.
    const qreal points = 6 + 0.8 * band.height();
    const auto upper = columnsOf(takeBand(band, 0.56 * band.height()), {3, 2});
    page.write(upper[0], m_shopName, style.strong(points));
    page.write(upper[1], title, style.strong(0.8 * points), Qt::AlignRight);

    const auto lower = columnsOf(band, {4, 1});
    page.write(lower[0], m_contacts, style.caption(9.5));
    page.write(lower[1], note, style.caption(9.5), Qt::AlignRight);
}

} // namespace reports
