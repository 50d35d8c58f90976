/*
 * Turns stored amounts, dates and order fields into the strings that reports print. Amounts of
 * money and counts go through amountText(), so they read alike everywhere, and cellText() blanks
 * the zeros. The helpers that caption or join texts leave out blank values, so that no lone label
 * or double gap reaches the paper. Orders and tables are only read here.
 */
#include "reports/texts.h"

#include "tables/lookup.h"
#include "tables/order.h"

namespace reports {

using store::Decimal;

QString amountText(Decimal amount)
{
    return amount.toGroupedString();
}

QString cellText(Decimal amount)
{
    return amount.isZero() ? QString() : amountText(amount);
}

QString periodText(QDate first, QDate last)
{
    return "日期 " + store::dateText(first) + " 至 " + store::dateText(last);
}

QString daysText(QDate first, QDate last)
{
    const QString from = first.toString(Qt::ISODate);
    return first == last ? from : from + " 至 " + last.toString(Qt::ISODate);
}

QString countText(int rows)
{
    return amountText(rows) + " 筆";
}

QString pageText(int number, int count)
{
    return QString("第 %1 頁，共 %2 頁").arg(number).arg(count);
}

QString captioned(const QString &caption, const QString &value)
{
    return value.trimmed().isEmpty() ? QString() : caption + u' ' + value.trimmed();
}

namespace {

QString joined(const QStringList &parts, QStringView gap)
{
    QStringList kept;
    for (const QString &part : parts)
        kept << part.trimmed();
    // A part of blanks only is empty once trimmed, so it goes here together with its gap: "a", "
    // ", "b" joins as a, one gap, b.
    kept.removeAll(QString());
    return kept.join(gap);
}

} // namespace

QString phrase(const QStringList &parts)
{
    return joined(parts, u"　");
}

QString fileNameOf(const QStringList &parts)
{
    return joined(parts, u" ");
}

QString odometerText(const store::Record &order)
{
    const QString reading = cellText(order[tables::order::odometer]);
    // A reading of 0 gives nothing at all, not a lone unit. The trim takes off the blank that an
    // empty unit would leave behind the figure.
    return reading.isEmpty() ? reading : (reading + u' ' + order[tables::order::odometerUnit]).trimmed();
}

QString mechanicsText(const store::Record &order, const store::Table &mechanics)
{
    QStringList names;
    for (const QString &code : {order[tables::order::mechanic1], order[tables::order::mechanic2]}) {
        if (code.isEmpty())
            continue;
        // One who has left the shop is known only by the code.
        const std::vector<int> found = mechanics.find(store::equals(tables::mechanic::code, code));
        const QString name = found.empty() ? QString() : mechanics.record(found[0])[tables::mechanic::name];
        // The code also stands in for a mechanic whose record has no name.
        names << (name.isEmpty() ? code : name);
    }
    return names.join("、");
}

LineTexts::LineTexts(const store::Record &order, int number)
{
    const tables::order::Line line = tables::order::line(number);
    name = order[line.name];
    // Zero figures become empty texts here and below, so an item line that is not filled in prints
    // as blank cells.
    quantity = order[line.quantity].isZero() ? QString() : order[line.quantity].toString();
    unit = order[line.unit];
    price = cellText(order[line.price]);
    factor = order[line.factor].isZero() ? QString() : order[line.factor].toString(2);
    subtotal = cellText(order[line.subtotal]);
}

} // namespace reports
