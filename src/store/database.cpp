/*
 * Collects the changes of a folder's open tables and writes them as one batch. A Transaction calls
 * begin(), where the outermost one notes each table's state and order; its commit() passes the
 * changed files through write() to the committer. If that throws, or no commit comes, the
 * destructor calls rollBack(), which restores what was noted. m_depth counts the open
 * transactions, and only a successful commit() or a rollBack() lowers it.
 */
#include "store/database.h"

#include "store/error.h"

namespace store {
namespace {

// Texts convert to and from everything; a number or a date can only live as itself or as a text.
bool canHold(const Column &column, const Field &field)
{
    const auto kind = column.kind();
    return kind && (kind == field.kind || kind == Field::Kind::Text || field.kind == Field::Kind::Text);
}

} // namespace

Database::Database(Disk &disk)
    : m_disk(disk)
    , m_committer(disk, [this](const QString &file) {
        for (const auto &table : m_tables)
            table->m_file->unmap(file);
    })
{
    // Claimed first, since recover() may change files. The unmap callback walks through m_tables,
    // which exists by now but did not yet when m_committer was built.
    disk.claim();
    m_committer.recover();
}

bool Database::hasTable(const QString &name) const
{
    const QStringList files = m_disk.list();
    return files.contains(name + ".dbf", Qt::CaseInsensitive)
           || files.contains(name + ".fpt", Qt::CaseInsensitive);
}

Table &Database::open(const Layout &layout)
{
    auto file = std::make_unique<TableFile>(m_disk, layout.name);
    for (const Field &field : layout.fields) {
        if (!canHold(file->column(field.name), field))
            throw Error(file->fileName(), "欄位 " + field.name.toString() + " 的型態不對。");
    }
    // A table that fails the check above never joins m_tables. The unique_ptr keeps the returned
    // reference valid when the vector grows.
    return *m_tables.emplace_back(std::make_unique<Table>(*this, std::move(file)));
}

Table &Database::create(const Layout &layout)
{
    Q_ASSERT(m_depth > 0);
    auto file = std::make_unique<TableFile>(m_disk, layout.name, TableHeader::forNewTable(layout.fields));
    return *m_tables.emplace_back(std::make_unique<Table>(*this, std::move(file)));
}

void Database::writeCopy(const QString &name, const Table &source, const std::vector<int> &numbers)
{
    Q_ASSERT(m_depth == 0);
    const TableFile &from = *source.m_file;
    TableFile copy(m_disk, name, from.header());
    for (const int number : numbers) {
        QByteArray row(from.row(number), from.header().rowLength());
        for (const Column &column : from.header().columns()) {
            if (column.kind() != Field::Kind::LongText)
                continue;
            // A block number counts only within its own table's files, so the text is added to the
            // copy and the copied row gets its new number.
            if (const quint32 block = column.readBlock(row.constData()).value_or(0)) {
                const std::string_view text = from.memos()->read(block);
                column.writeBlock(row.data(), copy.addLongText({text.data(), qsizetype(text.size())}));
            }
        }
        copy.append(row);
    }
    write({&copy});
}

void Database::storePendingRows()
{
    // Should one store() throw, the rows stored before it are rolled back too.
    Transaction transaction(*this);
    for (const auto &table : m_tables)
        table->store();
    transaction.commit();
}

void Database::begin()
{
    if (m_depth++ > 0)
        return;
    m_innerWasRolledBack = false;
    m_before.clear();
    for (const auto &table : m_tables)
        m_before.push_back({table->m_state, table->order()});
}

void Database::commit()
{
    // Throwing leaves m_depth as it is; the Transaction's destructor then lowers it through
    // rollBack().
    if (m_innerWasRolledBack)
        throw Error("其中一項寫入沒有完成，所以全部都沒有存檔。");
    if (m_depth == 1) {
        std::vector<TableFile *> changed;
        for (const auto &table : m_tables) {
            if (table->m_file->hasChanges())
                changed.push_back(table->m_file.get());
        }
        if (!changed.empty())
            write(changed);
    }
    --m_depth;
}

void Database::write(const std::vector<TableFile *> &files)
{
    // Finishes taking back a commit that failed earlier, as the committer must not start another
    // before that.
    m_committer.takeBack();
    Batch batch;
    for (TableFile *file : files)
        file->addChangesTo(batch);
    m_committer.commit(batch);
    // Reached only on success; after a failure the changes are left for rollBack() to drop.
    for (TableFile *file : files)
        file->committed();
    if (!batch.rewrites.empty())
        m_committer.tidy();
}

void Database::rollBack()
{
    // An inner roll-back restores nothing yet: the flag makes further commits throw until the
    // outermost roll-back restores all tables.
    m_innerWasRolledBack = true;
    if (--m_depth > 0)
        return;
    // Tables added since begin() have no entry: with 2 then and 3 now, the third gets a default
    // state and order.
    m_before.resize(m_tables.size());
    for (size_t i = 0; i < m_tables.size(); ++i) {
        Table &table = *m_tables[i];
        if (table.m_file->hasChanges()) {
            table.m_file->rollBack();
            table.m_view.forget();
        }
        table.m_view.setOrder(m_before[i].order);
        table.m_state = std::move(m_before[i].state);
    }
}

Transaction::Transaction(Database &database)
    : m_database(database)
{
    database.begin();
}

Transaction::~Transaction()
{
    if (!m_isCommitted)
        m_database.rollBack();
}

void Transaction::commit()
{
    m_database.commit();
    m_isCommitted = true;
}

} // namespace store
