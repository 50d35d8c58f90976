/*
 * Stores texts in numbered blocks, where block number times block size is the offset in the file.
 * The image holds the file as it was opened, and m_tail continues it in memory from m_tailOffset,
 * so read() picks one of the two by offset. The owner collects the additions with addChangesTo(),
 * then calls committed() once they are written, or rollBack() to drop them.
 */
#include "store/memo_file.h"

#include "store/big5.h"
#include "store/error.h"

#include <QtEndian>

namespace store {
namespace {

constexpr int headerSize = 512;
constexpr int blockSizeAt = 6;
constexpr size_t textHeadSize = 8; // kind and length
constexpr quint32 textKind = 1;

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(sizeof value, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

qint64 roundedUp(qint64 size, int step)
{
    return (size + step - 1) / step * step;
}

} // namespace

MemoFile::MemoFile(Disk &disk, QString fileName)
    : m_fileName(std::move(fileName))
    , m_image(disk.load(m_fileName))
    , m_opened(disk.state(m_fileName))
{
    const std::span<const char> file = m_image->bytes();
    if (file.size() < headerSize)
        throw Error(m_fileName, "檔案不完整，後段的資料不見了。");
    m_blockSize = qFromBigEndian<quint16>(&file[blockSizeAt]);
    if (m_blockSize == 0)
        throw Error(m_fileName, "檔頭已損壞。");

    // The last block need not be filled up, but it must be there.
    m_tailOffset = roundedUp(qint64(file.size()), m_blockSize);
    // The header begins with the next free block. With blocks of 64, a file of 1,000 bytes rounds
    // up to 1,024, so 16 passes and 17 is refused.
    if (qint64(qFromBigEndian<quint32>(file.data())) * m_blockSize > m_tailOffset)
        throw Error(m_fileName, "檔案不完整，後段的資料不見了。");
}

// Here the tail starts at offset 0 and contains the header itself, so the first text goes to block
// 512 / 64 = 8.
MemoFile::MemoFile(QString fileName)
    : m_fileName(std::move(fileName))
    , m_tail(headerSize, '\0')
{
    qToBigEndian(quint16(m_blockSize), m_tail.data() + blockSizeAt);
}

std::string_view MemoFile::read(quint32 block) const
{
    const qint64 offset = qint64(block) * m_blockSize;
    const bool inTail = offset >= m_tailOffset;
    const std::string_view part =
        inTail ? big5::view(m_tail) : std::string_view(m_image->bytes().data(), m_image->bytes().size());
    const auto at = size_t(inTail ? offset - m_tailOffset : offset);

    // The head must fit before it is read. The length is compared with what is left, as adding a
    // damaged length to the offset could go wrong.
    if (offset >= headerSize && at + textHeadSize <= part.size()) {
        const size_t length = qFromBigEndian<quint32>(&part[at + 4]);
        if (qFromBigEndian<quint32>(&part[at]) <= textKind && length <= part.size() - at - textHeadSize)
            return part.substr(at + textHeadSize, length);
    }
    throw Error(m_fileName, "這筆資料的長文字已損壞，無法讀取。");
}

quint32 MemoFile::add(const QByteArray &text, const std::set<quint32> &blocksToAvoid)
{
    // A block of 0xFF bytes reads as a kind far above textKind, so read() goes on refusing it.
    while (blocksToAvoid.contains(nextFreeBlock()))
        m_tail.append(m_blockSize, '\xFF');
    const quint32 block = nextFreeBlock();
    const QByteArray entry = bigEndian(textKind) + bigEndian(quint32(text.size())) + text;
    m_tail += entry.leftJustified(roundedUp(entry.size(), m_blockSize), '\0');
    return block;
}

void MemoFile::addChangesTo(Batch &batch)
{
    // In a new file nothing is committed yet and the header already counts, so it is written even
    // without a text.
    if (m_tail.size() == m_committedTail)
        return;
    const QByteArray nextFree = bigEndian(nextFreeBlock());
    if (isNew()) {
        m_tail.replace(0, nextFree.size(), nextFree);
        batch.rewrites.push_back({m_fileName, {m_tail}, m_opened});
    } else {
        const Patch added{m_tailOffset + m_committedTail, m_tail.sliced(m_committedTail)};
        batch.updates.push_back({m_fileName, {added, {0, nextFree}}, m_opened});
    }
}

void MemoFile::committed()
{
    m_committedTail = m_tail.size();
}

void MemoFile::rollBack()
{
    // A new file keeps its header, without which the next text would land at block 0.
    m_tail.truncate(isNew() ? headerSize : m_committedTail);
}

void MemoFile::unmap(const QString &file)
{
    // The copy is complete before the assignment releases the old image. Views that read() gave
    // out into that image end here.
    if (file == m_fileName && m_image)
        m_image = std::make_unique<CopiedImage>(m_image->bytes());
}

} // namespace store
