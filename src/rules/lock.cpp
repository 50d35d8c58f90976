/*
 * Checks the accounting password and stores the settings. unlockAccounting() makes the record with
 * the matching password current, and saveSettings() then works on whichever record is current.
 */
#include "rules/lock.h"

#include "tables/password.h"
#include "tables/settings.h"

using namespace tables;

namespace rules {

bool unlockAccounting(TableSet &tables, const QString &typed)
{
    // Blank input stops before locate(), so it neither matches a record nor moves the table.
    return !typed.trimmed().isEmpty() && tables.settings.locate([&typed](const store::Record &record) {
        return passwordMatches(typed, record[setting::password]);
    });
}

void saveSettings(TableSet &tables, const std::optional<QString> &newPassword)
{
    store::Table &settings = tables.settings;
    const QString stored = settings[setting::password];
    store::Transaction transaction(tables.database);
    // A stored hash without a new password is left alone, since hashing it again would make the
    // password stop matching.
    if (newPassword || !isPasswordHash(stored)) {
        settings.widen(setting::password);
        settings.set(setting::password, hashPassword(newPassword.value_or(stored)));
    }
    settings.store();
    transaction.commit();
}

bool isTaxRate(store::Decimal rate)
{
    return rate >= 0 && rate < 1;
}

} // namespace rules
