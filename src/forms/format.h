#pragma once

#include "store/table.h"

#include <limits>
#include <optional>
#include <variant>

namespace forms {

using Value = std::variant<QString, store::Decimal, QDate>;

// The text of a box and the cursor in it.
struct Typing {
    QString text;
    int cursor = 0;
    bool isCut = false; // a part of what was typed has been left out
};

// How a value is shown and typed, in a box or in a grid cell. The default takes everything from the field.
struct Format {
    enum class Kind { Text, Digits, Number, Factor, Date };

    // A limit counts Big5 positions; 0 leaves it to the field, or sets none in a box without one.
    static Format text(int limit = 0) { return {.limit = limit}; }
    static Format upper(int limit = 0) { return {.limit = limit, .isUpperCase = true}; }
    // A plate or a code: in capitals, never beginning with a blank, and in half-width letters, digits and
    // signs.
    static Format key(int limit = 0) { return {.limit = limit, .isUpperCase = true, .isKey = true}; }
    // A name by which a record is found: as typed, but never beginning with a blank, and half-width like a
    // key.
    static Format name(int limit = 0) { return {.limit = limit, .isKey = true}; }
    // Never counts as typed full: the rest of a long password would land in the next box, unseen.
    static Format secret(int limit = 0) { return {.limit = limit, .isSecret = true}; }
    // A text of digits, such as a phone number under "99-999999999". The dash is shown, not stored.
    static Format digits(const QString &mask) { return {.kind = Kind::Digits, .mask = mask}; }
    // Under a mask such as "9,999,999" or "999.9". A number wider than its mask is shown whole.
    static Format number(const QString &mask) { return {.kind = Kind::Number, .mask = mask}; }
    // Likewise, but 0 shows as nothing.
    static Format amount(const QString &mask)
    {
        return {.kind = Kind::Number, .mask = mask, .hidesZero = true};
    }
    // "0.99": typing 85, .85 or 8.5 gives 0.85.
    static Format factor() { return {.kind = Kind::Factor, .mask = "0.99", .hidesZero = true}; }
    static Format date() { return {.kind = Kind::Date}; }

    // Narrowed to what the table file can hold in that field. A number with more decimals than the file
    // holds is refused rather than rounded.
    Format fittedTo(const store::Table &table, const store::Field &field) const;

    int wholePlaces() const { return int(mask.section(u'.', 0, 0).count(u'9')); }
    int decimalPlaces() const { return int(mask.section(u'.', 1).count(u'9')); }
    // As many as the mask shows, or fewer if the field holds fewer.
    int heldDecimals() const { return std::min(decimalPlaces(), storedDecimals); }
    bool isNumeric() const { return kind == Kind::Number || kind == Kind::Factor; }
    int positions() const; // how much room it wants

    Value emptyValue() const;
    Value read(const store::Record &record, const store::Field &field) const;
    static void write(store::Table &table, const store::Field &field, const Value &value);

    QString shown(const Value &value) const;
    QString editable(const Value &value) const; // as it stands while it is typed over

    // What becomes of a text that has just been typed into; nothing if the typing is refused.
    std::optional<Typing> accept(const QString &before, Typing typed, bool isDeleting) const;
    bool isFull(const QString &text) const;
    // Nothing for an impossible date, or for what is no number under the mask.
    std::optional<Value> parse(const QString &text) const;
    // What may be typed, in words, for the tip that goes with a refusal.
    QString rule() const;

    Kind kind = Kind::Text;
    QString mask;
    int limit = 0;
    bool isUpperCase = false;
    bool isSecret = false;
    bool isKey = false; // blanks before it are dropped as it is typed or pasted, full widths are made half
    bool hidesZero = false;
    bool fillsDecimals = true; // 0.0500 rather than 0.05
    int storedDecimals = std::numeric_limits<int>::max();
};

} // namespace forms
