#pragma once

#include "reports/page.h"
#include "tables/table_set.h"

#include <optional>

class QWidget;

// Everything that goes on paper. Making a report only reads: no table is moved, stored or sorted anew, and
// the report keeps nothing that points into one.
namespace reports {

// The bill of the current order, on the form that the print mode and the lines in use choose. Nothing for
// an unknown print mode, or without a current order.
std::optional<Report> openOrderBill(const tables::TableSet &tables);
std::optional<Report> archivedOrderBill(const tables::TableSet &tables);

// These list their table as it is selected and ordered now. The other arguments only go into the heading.
Report chargeAccount(const tables::TableSet &tables, const QString &plate, const QString &companyCode);
Report chargeList(const tables::TableSet &tables, QDate first, QDate last);
Report journalList(const tables::TableSet &tables, QDate first, QDate last);

// One vehicle's archived orders, given by their record numbers, oldest first.
enum class Amounts { Shown, Hidden };
Report vehicleHistory(const tables::TableSet &tables, const std::vector<int> &numbers, Amounts amounts);

// Shows the report until the user closes it, in a modal dialog that has the report's name as objectName.
void preview(QWidget *parent, const Report &report);

} // namespace reports
