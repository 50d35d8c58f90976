#pragma once

#include "store/view.h"

#include <optional>
#include <vector>

namespace store {

class Database;

// An open table, with the one position, order and pending row that all screens share.
//
// Changes of the current record are pending until store(), or until anything moves the position, which
// stores first. A store that fails throws Error and changes nothing: the row is still pending and still
// current. Marked records are there for every operation until pack(). Whenever the table (or its selection)
// has records, one of them is current.
class Table
{
public:
    Table(Database &database, std::unique_ptr<TableFile> file);
    Q_DISABLE_COPY_MOVE(Table)

    const Column &column(const Field &field) const { return m_file->column(field.name); }

    // The stored records, whatever the order, selection and position. None of this moves or stores.

    int count() const { return m_file->count(); }
    int count(const Condition &condition) const;
    Decimal sum(const Number &field, const Condition &condition = {}) const;
    Record record(int number) const { return {*m_file, m_file->row(number), number}; }
    void forEach(const std::invocable<const Record &> auto &visit) const
    {
        for (int number = 1; number <= count(); ++number)
            visit(record(number));
    }
    // The numbers of the records that meet the condition, in the table's order.
    std::vector<int> find(const Condition &condition) const;
    // As find(equals(field, text)), but looked up in the order of the field, which is sorted when first
    // needed and then kept in step with every change, so that a large table is not read through.
    std::vector<int> find(const Text &field, const QString &text) const;

    // The records as a list shows them: selected and in order, a pending new one last. Counted from 0.

    const Order &order() const { return m_view.order(); }
    bool isNarrowed() const { return m_view.isNarrowed(); } // by a Selection
    void setOrder(const Order &order);                      // and goes to its first record
    int size() const;
    Record at(int position) const;
    int position() const; // -1 without a current record

    // The position.

    bool hasCurrent() const { return recordNumber() != 0; }
    int recordNumber() const; // 0 without a current record
    void first();
    void last();
    bool next();           // false, staying, on the last record
    bool previous();       // false, staying, on the first record
    void goTo(int number); // throws Error, staying, for a number that is not among the selected records
    bool locate(const Condition &condition); // to the first match in order; false, staying, without one

    // The current record, with its pending changes. Without one, it reads as blank and cannot be set.

    Record current() const;
    auto operator[](const std::derived_from<Field> auto &field) const { return current()[field]; }

    // A text is cut to its field, a number rounded to it. Throws Error for a character that Big5 lacks.
    void set(const Text &field, const QString &text) { setText(field, text); }
    void set(const LongText &field, const QString &text) { setText(field, text); }
    void set(const Number &field, Decimal number) { setNumber(field, number); }
    void set(const Date &field, QDate date) { setDate(field, date); }
    void setText(const Field &field, const QString &text);
    void setNumber(const Field &field, Decimal number);
    void setDate(const Field &field, QDate date);
    // From the field of the same name of another table's record.
    void copy(const Field &field, const Record &source);
    void setMarked(bool marked);

    void append(); // a blank pending record, which becomes current
    bool isPending() const { return m_state.pending.has_value(); }
    bool isNew() const { return m_state.isNew; }
    void store();
    void revert(); // after append(), the record that was current before is so again

    // Changes of the whole table. Each stores the pending row first.

    // Removes the marked records and those that meet the condition, and goes to the first record.
    void pack(const Condition &alsoRemove = {});
    // Removes exactly the records that meet the condition, marked or not, and goes to the first record.
    void remove(const Condition &records);
    void widen(const Text &field); // to at least the field's declared width

private:
    friend class Database;
    friend class Selection;

    struct State {
        int number = 0; // 0: the first record, whichever that turns out to be when someone asks
        std::optional<PendingRow> pending;
        bool isNew = false;
    };

    Record withPending(int number) const;
    void change(const std::function<void(PendingRow &)> &edit);
    void change(const Column &column, const std::function<void(PendingRow &)> &edit);
    bool step(int distance);

    Database &m_database;
    std::unique_ptr<TableFile> m_file;
    View m_view;
    mutable State m_state;
    mutable QByteArray m_blankRow;
};

// Narrows a table to the records that meet a condition, for as long as it lives, and goes to the first of
// them. Afterwards the same record stays current or, if there was none, the one from before.
//
// Selections nest. Reset an old one before making its replacement: std::optional::emplace() does.
class Selection
{
public:
    Selection(Table &table, Condition condition);
    // As Selection(table, equals(field, text)), with the records found as Table::find(field, text) does.
    Selection(Table &table, const Text &field, const QString &text);
    ~Selection();
    Q_DISABLE_COPY_MOVE(Selection)

private:
    Selection(Table &table, Filter filter);

    Table &m_table;
    Filter m_outer;
    int m_numberBefore = 0;
};

} // namespace store
