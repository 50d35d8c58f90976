#include "store/record.h"

#include "store/big5.h"
#include "store/error.h"

namespace store {
namespace {

bool never(const Record &)
{
    return false;
}

} // namespace

QString Record::text(const Field &field) const
{
    const Column &stored = column(field);
    switch (stored.kind().value_or(Field::Kind::Text)) {
    case Field::Kind::Number: {
        const Decimal value = number(field);
        return value.isZero() ? QString() : value.toString();
    }
    case Field::Kind::Date:
        return dateText(date(field));
    case Field::Kind::LongText:
        return longText(stored);
    case Field::Kind::Text:
        break;
    }
    return big5::decode(stored.trimmedBytes(m_bytes));
}

Decimal Record::number(const Field &field) const
{
    if (const auto value = readNumber(field))
        return *value;
    failReading(column(field), "數字");
}

std::optional<Decimal> Record::readNumber(const Field &field) const
{
    const Column &stored = column(field);
    if (m_pending && m_pending->tooWide.contains(stored.offset))
        return m_pending->tooWide.at(stored.offset);
    return stored.readNumber(m_bytes);
}

QDate Record::date(const Field &field) const
{
    const Column &stored = column(field);
    if (const auto value = stored.readDate(m_bytes))
        return *value;
    failReading(stored, "日期");
}

void Record::failReading(const Column &column, const char *kind) const
{
    // A binary number has no text to show.
    const QString stored =
        column.type == 'B' ? QString() : big5::decode(column.trimmedBytes(m_bytes)).trimmed();
    const QString what = stored.isEmpty() ? "存的不是" : "存的是「" + stored + "」，不是";
    throw UnreadableValue(m_file->fileName(),
                          "第 " + QString::number(m_number) + " 筆資料的欄位 " + column.name.toString() + " "
                              + what + "可以讀的" + kind + "。",
                          stored);
}

QString Record::longText(const Column &column) const
{
    std::string_view bytes;
    if (m_pending && m_pending->longTexts.contains(column.offset))
        bytes = big5::view(m_pending->longTexts.at(column.offset));
    else if (const auto block = column.readBlock(m_bytes); !block)
        throw Error(m_file->fileName(), "這筆資料的長文字已損壞，無法讀取。");
    else if (*block != 0)
        bytes = m_file->memos()->read(*block);
    return big5::decode(bytes).replace("\r\n", "\n").replace(u'\r', u'\n');
}

Condition equals(const Text &field, const QString &text)
{
    auto wanted = big5::encode(text);
    if (!wanted)
        return never;
    while (wanted->endsWith(' '))
        wanted->chop(1);
    return [field, wanted = *wanted](const Record &record) {
        return record.trimmedBytes(field) == big5::view(wanted);
    };
}

Condition contains(std::vector<Text> fields, const QString &key)
{
    const auto wanted = big5::encode(key);
    if (!wanted)
        return never;
    return
        [fields = std::move(fields), wanted = *wanted, joined = std::string()](const Record &record) mutable {
            joined.clear();
            for (const Text &field : fields)
                joined += record.bytes(field);
            return big5::contains(joined, big5::view(wanted));
        };
}

Condition between(const Date &field, QDate first, QDate last)
{
    // The empty date comes before every real one.
    return [=](const Record &record) {
        const QDate date = record[field];
        return first <= date && date <= last;
    };
}

} // namespace store
