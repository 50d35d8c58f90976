/*
 * Supports tests that work on real folders: it makes writes fail on demand, fills and prints
 * tables, reopens the books from the disk and damages single fields behind the store's back.
 */
#include "support/books.h"

#include "store/error.h"

#include <QtEndian>

namespace support {

void FlakyDisk::write(const QString &name, qint64 offset, QByteArrayView bytes)
{
    // The name is compared by its beginning, so "bills" would match both the table and its text
    // file.
    const bool isChosen = !m_failsOnce.isEmpty() && name.startsWith(m_failsOnce);
    // Cleared before throwing, so that the same write succeeds when it is repeated.
    if (isChosen)
        m_failsOnce.clear();
    if (isChosen || m_failsAll)
        throw store::Error(name, "磁碟已滿。");
    LocalDisk::write(name, offset, bytes);
}

void addRecord(store::Table &table, const std::vector<Cell> &cells)
{
    table.append();
    for (const Cell &cell : cells)
        table.setText(cell.field, cell.text);
    table.store();
}

QStringList rowsOf(const store::Table &table, const std::vector<store::Field> &fields)
{
    QStringList rows;
    table.forEach([&](const store::Record &record) {
        QStringList texts;
        for (const store::Field &field : fields)
            texts << record.text(field);
        rows << (record.isMarked() ? "*" : "") + texts.join(u'|');
    });
    return rows;
}

tables::TableSet &BooksTest::onDisk()
{
    // The tables refer to the database, so they have to go before it is replaced.
    m_rereadTables.reset();
    m_rereadDatabase.emplace(disk);
    return m_rereadTables.emplace(tables::TableSet::open(*m_rereadDatabase));
}

QByteArray BooksTest::spoil(const QString &fileName, const store::Table &table, int record,
                            const store::Field &field, const QByteArray &bytes)
{
    QFile file(folder.filePath(fileName));
    EXPECT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray head = file.read(12);
    const store::Column &column = table.column(field);
    // The head gives its own length at byte 8 and the row length at byte 10. With a head of 161,
    // rows of 30 and a column at 9, record 3 has its field at 161 + 2 × 30 + 9 = 230.
    const qint64 offset = qFromLittleEndian<quint16>(head.constData() + 8)
                          + qint64(record - 1) * qFromLittleEndian<quint16>(head.constData() + 10)
                          + column.offset;
    EXPECT_TRUE(file.seek(offset));
    const QByteArray before = file.read(column.width);
    // Reading has moved the file position past the field, so it is set back before writing.
    EXPECT_TRUE(file.seek(offset));
    // Short values are padded on the left and long ones cut, so exactly the field's width is
    // overwritten and its neighbours stay intact.
    EXPECT_EQ(file.write(bytes.rightJustified(column.width, ' ', true)), column.width);
    return before;
}

QMap<QString, QByteArray> BooksTest::fileContents() const
{
    QMap<QString, QByteArray> contents;
    for (const QString &name : QDir(folder.path()).entryList(QDir::Files)) {
        if (name == "tavrik.lock") // on Windows, while the folder is claimed; nobody else can open it
            continue;
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        contents[name] = file.readAll();
    }
    return contents;
}

} // namespace support
