#pragma once

#include <QString>

#include <array>
#include <string_view>
#include <vector>

namespace store {

// The stored name of a field, in lower case. FieldName("qty_", 12) is "qty_12".
class FieldName
{
public:
    static constexpr size_t maxLength = 11;

    constexpr FieldName() = default;
    constexpr FieldName(const char *name)
        : FieldName(std::string_view(name), 0)
    {
    }
    constexpr FieldName(std::string_view stem, int number)
    {
        for (const char c : stem.substr(0, maxLength))
            add(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
        if (number >= 10)
            add(char('0' + number / 10));
        if (number > 0)
            add(char('0' + number % 10));
    }

    QString toString() const { return QString::fromLatin1(m_letters.data(), m_length); }
    constexpr size_t hash() const { return m_hash; }
    friend bool operator==(const FieldName &, const FieldName &) = default;

private:
    constexpr void add(char c)
    {
        m_letters.at(m_length++) = c;
        m_hash = m_hash * 131 + uchar(c);
    }

    quint32 m_hash = 0;
    std::array<char, maxLength> m_letters{};
    quint8 m_length = 0;
};

// A field as the program knows it. Kind, width and decimals describe it in a new table; in an existing one
// the file's own header decides, and values are converted on the way.
struct Field {
    enum class Kind { Text, Number, Date, LongText };

    FieldName name;
    Kind kind = Kind::Text;
    int width = 0;
    int decimals = 0;
};

struct Text : Field {
    constexpr Text(FieldName fieldName, int positions)
        : Field{fieldName, Kind::Text, positions}
    {
    }
};

struct Number : Field {
    // The width counts the sign and the point too.
    constexpr Number(FieldName fieldName, int positions, int places = 0)
        : Field{fieldName, Kind::Number, positions, places}
    {
    }
};

struct Date : Field {
    constexpr Date(FieldName fieldName)
        : Field{fieldName, Kind::Date, 8}
    {
    }
};

struct LongText : Field {
    constexpr LongText(FieldName fieldName)
        : Field{fieldName, Kind::LongText, 4}
    {
    }
};

// A sort order: by the stored bytes of up to two fields, equal keys in stored order. Without a key it is
// the stored order itself.
struct Order {
    std::string_view name;
    FieldName firstKey;
    FieldName secondKey;

    friend bool operator==(const Order &, const Order &) = default;
};

inline constexpr Order storedOrder{};

// What a table must hold, and what a new one is made of.
struct Layout {
    QString name;
    std::vector<Field> fields;
};

} // namespace store
