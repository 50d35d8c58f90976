#include "store/undo_file.h"

#include "store/error.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QRegularExpression>

namespace store {
namespace {

constexpr quint32 signature = 0x54565531; // "TVU1"
constexpr auto checksum = QCryptographicHash::Sha256;

bool isTableFile(const QString &name)
{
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
    for (const UndoStep &step : undo) {
        out << step.kind << step.file << step.oldSize << quint32(step.oldBytes.size());
        for (const Patch &patch : step.oldBytes)
            out << patch.offset << patch.bytes;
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
        quint32 patches = 0;
        in >> step.kind >> step.file >> step.oldSize >> patches;
        require(step.kind <= UndoStep::Kind::Remove && isTableFile(step.file) && step.oldSize >= 0);
        for (; patches > 0; --patches) {
            Patch &patch = step.oldBytes.emplace_back();
            in >> patch.offset >> patch.bytes;
            require(patch.offset >= 0 && patch.offset <= step.oldSize - patch.bytes.size());
        }
    }
    return undo;
}

} // namespace store
