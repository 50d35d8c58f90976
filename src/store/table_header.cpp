/*
 * Turns the head of a .dbf file into a list of columns, and a list of fields into such a head.
 * read() checks the head against the length of the file before it hands it out. forNewTable() and
 * withTextWidth() write entries as bytes, let the constructor parse them and have placeColumns()
 * put the computed places back. Row length and row count are read from the bytes at each call;
 * columns and the name index are derived once, by the constructor.
 */
#include "store/table_header.h"

#include "store/error.h"

#include <QtEndian>

#include <algorithm>

namespace store {
namespace {

// The fixed part of the header, and each field's entry after it.
constexpr int entrySize = 32;
constexpr int dateAt = 1, rowCountAt = 4, headerLengthAt = 8, rowLengthAt = 10, flagsAt = 28, codePageAt = 29;
constexpr int typeAt = 11, offsetAt = 12, widthAt = 16, decimalsAt = 17, fieldFlagsAt = 18;

constexpr char endOfFields = 0x0D;
constexpr char newVersion = 0x30;
constexpr char big5CodePage = 0x78;
constexpr char hasMemoFlag = 0x02;
constexpr char nullableFlag = 0x02;
constexpr int bytesAfterFields = 263;

char typeLetter(Field::Kind kind)
{
    switch (kind) {
    case Field::Kind::Number:
        return 'N';
    case Field::Kind::Date:
        return 'D';
    case Field::Kind::LongText:
        return 'M';
    case Field::Kind::Text:
        break;
    }
    return 'C';
}

} // namespace

// Needs a non-empty array. Offsets are added up from the widths, not taken from the entries:
// widths 8 and 10 give offsets 1 and 9 and a row of 19 bytes. An entry counts only if at least one
// byte follows it.
TableHeader::TableHeader(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
    // True for 0x30 and 0x31, not for 0x03 or 0xF5. Null bits are numbered over the nullable
    // columns alone, so a third column may have bit 0.
    const bool knowsNulls = (m_bytes.at(0) & 0xF0) == newVersion;
    int offset = 1; // after the delete mark
    int nullBits = 0;
    for (int at = entrySize; at + entrySize < m_bytes.size() && m_bytes.at(at) != endOfFields;
         at += entrySize) {
        const char *entry = m_bytes.constData() + at;
        const Column column{.name = FieldName({entry, qstrnlen(entry, FieldName::maxLength)}, 0),
                            .type = entry[typeAt],
                            .offset = offset,
                            .width = uchar(entry[widthAt]),
                            .decimals = uchar(entry[decimalsAt]),
                            .nullBit = knowsNulls && (entry[fieldFlagsAt] & nullableFlag) ? nullBits++ : -1};
        m_columnByName.emplace(column.name, m_columns.size());
        m_columns.push_back(column);
        offset += column.width;
    }
}

TableHeader TableHeader::read(const QString &fileName, std::span<const char> file)
{
    const auto require = [&fileName](bool condition, const char *reason) {
        if (!condition)
            throw Error(fileName, reason);
    };
    const char *const cutOff = "檔案不完整，後段的資料不見了。";

    // Comes first because the reads of the fixed part below rest on it.
    require(file.size() > entrySize, cutOff);
    const uchar version = uchar(file[0]);
    require(version == 0x03 || version == 0x30 || version == 0x31 || version == 0xF5,
            "檔案已損壞，或不是本系統能讀取的資料表。");
    const size_t length = qFromLittleEndian<quint16>(&file[headerLengthAt]);
    require(length > entrySize, "檔頭已損壞。");
    require(length <= file.size(), cutOff);

    TableHeader header(QByteArray(file.data(), qsizetype(length)));
    const auto &columns = header.m_columns;
    // The index is in range: the constructor took the last entry only with a byte to spare behind
    // it, and an empty list ends the test earlier. The last column must end exactly where the row
    // does.
    require(!columns.empty() && file[entrySize * (columns.size() + 1)] == endOfFields
                && std::ranges::none_of(columns, [](const Column &column) { return column.width == 0; })
                && columns.back().offset + columns.back().width == header.rowLength()
                && header.rowCount() >= 0,
            "檔頭已損壞。");

    // With a head of 360 bytes and 10 rows of 19, the rows end at 550. Up to 18 further bytes are
    // let through; from 19 on, byte 550 must be the end mark.
    const size_t end = length + size_t(header.rowCount()) * size_t(header.rowLength());
    require(end <= file.size(), cutOff);
    // Rows beyond the count would be overwritten by the next append.
    require(file.size() - end < size_t(header.rowLength()) || file[end] == endOfFile,
            "檔頭記載的筆數比檔案內的資料少。");
    return header;
}

// Needs at least one field, as placeColumns() asks for the last column. Two fields make a head of
// 32 + 64 + 1 + 263 = 360 bytes.
TableHeader TableHeader::forNewTable(const std::vector<Field> &fields)
{
    QByteArray bytes(entrySize, '\0');
    bytes[0] = newVersion;
    bytes[codePageAt] = big5CodePage;
    for (const Field &field : fields) {
        QByteArray entry = field.name.toString().toUpper().toLatin1().leftJustified(entrySize, '\0');
        entry[typeAt] = typeLetter(field.kind);
        entry[widthAt] = char(field.width);
        entry[decimalsAt] = char(field.decimals);
        bytes += entry;
        if (field.kind == Field::Kind::LongText)
            bytes[flagsAt] = hasMemoFlag;
    }
    bytes += endOfFields + QByteArray(bytesAfterFields, '\0');
    qToLittleEndian(quint16(bytes.size()), bytes.data() + headerLengthAt);

    TableHeader header(bytes);
    header.placeColumns();
    return header;
}

// Leaves this head as it is, so the old rows can still be read by it. Columns after the changed
// one move, and rows must be rebuilt to match the result. An unknown name throws
// std::out_of_range.
TableHeader TableHeader::withTextWidth(FieldName name, int width) const
{
    QByteArray bytes = m_bytes;
    char *entry = bytes.data() + entrySize * (m_columnByName.at(name) + 1);
    entry[typeAt] = 'C';
    entry[widthAt] = char(width);
    entry[decimalsAt] = 0;

    TableHeader header(bytes);
    header.placeColumns();
    return header;
}

void TableHeader::placeColumns()
{
    char *entry = m_bytes.data();
    for (const Column &column : m_columns) {
        entry += entrySize;
        qToLittleEndian(quint32(column.offset), entry + offsetAt);
    }
    qToLittleEndian(quint16(m_columns.back().offset + m_columns.back().width), m_bytes.data() + rowLengthAt);
}

int TableHeader::rowLength() const
{
    return qFromLittleEndian<quint16>(m_bytes.constData() + rowLengthAt);
}

int TableHeader::rowCount() const
{
    return qFromLittleEndian<qint32>(m_bytes.constData() + rowCountAt);
}

void TableHeader::setRowCount(int count)
{
    const QDate today = QDate::currentDate();
    // The year loses its century: 2031 becomes 31. Date and count fill bytes 1 to 7, just below
    // stampEnd.
    m_bytes[dateAt] = char(today.year() % 100);
    m_bytes[dateAt + 1] = char(today.month());
    m_bytes[dateAt + 2] = char(today.day());
    qToLittleEndian(qint32(count), m_bytes.data() + rowCountAt);
}

const Column *TableHeader::find(FieldName name) const
{
    const auto found = m_columnByName.find(name);
    return found == m_columnByName.end() ? nullptr : &m_columns[found->second];
}

bool TableHeader::hasLongTexts() const
{
    return std::ranges::any_of(m_columns, [](const Column &column) { return column.type == 'M'; });
}

QByteArray TableHeader::blankRow() const
{
    QByteArray row(rowLength(), ' ');
    for (const Column &column : m_columns)
        column.clear(row.data());
    return row;
}

// Null bit 10 is bit 2 in byte 1 of the flags column, so the mask is ~4. Nothing happens for a
// column without a null bit, or when the flags column is absent or too narrow.
void TableHeader::markNotNull(char *row, const Column &column) const
{
    const Column *flags = column.nullBit < 0 ? nullptr : find("_NullFlags");
    if (flags && column.nullBit / 8 < flags->width)
        row[flags->offset + column.nullBit / 8] &= char(~(1 << column.nullBit % 8));
}

} // namespace store
