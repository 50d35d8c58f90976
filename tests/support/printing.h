/*
 * Prints Qt text, lists and dates, and store's Decimal, readably in failed assertions; the
 * overloads are split by namespace because GoogleTest finds PrintTo by argument-dependent lookup.
 */
#pragma once

#include "store/column.h"

#include <gmock/gmock.h>

#include <ostream>

// How GoogleTest shows our values in a failure.

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &texts, std::ostream *out)
{
    *out << '[' << texts.join(" | ").toStdString() << ']';
}

inline void PrintTo(QDate date, std::ostream *out)
{
    *out << "date " << store::dateText(date).toStdString();
}

namespace store {

inline void PrintTo(Decimal number, std::ostream *out)
{
    *out << number.toString().toStdString();
}

} // namespace store
