/*
 * Checks that hashed and plainly stored passwords are matched by the same rules, and that a hash
 * made earlier still matches.
 */
#include "support/printing.h"
#include "tables/password.h"
#include "tables/settings.h"

namespace tables {
namespace {

TEST(Password, MatchesAlikeWhetherHashedOrStoredAsTyped)
{
    // The stored trailing space must not count, while case, a leading space and a missing
    // character must.
    for (const QString &stored : {hashPassword("ab1 "), QString("ab1 ")}) {
        EXPECT_TRUE(passwordMatches("ab1", stored));
        for (const char *wrong : {"AB1", "ab", " ab1", ""})
            EXPECT_FALSE(passwordMatches(wrong, stored)) << wrong;
    }
}

TEST(Password, HashIsSaltedFitsItsFieldAndIsItselfNoPassword)
{
    const QString hash = hashPassword("0000");
    EXPECT_NE(hash, hashPassword("0000"));
    EXPECT_LE(hash.size(), setting::password.width);
    EXPECT_TRUE(isPasswordHash(hash));
    EXPECT_FALSE(isPasswordHash("0000"));
    // Typing the stored hash must fail, though a plain comparison of the two texts would succeed.
    EXPECT_FALSE(passwordMatches(hash, hash));
}

// The first test vector of PBKDF2-HMAC-SHA-256 in RFC 7914. Stored hashes must keep their meaning.
TEST(Password, StoredFormIsStable)
{
    EXPECT_TRUE(passwordMatches("passwd", "pbkdf2$1$c2FsdA==$VawEblbjCJ/sFpHCJUS2BflBhSFt3gRl5oudV8INrLw="));
}

} // namespace
} // namespace tables
