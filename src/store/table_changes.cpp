#include "store/big5.h"
#include "store/database.h"
#include "store/error.h"
#include "store/table.h"

#include <algorithm>

namespace store {
namespace {

bool holds(const Record &record, const Field &field, const QString &text)
{
    try {
        return record.text(field) == text;
    } catch (const Error &) {
        return false; // a damaged long text, which may be written over
    }
}

} // namespace

void Table::change(const std::function<void(PendingRow &)> &edit)
{
    if (!hasCurrent())
        throw Error(m_file->fileName(), "沒有可以更改的資料。");
    if (isNew())
        return edit(*m_state.pending);

    const QByteArray stored(m_file->row(recordNumber()), m_file->header().rowLength());
    PendingRow row = m_state.pending.value_or(PendingRow{stored});
    edit(row);
    const bool differs = row.bytes != stored || !row.tooWide.empty() || !row.longTexts.empty();
    m_state.pending = differs ? std::optional(std::move(row)) : std::nullopt;
}

void Table::change(const Column &column, const std::function<void(PendingRow &)> &edit)
{
    change([&](PendingRow &row) {
        row.tooWide.erase(column.offset);
        edit(row);
        m_file->header().markNotNull(row.bytes.data(), column);
    });
}

void Table::setText(const Field &field, const QString &text)
{
    const Column &target = column(field);
    const auto refuse = [&](const QString &value, const char *reason) {
        return Error(m_file->fileName(),
                     "「" + value + "」" + reason + "，無法存入欄位 " + field.name.toString() + "。");
    };
    const bool isBlank = text.trimmed().isEmpty();

    if (target.kind() == Field::Kind::Number) {
        const auto number = isBlank ? Decimal() : Decimal::parse(text);
        return number ? setNumber(field, *number) : throw refuse(text, "不是數字");
    }
    if (target.kind() == Field::Kind::Date) {
        const QDate date = parseDate(text);
        return isBlank || date.isValid() ? setDate(field, date) : throw refuse(text, "不是日期");
    }

    // Handing back what was read is no change. It must not grow the file of long texts.
    if (hasCurrent() && !isNew() && holds(record(recordNumber()), field, text)) {
        return change([&](PendingRow &row) {
            row.longTexts.erase(target.offset);
            row.tooWide.erase(target.offset);
            std::ranges::copy(target.bytes(m_file->row(recordNumber())), row.bytes.data() + target.offset);
        });
    }

    const bool isLong = target.kind() == Field::Kind::LongText;
    const auto bytes =
        big5::encode(isLong ? QString(text).replace("\r\n", "\n").replace("\n", "\r\n") : text);
    if (!bytes)
        throw refuse(big5::firstUnstorable(text), "不在 Big5 字集內");
    change(target, [&](PendingRow &row) {
        if (isLong)
            row.longTexts[target.offset] = *bytes;
        else
            target.writeBytes(row.bytes.data(), big5::view(*bytes));
    });
}

void Table::setNumber(const Field &field, Decimal number)
{
    const Column &target = column(field);
    // Writing 0 over blanks, or a value over itself, is no change worth a store.
    if (hasCurrent() && target.nullBit < 0 && current().readNumber(field) == number)
        return;
    change(target, [&](PendingRow &row) {
        if (!target.writeNumber(row.bytes.data(), number))
            row.tooWide[target.offset] = number.rounded(target.decimals);
    });
}

void Table::setDate(const Field &field, QDate date)
{
    const Column &target = column(field);
    change(target, [&](PendingRow &row) { target.writeDate(row.bytes.data(), date); });
}

void Table::copy(const Field &field, const Record &source)
{
    const Column &target = column(field);
    // Bytes go across as they are, so even a text that does not decode arrives unharmed.
    if (target.type == 'C' && source.column(field).type == 'C')
        change(target,
               [&](PendingRow &row) { target.writeBytes(row.bytes.data(), source.trimmedBytes(field)); });
    else if (field.kind == Field::Kind::Number)
        setNumber(field, source.number(field));
    else if (field.kind == Field::Kind::Date)
        setDate(field, source.date(field));
    else
        setText(field, source.text(field));
}

void Table::setMarked(bool marked)
{
    change([marked](PendingRow &row) { row.bytes[0] = marked ? Record::markByte : ' '; });
}

void Table::append()
{
    store();
    m_state.pending = PendingRow{m_file->header().blankRow()};
    m_state.isNew = true;
}

void Table::store()
{
    if (!isPending())
        return;
    PendingRow row = *m_state.pending;
    for (const Column &column : m_file->header().columns()) {
        if (row.tooWide.contains(column.offset)) {
            throw Error(m_file->fileName(), "數字 " + row.tooWide.at(column.offset).toString()
                                                + " 太大，欄位 " + column.name.toString() + " 放不下。");
        }
    }

    Transaction transaction(m_database);
    for (const Column &column : m_file->header().columns()) {
        if (const auto text = row.longTexts.find(column.offset); text != row.longTexts.end())
            column.writeBlock(row.bytes.data(),
                              text->second.isEmpty() ? 0 : m_file->addLongText(text->second));
    }
    const int number = recordNumber();
    if (isNew()) {
        m_file->append(row.bytes);
    } else {
        m_view.rowWillChange(number);
        m_file->replace(number, row.bytes);
    }
    m_view.rowChanged(number);
    m_state = {.number = m_view.isSelected(number) ? number : 0};
    transaction.commit();
}

void Table::revert()
{
    m_state = {.number = m_state.number};
}

void Table::pack(const Condition &alsoRemove)
{
    remove([&](const Record &row) { return row.isMarked() || (alsoRemove && alsoRemove(row)); });
}

void Table::remove(const Condition &records)
{
    Transaction transaction(m_database);
    store();
    m_file->removeIf([&](int number) { return records(record(number)); });
    m_view.forget();
    first();
    transaction.commit();
}

void Table::widen(const Text &field)
{
    Transaction transaction(m_database);
    store();
    if (column(field).type != 'M' && column(field).width < field.width)
        m_file->widenText(field.name, field.width);
    transaction.commit();
}

} // namespace store
