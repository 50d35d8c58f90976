#pragma once

#include "tables/table_set.h"

#include <QRandomGenerator>
#include <QSet>

namespace bench {

// Makes up what a clerk would type, the same on every run. Each fill goes into the table's pending row.
class Invention
{
public:
    explicit Invention(tables::TableSet &tables);

    int between(int low, int high) { return m_random.bounded(low, high + 1); }

    void fillVehicle(QDate today);
    void fillWork(); // odometer, mechanic and item lines of an open order
    void fillExpense();
    QString invoice();
    QString payMethod();

private:
    QString oneOf(const char *words);
    QString letters(int count);
    QString digits(int count);
    QString newPlate();
    store::Record anyRecord(const store::Table &table) { return table.record(between(1, table.count())); }

    tables::TableSet &m_tables;
    QRandomGenerator m_random{1};
    QSet<QString> m_plates;
};

} // namespace bench
