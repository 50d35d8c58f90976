/*
 * Turns the undo list of a commit into one block of bytes and back. Both functions must agree on
 * the sequence of values and on the stream version. decodeUndo() first compares the SHA-256 hash
 * at the end, and only then looks at what the values mean.
 */
#include "store/undo_file.h"

#include "store/error.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QRegularExpression>

namespace store {
namespace {

constexpr quint32 signature = 0x54565532; // "TVU2"
constexpr auto checksum = QCryptographicHash::Sha256;

bool isTableFile(const QString &name)
{
    // \w takes neither a dot nor a slash, so wkwk.dbf passes and ../wkwk.dbf does not.
    static const QRegularExpression pattern(R"(\A\w+\.(dbf|fpt)\z)",
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

} // namespace

QByteArray encodeUndo(const Undo &undo)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << signature;
    // The steps are not counted, as the reader goes on to the end of the data. An empty list takes
    // 4 + 32 bytes and decodes to an empty list, not to nothing.
    for (const UndoStep &step : undo) {
        out << step.kind << step.file << step.oldSize << step.newSize << quint32(step.overwrites.size());
        for (const Overwrite &place : step.overwrites)
            out << place.offset << place.before << place.after;
    }
    return bytes + QCryptographicHash::hash(bytes, checksum);
}

std::optional<Undo> decodeUndo(const QByteArray &bytes)
{
    const qsizetype length = bytes.size() - QCryptographicHash::hashLength(checksum);
    if (length <= 0 || QCryptographicHash::hash(bytes.first(length), checksum) != bytes.sliced(length))
        return std::nullopt;

    QDataStream in(bytes.first(length));
    in.setVersion(QDataStream::Qt_6_0);
    const auto require = [&in](bool condition) {
        if (!condition || in.status() != QDataStream::Ok)
            throw Error(undoFileName, "復原檔的內容無法辨識。");
    };

    quint32 found = 0;
    in >> found;
    require(found == signature);
    Undo undo;
    while (!in.atEnd()) {
        UndoStep &step = undo.emplace_back();
        quint32 places = 0;
        in >> step.kind >> step.file >> step.oldSize >> step.newSize >> places;
        require(step.kind <= UndoStep::Kind::Remove && isTableFile(step.file) && step.oldSize >= 0);
        // A count larger than the data ends in a throw, since require() looks at the stream after
        // each read.
        for (; places > 0; --places) {
            Overwrite &place = step.overwrites.emplace_back();
            in >> place.offset >> place.before >> place.after;
            // Subtracting keeps a huge offset from overflowing. With an old size of 100, 8 bytes
            // may start at 92 at most.
            require(place.offset >= 0 && place.offset <= step.oldSize - place.before.size()
                    && place.before.size() == place.after.size());
        }
    }
    return undo;
}

} // namespace store
