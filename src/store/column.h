#pragma once

#include "store/decimal.h"
#include "store/field.h"

#include <QDate>

#include <string_view>

namespace store {

// A field as one table file holds it, and the coding of its values within a row.
struct Column {
    FieldName name;
    char type = 'C';
    int offset = 0;
    int width = 0;
    int decimals = 0;
    int nullBit = -1; // its bit among the row's null flags, if it has one

    // Nothing for the types that are only carried along.
    std::optional<Field::Kind> kind() const;

    std::string_view bytes(const char *row) const { return {row + offset, size_t(width)}; }
    std::string_view trimmedBytes(const char *row) const;

    // Blanks read as 0 and as the empty date. Bytes that make no sense, such as the "*********" that some
    // programs write when a number overflows its field, give nothing: they are never taken for a value.
    std::optional<Decimal> readNumber(const char *row) const;
    std::optional<QDate> readDate(const char *row) const;
    // Nothing for bytes that are no block number.
    std::optional<quint32> readBlock(const char *row) const;

    void clear(char *row) const;
    void writeBytes(char *row, std::string_view text) const;        // cut to fit, filled with blanks
    [[nodiscard]] bool writeNumber(char *row, Decimal value) const; // false, and unchanged, if too wide
    void writeDate(char *row, QDate date) const;
    void writeBlock(char *row, quint32 block) const;
};

// Dates are shown, typed and quoted in notes as year.month.day; the empty date gives the empty text.
QString dateText(QDate date);

// Reads "20261226", "2026.12.26" and "2026.1.5"; anything else gives the empty date.
QDate parseDate(const QString &text);

} // namespace store
