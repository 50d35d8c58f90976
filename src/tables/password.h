#pragma once

#include <QString>

// The accounting password is stored as a salted, slow hash. Older folders hold it as it was typed, and that
// is accepted too. Case is distinct; trailing blanks do not count.
namespace tables {

inline constexpr int passwordLength = 4; // in positions
inline constexpr char firstPassword[] = "0000";

QString hashPassword(const QString &typed);
bool isPasswordHash(const QString &stored);
bool passwordMatches(const QString &typed, const QString &stored);

} // namespace tables
