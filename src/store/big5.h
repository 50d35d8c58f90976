#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

// Text as the tables hold it. Widths count bytes ("positions"); searching and cutting go by characters,
// because the second byte of a Chinese character may look like a letter or a backslash.
//
// Old fields that were cut by bytes may end in half a character. Such a stray byte reads as a private
// character of its own and is written back as the byte that it was, so a text stands for its exact bytes.
namespace store::big5 {

// Gives nothing when the text has a character that Big5 lacks. Stray bytes are left out if one would pair
// with what follows it.
std::optional<QByteArray> encode(QStringView text);
QString decode(std::string_view bytes);

// The first character of the text that Big5 lacks; empty when there is none.
QString firstUnstorable(QStringView text);

int width(QStringView text);

// The longest beginning that fits and cuts no character in half.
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
