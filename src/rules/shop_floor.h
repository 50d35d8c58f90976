#pragma once

#include "tables/table_set.h"

// How a repair order comes onto the shop floor and leaves it. Each of these is one transaction and throws
// store::Error on failure; a refusal writes nothing. After a removal, the last open order is current.
namespace rules {

enum class CheckIn {
    Done,          // the new order is current
    NotRegistered, // nothing has moved
    AlreadyInShop  // its open order is now current
};

// Opens an order with the vehicle's header and previous debt. A vehicle that is found becomes the
// register's current one.
[[nodiscard]] CheckIn checkIn(tables::TableSet &tables, const QString &plate, QDate today);

enum class Archiving {
    Done,
    NoOrder,
    NotSettled // no settlement mark, or no pay date
};

// Moves the current open order into the history, books what was received, and bills what is owed or
// overpaid to the charge account, whose other open orders then owe that too.
[[nodiscard]] Archiving archiveOrder(tables::TableSet &tables, QDate today, QStringList *debtsLeft = nullptr);

enum class Deletion { Done, NoOrder, WrittenOn };

// Removes the current open order without a trace, provided that it isUnwritten().
[[nodiscard]] Deletion deleteOrder(tables::TableSet &tables);

} // namespace rules
