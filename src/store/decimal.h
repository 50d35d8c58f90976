#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <optional>
#include <string_view>

namespace store {

// An exact number with up to 18 digits before the point and nine after it.
//
// Nine places hold every product of a repair order whole (quantity, factor, percent and tax rate have
// 1 + 2 + 2 + 4). What lies beyond them, as in a quotient, is cut downward, which never changes a later
// rounded(). Arithmetic throws Error when a result is too large.
class Decimal
{
public:
    static constexpr int maxPlaces = 9;

    constexpr Decimal() = default;
    constexpr Decimal(std::integral auto whole)
        : m_whole(qint64(whole))
    {
    }

    // scaled(85, 2) is 0.85.
    static Decimal scaled(qint64 units, int places);

    // Reads "-12.5", ".5" or "+7" between optional blanks; anything else gives nothing.
    static std::optional<Decimal> parse(std::string_view text);
    static std::optional<Decimal> parse(const QString &text);

    bool isZero() const { return *this == Decimal(); }

    // Halves go upward: 502.5 is 503 and -0.5 is 0, so paying the rounded amount always leaves 0.
    Decimal rounded(int places = 0) const;

    // The greatest whole number that is not above this one.
    qint64 floor() const { return m_whole; }

    QString toString() const;                      // with as many decimals as it needs
    QString toString(int places) const;            // rounded to exactly that many
    QString toGroupedString(int places = 0) const; // likewise, with thousands separators

    Decimal operator-() const;
    Decimal &operator+=(Decimal other) { return *this = *this + other; }
    Decimal &operator-=(Decimal other) { return *this = *this - other; }
    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b) { return a + -b; }
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b); // throws Error when b is 0
    friend auto operator<=>(const Decimal &, const Decimal &) = default;

private:
    static Decimal normalized(qint64 whole, qint64 nanos);

    qint64 m_whole = 0;
    qint32 m_nanos = 0; // 0 to 999,999,999, also when the number is negative: -0.25 is -1 + 0.75
};

} // namespace store
