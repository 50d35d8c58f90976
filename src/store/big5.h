#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

// Text as the tables hold it. Widths count bytes ("positions"); searching and cutting go by characters,
// because the second byte of a Chinese character may look like a letter or a backslash.
namespace store::big5 {

// Gives nothing when the text has a character that Big5 lacks.
std::optional<QByteArray> encode(QStringView text);
QString decode(std::string_view bytes);

// The first character of the text that Big5 lacks; empty when there is none.
QString firstUnstorable(QStringView text);

int width(QStringView text);

// The longest beginning that fits and does not end in half a character.
QString cut(const QString &text, int positions);
std::string_view cut(std::string_view bytes, int positions);

// Raises a to z and nothing else: the capitals of other scripts may be missing from Big5.
QString upper(QString text);

// Whether the key stands in the text as whole characters, Latin letters in either case.
bool contains(std::string_view text, std::string_view key);

inline std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), size_t(bytes.size())};
}

} // namespace store::big5
