#include "store/table_file.h"

#include "store/error.h"

#include <algorithm>

namespace store {
namespace {

QString existingFile(Disk &disk, const QString &name)
{
    QString found = findFile(disk.list(), name);
    if (found.isEmpty())
        throw Error(name, "找不到這個檔案。");
    return found;
}

QString existingOrNewFile(Disk &disk, const QString &name)
{
    const QString found = findFile(disk.list(), name);
    return found.isEmpty() ? name : found;
}

} // namespace

QString findFile(const QStringList &files, const QString &name)
{
    QStringList found = files;
    found.removeIf([&name](const QString &file) { return file.compare(name, Qt::CaseInsensitive) != 0; });
    if (found.size() > 1)
        throw Error(found.join("、"), "檔名只有大小寫不同，無法判斷該用哪一個。");
    return found.value(0);
}

TableFile::TableFile(Disk &disk, const QString &name)
    : m_disk(disk)
    , m_fileName(existingFile(disk, name + ".dbf"))
    , m_image(disk.load(m_fileName))
    , m_opened(disk.state(m_fileName))
    , m_header(TableHeader::read(m_fileName, m_image->bytes()))
{
    if (m_header.hasLongTexts())
        m_memos.emplace(disk, existingFile(disk, name + ".fpt"));
    findRowsInImage();
}

TableFile::TableFile(Disk &disk, const QString &name, TableHeader header)
    : m_disk(disk)
    , m_fileName(existingOrNewFile(disk, name + ".dbf"))
    , m_header(std::move(header))
{
    if (m_header.hasLongTexts())
        m_memos.emplace(existingOrNewFile(disk, name + ".fpt"));
    beginRewrite();
}

const Column &TableFile::column(const FieldName &name) const
{
    const Column *column = m_header.find(name);
    if (!column)
        throw Error(m_fileName, "缺少欄位 " + name.toString() + "。");
    return *column;
}

void TableFile::replace(int number, const QByteArray &row)
{
    Before &before = beginChange();
    char *&place = m_rows[size_t(number - 1)];
    if (before.header) {
        place = keep(row);
        return;
    }
    if (number <= before.count)
        before.replacedRows.try_emplace(number, place, row.size());
    std::ranges::copy(row, place);
}

void TableFile::append(const QByteArray &row)
{
    beginChange();
    m_rows.push_back(keep(row));
}

quint32 TableFile::addLongText(const QByteArray &text)
{
    beginChange();
    if (!m_strayBlocks)
        m_strayBlocks = findStrayBlocks();
    return m_memos->add(text, *m_strayBlocks);
}

void TableFile::removeIf(const std::function<bool(int)> &isDropped)
{
    std::vector<char *> kept;
    for (int number = 1; number <= count(); ++number) {
        if (!isDropped(number))
            kept.push_back(m_rows[size_t(number - 1)]);
    }
    if (kept.size() < m_rows.size()) {
        beginRewrite();
        m_rows = std::move(kept);
    }
}

void TableFile::widenText(FieldName name, int width)
{
    beginRewrite();
    const Column narrow = column(name);
    for (char *&row : m_rows) {
        QByteArray wider(row, m_header.rowLength());
        row = keep(wider.insert(narrow.offset + narrow.width, width - narrow.width, ' '));
    }
    m_header = m_header.withTextWidth(name, width);
}

void TableFile::addChangesTo(Batch &batch)
{
    if (m_memos)
        m_memos->addChangesTo(batch);
    m_header.setRowCount(count());
    const int length = m_header.rowLength();

    if (m_before->header) {
        Batch::Rewrite rewrite{m_fileName, {m_header.bytes()}, m_opened};
        for (const char *row : m_rows)
            rewrite.pieces.emplace_back(row, length);
        rewrite.pieces.emplace_back(&TableHeader::endOfFile, 1);
        batch.rewrites.push_back(std::move(rewrite));
        return;
    }

    Batch::Update update{m_fileName, {}, m_opened};
    for (const auto &[number, old] : m_before->replacedRows)
        update.patches.push_back({offsetOf(number), {row(number), length}});
    if (count() > m_before->count) {
        Patch added{offsetOf(m_before->count + 1)};
        for (int number = m_before->count + 1; number <= count(); ++number)
            added.bytes.append(row(number), length);
        added.bytes.append(TableHeader::endOfFile);
        update.patches.push_back(std::move(added));
    }
    update.patches.push_back({0, m_header.bytes().first(TableHeader::stampEnd)});
    batch.updates.push_back(std::move(update));
}

void TableFile::committed()
{
    if (m_memos)
        m_memos->committed();
    if (std::exchange(m_before, std::nullopt)->header || m_isImageCopied) {
        try {
            m_image = m_disk.load(m_fileName);
            m_isImageCopied = false;
            findRowsInImage();
        } catch (const Error &) {
            // The rows in memory equal the new file; loading it only serves to let go of the old one.
            unmap(m_fileName);
        }
    }
}

void TableFile::unmap(const QString &file)
{
    if (m_memos)
        m_memos->unmap(file);
    if (file != m_fileName || !m_image || m_isImageCopied)
        return;

    const std::span<char> mapped = m_image->bytes();
    auto copy = std::make_unique<CopiedImage>(mapped);
    const auto moveOver = [&](std::vector<char *> &rows) {
        for (char *&row : rows) {
            if (!std::less()(row, mapped.data()) && std::less()(row, mapped.data() + mapped.size()))
                row = copy->bytes().data() + (row - mapped.data());
        }
    };
    moveOver(m_rows);
    if (m_before)
        moveOver(m_before->rows);
    m_image = std::move(copy);
    m_isImageCopied = true;
}

void TableFile::rollBack()
{
    if (m_memos)
        m_memos->rollBack();
    m_strayBlocks.reset();
    Before before = *std::exchange(m_before, std::nullopt);
    if (before.header) {
        m_header = std::move(*before.header);
        m_rows = std::move(before.rows);
    }
    for (const auto &[number, old] : before.replacedRows)
        std::ranges::copy(old, m_rows[size_t(number - 1)]);
    m_rows.resize(size_t(before.count));
    m_ownRows.resize(before.ownRows);
}

void TableFile::findRowsInImage()
{
    m_rows.resize(size_t(m_header.rowCount()));
    char *next = m_image->bytes().data() + offsetOf(1);
    const int length = m_header.rowLength();
    for (char *&row : m_rows)
        row = std::exchange(next, next + length);
    m_ownRows.clear();
}

// Where damaged rows point past the end of the long texts. A text put there would show in the wrong record.
std::set<quint32> TableFile::findStrayBlocks() const
{
    std::set<quint32> blocks;
    for (const Column &column : m_header.columns()) {
        if (column.kind() != Field::Kind::LongText)
            continue;
        for (const char *row : m_rows) {
            if (const quint32 block = column.readBlock(row).value_or(0); block >= m_memos->nextFreeBlock())
                blocks.insert(block);
        }
    }
    return blocks;
}

TableFile::Before &TableFile::beginChange()
{
    if (!m_before)
        m_before = Before{.count = count(), .ownRows = m_ownRows.size()};
    return *m_before;
}

void TableFile::beginRewrite()
{
    if (Before &before = beginChange(); !before.header) {
        before.header = m_header;
        before.rows = m_rows;
    }
}

char *TableFile::keep(QByteArray row)
{
    return m_ownRows.emplace_back(std::move(row)).data();
}

qint64 TableFile::offsetOf(int number) const
{
    return m_header.bytes().size() + qint64(number - 1) * m_header.rowLength();
}

} // namespace store
