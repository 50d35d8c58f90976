#pragma once

#include "reports/style.h"
#include "store/record.h"

#include <optional>

namespace reports {

// The shop's letterhead, from the settings record.
class Heading
{
public:
    explicit Heading(const store::Record &settings);

    std::optional<PrintMode> printMode() const { return m_printMode; }
    const QString &formName() const { return m_formName; }

    // The shop on the left; on the right the title over a short note. The type grows with the band.
    void write(Page &page, QRectF band, const Style &style, const QString &title, const QString &note) const;

private:
    QString m_shopName;
    QString m_formName;
    QString m_contacts;
    std::optional<PrintMode> m_printMode;
};

} // namespace reports
