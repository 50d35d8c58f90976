/*
 * Prints the repair history of a vehicle from its archived orders, with or without amounts. Each
 * order becomes a group: a band with date, mileage and mechanics, then its lines and its notes.
 * The record numbers must come oldest first, because the first and the last of them give the
 * period and the last gives the vehicle's details. Leaving out the amounts changes the columns,
 * the cells, the notes and the figures, so these must be changed together.
 */
#include "reports/list_writer.h"
#include "reports/reports.h"
#include "reports/texts.h"
#include "rules/order_lines.h"
#include "tables/order.h"

namespace reports {
namespace {

using namespace tables::order;
using store::Record;
using tables::archived_order::discountAmount;

// The owner may have changed over the years: the newest order names the present one.
QString subjectOf(const store::Table &archive, const std::vector<int> &numbers)
{
    // Needed because front() and back() of an empty vector are undefined; the list then has no
    // subject.
    if (numbers.empty())
        return {};
    const Record newest = archive.record(numbers.back());
    return phrase({captioned("車號", newest[plate]), captioned("車主", newest[owner]), newest[make],
                   periodText(archive.record(numbers.front())[checkedIn], newest[checkedIn])});
}

QString shortSubjectOf(const store::Table &archive, const std::vector<int> &numbers, bool hasAmounts)
{
    // Goes into the file name, so that the versions with and without amounts of the same history
    // are named differently.
    const QString which = hasAmounts ? "" : "無金額";
    if (numbers.empty())
        return which;
    const Record newest = archive.record(numbers.back());
    return fileNameOf(
        {which, newest[plate], daysText(archive.record(numbers.front())[checkedIn], newest[checkedIn])});
}

QString settlementOf(const Record &order)
{
    // The amount beside the share, as on the bill, so that each order adds up on its own.
    const QString percent = cellText(order[discountPercent]);
    // Without a percentage the discount stays empty, instead of showing a lone percent sign. With
    // one it reads like 10% 500, the share first and the amount after it.
    const QString discount = percent.isEmpty() ? percent : percent + "% " + amountText(order[discountAmount]);
    return phrase(
        {captioned("合計", amountText(order[total])), captioned("折扣", discount),
         captioned("折讓", cellText(order[allowance])), captioned("營稅", cellText(order[addedTax])),
         captioned("已收預收", amountText(order[received])), captioned("尚欠款", amountText(order[owed]))});
}

void addOrder(ListWriter &list, const Record &order, const store::Table &mechanics, bool hasAmounts)
{
    // This only stores the text. ListWriter draws the band when the next row or note arrives.
    list.beginGroup(phrase({store::dateText(order[checkedIn]), captioned("里程", odometerText(order)),
                            captioned("技師", mechanicsText(order, mechanics))}));
    bool isEmpty = true;
    for (int number = 1; number <= lineCount; ++number) {
        if (rules::isLineEmpty(order, number))
            continue;
        const LineTexts line(order, number);
        QStringList cells{QString::number(number), line.name, line.quantity, line.unit};
        // These three cells must match, in number and order, the columns that vehicleHistory adds
        // under the same condition.
        if (hasAmounts)
            cells << line.price << line.factor << line.subtotal;
        list.addRow(cells);
        isEmpty = false;
    }
    // This note also makes the group band appear. An order without lines or remarks, in a list
    // without amounts, would otherwise draw nothing, and the next beginGroup would replace its
    // text.
    if (isEmpty)
        list.addNote("（沒有維修項目）");
    if (!order[remarks].isEmpty())
        list.addNote(captioned("備註", order[remarks]));
    if (hasAmounts)
        list.addNote(settlementOf(order));
}

// In the order of a bill, so that they can be checked from left to right.
void addSums(std::vector<Figure> &figures, const store::Table &archive, const std::vector<int> &numbers)
{
    // Adds up the amounts stored with each order and does not work them out again from the lines,
    // so the sums agree with the settlement notes above them.
    struct {
        store::Decimal total, discount, allowance, tax, received, owed;
    } sums;
    for (const int number : numbers) {
        const Record order = archive.record(number);
        sums.total += order[total];
        sums.discount += order[discountAmount];
        sums.allowance += order[allowance];
        sums.tax += order[addedTax];
        sums.received += order[received];
        sums.owed += order[owed];
    }
    // Appended after the count of orders that the caller has already put in.
    figures.insert(figures.end(),
                   {{.caption = "維修金額合計", .value = amountText(sums.total), .isStressed = true},
                    {"折扣合計", cellText(sums.discount)},
                    {"折讓合計", cellText(sums.allowance)},
                    {"營稅合計", cellText(sums.tax)},
                    {"已收預收合計", amountText(sums.received)},
                    {"買單時尚欠合計", amountText(sums.owed)}});
    // Drops figures whose text came out empty, so that the remaining ones share the space under
    // the list. It must run after the insertion.
    std::erase_if(figures, [](const Figure &figure) { return figure.value.isEmpty(); });
}

} // namespace

Report vehicleHistory(const tables::TableSet &tables, const std::vector<int> &numbers, Amounts amounts)
{
    const bool hasAmounts = amounts == Amounts::Shown;
    // Starts with the four columns that both versions have.
    ListLayout layout{.name = hasAmounts ? "print_bb" : "print_bb_p2",
                      .title = "維修記錄",
                      .subject = subjectOf(tables.archivedOrders, numbers),
                      .shortSubject = shortSubjectOf(tables.archivedOrders, numbers, hasAmounts),
                      .columns{{"項次", 11, Qt::AlignHCenter},
                               {.head = "品名", .share = 86, .wraps = true},
                               {"數量", 14, Qt::AlignRight},
                               {"單位", 13, Qt::AlignHCenter}}};
    if (hasAmounts) {
        // Shares are relative, so the three added columns narrow the others: the name has 86 of
        // 124 without amounts, about 69 percent, and 86 of 182 with them, about 47 percent.
        layout.columns.insert(
            layout.columns.end(),
            {{"單價", 18, Qt::AlignRight}, {"單項折扣", 18, Qt::AlignRight}, {"小計", 22, Qt::AlignRight}});
    }
    ListWriter list(tables.settings.current(), std::move(layout));
    for (const int number : numbers)
        addOrder(list, tables.archivedOrders.record(number), tables.mechanics, hasAmounts);

    // The count is stressed only when it stands alone; with amounts the stress goes to the total.
    std::vector<Figure> figures{
        {.caption = "維修單", .value = countText(int(numbers.size())), .isStressed = !hasAmounts}};
    if (hasAmounts)
        addSums(figures, tables.archivedOrders, numbers);
    // No sums are passed for the columns, so the totals appear only among the figures.
    return list.finish({}, figures);
}

} // namespace reports
