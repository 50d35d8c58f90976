/*
 * Turns text into Big5 bytes and back, and measures, cuts and searches it by whole characters. Two
 * lookup tables, built from the runs at the first use, serve the two directions. A byte from 0x80
 * on that belongs to no pair becomes a private character, which encode can turn back into that
 * byte. The functions on bytes go forward from the start of a character with lengthAt, since a
 * byte looked at alone may be either half of a pair.
 */
#include "store/big5.h"

#include "store/big5_table.h"

#include <algorithm>

namespace store::big5 {
namespace {

// Plus a byte from 0x80 on: the private characters that Big5 itself leaves unused.
constexpr char16_t strayBase = 0xF800;

bool isStray(QChar c)
{
    // U+F880 to U+F8FF: byte 0xA4 becomes U+F8A4, whose low half gives 0xA4 back.
    return c.unicode() >= strayBase + 0x80 && c.unicode() <= strayBase + 0xFF;
}

// Both ways; 0 where there is no counterpart.
struct CodePage {
    CodePage()
    {
        for (auto [code, text] : runs) {
            for (const char16_t character : text)
                code = add(code, character);
        }
        for (auto [code, first, last] : privateRuns) {
            for (char16_t character = first; character <= last; ++character)
                code = add(code, character);
        }
    }

    // Gives the code that follows.
    quint16 add(quint16 code, char16_t character)
    {
        characters[code] = character;
        // Eight pieces of frames stand twice; Windows writes these four with their later code.
        if (codes[character] == 0 && (code < 0xA2A4 || code > 0xA2A7))
            codes[character] = code;
        const int second = code & 0xFF;
        // Second bytes run from 0x40 to 0x7E and from 0xA1 to 0xFE: 0xA47E is followed by 0xA4A1,
        // and 0xA4FE by 0xA540, as 0x140 carries into the first byte.
        return quint16(code - second + (second == 0x7E ? 0xA1 : second == 0xFE ? 0x140 : second + 1));
    }

    std::array<char16_t, 0x10000> characters{};
    std::array<quint16, 0x10000> codes{};
};

const CodePage &codePage()
{
    static const CodePage page;
    return page;
}

// The double-byte character that begins there, or 0.
char16_t pairAt(std::string_view bytes, size_t at)
{
    const uchar first = uchar(bytes[at]);
    return first > 0x80 && at + 1 < bytes.size() ? codePage().characters[first << 8 | uchar(bytes[at + 1])]
                                                 : 0;
}

size_t lengthAt(std::string_view bytes, size_t at)
{
    return pairAt(bytes, at) ? 2 : 1;
}

int widthOf(QChar c)
{
    // Also 2 for a character that Big5 lacks, so the width says nothing about whether it can be
    // stored.
    return c.unicode() < 0x80 || isStray(c) ? 1 : 2;
}

bool isStorable(QChar c)
{
    return widthOf(c) == 1 || codePage().codes[c.unicode()] != 0;
}

char raised(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

bool startsWith(std::string_view text, std::string_view key)
{
    // The text must be at least as long as the key, which the loop in contains ensures. Letter
    // case is ignored for single bytes alone: 0xA4 0x61 and 0xA4 0x41 are different characters.
    for (size_t at = 0; at < key.size();) {
        const size_t length = lengthAt(key, at);
        if (length == 1 ? raised(text[at]) != raised(key[at]) : text.substr(at, 2) != key.substr(at, 2))
            return false;
        at += length;
    }
    return true;
}

} // namespace

// A stray 0xA4 before the letter A would be written as 0xA4 0x41 and read back as one character,
// so such a text is encoded again without its strays. That second pass has none left, so it goes
// no deeper.
std::optional<QByteArray> encode(QStringView text)
{
    if (!std::ranges::all_of(text, isStorable))
        return std::nullopt;
    QByteArray bytes;
    for (const QChar c : text) {
        const quint16 code = widthOf(c) == 1 ? c.cell() : codePage().codes[c.unicode()];
        if (code > 0xFF)
            bytes += char(code >> 8);
        bytes += char(code);
    }
    // Half a character would swallow what has been typed behind it.
    if (std::ranges::any_of(text, isStray) && decode(view(bytes)) != text)
        return encode(text.toString().removeIf(isStray));
    return bytes;
}

QString decode(std::string_view bytes)
{
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (size_t at = 0; at < bytes.size(); at += lengthAt(bytes, at)) {
        const uchar byte = uchar(bytes[at]);
        const char16_t pair = pairAt(bytes, at);
        text += QChar(pair ? pair : byte < 0x80 ? byte : strayBase + byte);
    }
    return text;
}

QString firstUnstorable(QStringView text)
{
    const auto found = std::ranges::find_if_not(text, isStorable);
    if (found == text.end())
        return {};
    return text.mid(found - text.begin(), found->isHighSurrogate() ? 2 : 1).toString();
}

int width(QStringView text)
{
    int positions = 0;
    for (const QChar c : text)
        positions += widthOf(c);
    return positions;
}

QString cut(const QString &text, int positions)
{
    qsizetype length = 0;
    // Three Chinese characters in 5 positions: 5 falls to 3, then to 1, where the third needs 2,
    // so two are kept.
    for (; length < text.size() && widthOf(text[length]) <= positions; ++length)
        positions -= widthOf(text[length]);
    return text.left(length);
}

std::string_view cut(std::string_view bytes, int positions)
{
    const size_t limit = std::min(bytes.size(), size_t(positions));
    size_t length = 0;
    // lengthAt sees the uncut bytes, so a pair across the limit still counts 2 and is left out:
    // two pairs cut at 3 keep 2 bytes.
    while (length < limit && length + lengthAt(bytes, length) <= limit)
        length += lengthAt(bytes, length);
    return bytes.substr(0, length);
}

QString upper(QString text)
{
    for (QChar &c : text) {
        if (c >= u'a' && c <= u'z')
            c = c.toUpper();
    }
    return text;
}

bool contains(std::string_view text, std::string_view key)
{
    if (key.empty())
        return true;
    // Most texts lack even the key's first byte, and a byte search says so quickly.
    const char first = raised(key.front());
    const bool isLetter = first >= 'A' && first <= 'Z';
    if (text.find(first) == text.npos && (!isLetter || text.find(char(first - 'A' + 'a')) == text.npos))
        return false;

    // Steps by character, so the key A is not found in the second byte of 0xA4 0x41.
    for (size_t at = 0; at + key.size() <= text.size(); at += lengthAt(text, at)) {
        if (raised(text[at]) == first && startsWith(text.substr(at), key))
            return true;
    }
    return false;
}

} // namespace store::big5
