#pragma once

#include "tables/table_set.h"

#include <QStringList>

// How values read on paper.
namespace reports {

QString amountText(store::Decimal amount); // "1,500", "0"
QString cellText(store::Decimal amount);   // likewise, but nothing for 0
QString periodText(QDate first, QDate last);
// For the name of a file, where a point would be read as a suffix: "2026-12-01 至 2026-12-31", or one
// date for a single day.
QString daysText(QDate first, QDate last);
QString countText(int rows);
QString pageText(int number, int count);

// "電話 2345-6789"; nothing without a value.
QString captioned(const QString &caption, const QString &value);

// The parts that are not blank, set well apart.
QString phrase(const QStringList &parts);
// Likewise, one blank apart, as in the name of a file.
QString fileNameOf(const QStringList &parts);

// Of an open or archived order.
QString odometerText(const store::Record &order);
QString mechanicsText(const store::Record &order, const store::Table &mechanics);

// One item line of an order. The supplier and cost code is the shop's secret, so it has no place here.
struct LineTexts {
    LineTexts(const store::Record &order, int number);

    QString name;
    QString quantity;
    QString unit;
    QString price;
    QString factor;
    QString subtotal;
};

} // namespace reports
