#pragma once

#include "store/table_file.h"

#include <QDate>

#include <functional>
#include <map>

namespace store {

// A row that is being changed. Keyed by column offset, it also holds what does not fit into the row.
struct PendingRow {
    QByteArray bytes;
    std::map<int, Decimal> tooWide;
    std::map<int, QByteArray> longTexts;
};

// A look at one row. It owns nothing: do not keep it across a change of its table.
//
// Texts come without their trailing blanks. Reading a damaged long text throws Error.
class Record
{
public:
    Record(const TableFile &file, const char *bytes, int number, const PendingRow *pending = nullptr)
        : m_file(&file)
        , m_bytes(bytes)
        , m_pending(pending)
        , m_number(number)
    {
    }

    // Its place in the stored order, counted from 1; 0 for the blank record of a table that has none.
    int recordNumber() const { return m_number; }
    bool isMarked() const { return *m_bytes == markByte; }

    QString operator[](const Text &field) const { return text(field); }
    QString operator[](const LongText &field) const { return text(field); }
    Decimal operator[](const Number &field) const { return number(field); }
    QDate operator[](const Date &field) const { return date(field); }

    // Any field in any of the three forms, converted where the file holds another. A number or a date that
    // cannot be read throws UnreadableValue: it is never taken for 0 or for the empty date.
    QString text(const Field &field) const;
    Decimal number(const Field &field) const;
    QDate date(const Field &field) const;
    // Nothing for a number that cannot be read.
    std::optional<Decimal> readNumber(const Field &field) const;

    // The stored bytes at the field's full width.
    std::string_view bytes(const Field &field) const { return column(field).bytes(m_bytes); }
    std::string_view trimmedBytes(const Field &field) const { return column(field).trimmedBytes(m_bytes); }

    const Column &column(const Field &field) const { return m_file->column(field.name); }

    static constexpr char markByte = '*';

private:
    QString longText(const Column &column) const;
    [[noreturn]] void failReading(const Column &column, const char *kind) const;

    const TableFile *m_file;
    const char *m_bytes;
    const PendingRow *m_pending;
    int m_number;
};

using Condition = std::function<bool(const Record &)>;

// The whole field equals the text, trailing blanks aside, case distinct.
Condition equals(const Text &field, const QString &text);

// The key stands somewhere in the fields, joined at their full widths; Latin letters in either case.
Condition contains(std::vector<Text> fields, const QString &key);

// Both ends count.
Condition between(const Date &field, QDate first, QDate last);

} // namespace store
