/*
 * Exercises a single open table: moving, pending changes, ordering, marking, packing, lookups and
 * selections. A change stays pending in the current record until a store or a successful move
 * writes it, so many tests compare three views: the current record, the stored rows and the rows a
 * fresh start reads from the disk. Record numbers start at 1 and follow stored order, while
 * positions start at 0 and follow the list as ordered and narrowed.
 */
#include "sample.h"

namespace sample {
namespace {

// Through Opened, a test starts with its own disk and the records C, A and B, numbered 1 to 3 with
// the same amounts, and stands on C.
class Table : public testing::Test, public Opened
{
protected:
    // The names as a list shows them, the current one in brackets.
    QString listed() const
    {
        QStringList names;
        for (int at = 0; at < table.size(); ++at)
            names << (at == table.position() ? "[" + table.at(at)[name] + "]" : table.at(at)[name]);
        return names.join(u' ');
    }

    const store::Condition aboveOne = [](const store::Record &record) { return record[amount] > 1; };
};

TEST_F(Table, StaysOnARecordWhenAMoveHasNowhereToGo)
{
    EXPECT_FALSE(table.previous());
    EXPECT_TRUE(table.next());
    EXPECT_THROW(table.goTo(4), store::Error);
    // Equality heeds case, so "a" does not find the record A, and the failed search leaves the
    // position alone.
    EXPECT_FALSE(table.locate(store::equals(name, "a")));
    EXPECT_EQ(listed(), "C [A] B");
    table.last();
    EXPECT_FALSE(table.next());
    EXPECT_EQ(listed(), "C A [B]");
}

TEST_F(Table, WithoutRecordsReadsBlankAndCannotBeSet)
{
    table.pack([](const store::Record &) { return true; });
    table.last();
    EXPECT_FALSE(table.next() || table.previous() || table.hasCurrent());
    EXPECT_EQ(table[name] + table[story], "");
    EXPECT_THROW(table.set(name, ""), store::Error);
    EXPECT_THAT(rowsOnDisk(), ElementsAre());
}

TEST_F(Table, HoldsChangesUntilAMoveStoresThemOrTheyAreReverted)
{
    table.set(name, "X");
    table.set(story, "x");
    EXPECT_EQ(table[name] + table[story], "Xx");
    // The table's own operator shows the pending values, while walking over the records shows the
    // stored ones.
    EXPECT_EQ(rows(table), firstRows);
    table.revert();
    EXPECT_EQ(table[name] + table[story], "Cc");

    table.set(story, "only this");
    // The move stores the long text. Reverting the appended record later removes it altogether and
    // returns to A, where the table stood before.
    table.next();
    table.append();
    table.set(name, "N");
    EXPECT_EQ(listed(), "C A B [N]");
    table.revert();
    EXPECT_EQ(listed(), "C [A] B");
    EXPECT_THAT(rowsOnDisk(), ElementsAre("C|1||only this", "A|2||a", "B|3||b"));
}

TEST_F(Table, TakesWritingBackWhatItHoldsForNoChange)
{
    table.set(story, "for a moment");
    // Writing the stored values back also undoes the pending text, since a change is judged by
    // comparing it with the stored record, not by whether a setter was called.
    for (const store::Field &field : layout().fields)
        table.setText(field, table.record(1).text(field));
    EXPECT_FALSE(table.isPending());
}

TEST_F(Table, CutsTextsRoundsNumbersAndRefusesWhatWouldBeLost)
{
    // Eight bytes hold A and three characters of two bytes each. A fourth would need nine, so it
    // is cut off whole.
    table.set(name, "A許功蓋碁");
    table.setText(amount, "0.25");
    // The table's encoding has no code for 堃. Storing a substitute would lose the character, so
    // setting it throws and the old text stays.
    EXPECT_THAT(errorOf([&] { table.set(story, "游錫堃"); }), HasSubstr("堃"));
    table.store();
    EXPECT_EQ(rowsOnDisk().first(), "A許功蓋|0.3||c");

    // Rounded to one decimal this is 100000.0, eight characters for a field of seven. The move
    // throws and leaves the value pending to be corrected; 99999.0 just fits.
    table.setText(amount, "99999.95");
    EXPECT_THAT(errorOf([&] { table.next(); }), HasSubstr("amount"));
    EXPECT_EQ(table[amount], 100'000);
    table.set(amount, 99'999);
    EXPECT_TRUE(table.next());
    EXPECT_EQ(rowsOnDisk().first(), "A許功蓋|99999||c");
}

TEST_F(Table, CopiesFieldsWhole)
{
    Opened source;
    support::addRecord(source.table, {{name, " D"}, {amount, "4"}, {day, "2026.1.5"}, {story, "  d\n"}});
    // The source lies on another disk, so the long text must arrive by its content; a block number
    // from there would mean nothing here.
    for (const store::Field &field : layout().fields)
        table.copy(field, source.table.current());
    table.store();
    EXPECT_EQ(rows(table).first(), " D|4|2026.01.05|  d\n");
}

TEST_F(Table, SortsByBytesWithEqualKeysInStoredOrderAndFollowsChanges)
{
    table.last();
    // Setting an order goes to the first record of the new list, so the next change is made to A
    // and not to B.
    table.setOrder(byName);
    EXPECT_EQ(listed(), "[A] B C");
    table.set(name, "一");
    for (const char *text : {"乙", "a", " Z", "B"})
        support::addRecord(table, {{name, text}});
    // Bytes put the blank before capitals, capitals before small letters and those before Chinese
    // characters. Of the two Bs, record 3 comes before the later record 7.
    EXPECT_EQ(listed(), " Z B [B] C a 一 乙");
    table.setOrder(store::storedOrder);
    EXPECT_EQ(listed(), "[C] 一 B 乙 a  Z B");
}

TEST_F(Table, SortsByTheWholeOfTwoLongKeys)
{
    table.widen({"name", 20});
    table.pack([](const store::Record &) { return true; });
    const QString stem(18, u'x');
    for (const auto &[end, date] : {std::pair{"b", "19990101"}, {"a", "20260101"}, {"a", "20251231"}})
        support::addRecord(table, {{name, stem + end}, {day, date}});
    table.setOrder({"by_both", name.name, day.name});
    // The names agree in their first 18 bytes, so the last letter decides, and then the date:
    // record 3 before 2, and b last. Unlike equality, this search ignores case.
    EXPECT_THAT(table.find(store::contains({name}, "X")), ElementsAre(3, 2, 1));
    // Both ends of the range belong to it.
    EXPECT_THAT(table.find(store::between(day, {1999, 1, 1}, {2025, 12, 31})), ElementsAre(3, 1));
}

TEST_F(Table, CountsMarkedRecordsUntilTheyArePacked)
{
    table.setOrder(byName);
    table.setMarked(true);
    table.next();
    table.setMarked(true);
    table.store();
    // B was already stored as marked, and the following move stores it unmarked again, so only A
    // keeps its mark.
    table.setMarked(false);
    table.last();
    EXPECT_THAT(rowsOnDisk(), ElementsAre("C|1||c", "*A|2||a", "B|3||b"));
    // Marked records still count until they are packed: 1 + 2 + 3.
    EXPECT_EQ(table.sum(amount), 6);
    EXPECT_EQ(table.count(aboveOne), 2);

    table.pack();
    EXPECT_EQ(listed(), "[B] C");
    EXPECT_THAT(rowsOnDisk(), ElementsAre("C|1||c", "B|3||b"));
}

TEST_F(Table, RemovesOnlyTheRecordsItIsToldOf)
{
    table.setMarked(true);
    table.store();
    // Unlike packing, this leaves a marked record in place when the condition does not match it.
    table.remove(aboveOne);
    EXPECT_THAT(rowsOnDisk(), ElementsAre("*C|1||c"));
    table.remove(aboveOne);
    EXPECT_THAT(rowsOnDisk(), ElementsAre("*C|1||c"));
}

TEST_F(Table, PacksByAConditionThatLooksAtTheCurrentRecord)
{
    table.setOrder(byName);
    table.last();
    // The condition asks for the table's current record while packing runs, so that record must
    // not change until all rows have been judged. Only C, the last by name, may go.
    table.pack([&](const store::Record &record) { return record.recordNumber() == table.recordNumber(); });
    EXPECT_EQ(listed(), "[A] B");
}

// Staying where it is, a move would leave the caller to write into whichever record is current.
TEST_F(Table, RefusesToGoToARecordThatIsNotSelected)
{
    const store::Selection outer(table, aboveOne);
    table.last();
    table.set(story, "still pending");
    // Record 1 exists but is not selected; 0 and 4 do not exist. The number is checked before
    // anything is stored, so a refused move leaves the text pending.
    for (const int number : {0, 1, 4})
        EXPECT_THROW(table.goTo(number), store::Error) << number;
    EXPECT_EQ(listed(), "A [B]");
    EXPECT_TRUE(table.isPending());
    EXPECT_EQ(rowsOnDisk(), firstRows);

    table.goTo(2);
    EXPECT_EQ(listed(), "[A] B");
    EXPECT_THAT(rowsOnDisk(), ElementsAre("C|1||c", "A|2||a", "B|3||still pending"));
}

TEST_F(Table, LooksUpATextAsEqualsFindsItAndFollowsEveryChange)
{
    // Compares the direct lookup with a search by condition, so that the two cannot drift apart
    // after a change.
    const auto found = [this](const QString &text) {
        const std::vector<int> numbers = table.find(name, text);
        EXPECT_EQ(numbers, table.find(store::equals(name, text))) << text.toStdString();
        return numbers;
    };
    table.setOrder(byName);
    EXPECT_THAT(found("A"), ElementsAre(2));
    // Blanks at the end do not count, because the field is padded with them; blanks in front do.
    EXPECT_THAT(found("A  "), ElementsAre(2));
    EXPECT_THAT(found(" A"), ElementsAre());
    EXPECT_THAT(found("a"), ElementsAre());
    EXPECT_THAT(found("堃"), ElementsAre());

    support::addRecord(table, {{name, "A"}, {amount, "4"}});
    table.goTo(3);
    table.set(name, "A");
    table.goTo(2);
    table.set(name, "Z");
    table.store();
    EXPECT_THAT(found("A"), ElementsAre(3, 4));
    {
        store::Transaction transaction(database);
        table.goTo(3);
        table.set(name, "Q");
        table.store();
        // Lookups follow changes inside an open transaction, and have to forget them when it ends
        // without a commit.
        EXPECT_THAT(found("A"), ElementsAre(4));
    }
    EXPECT_THAT(found("A"), ElementsAre(3, 4));
    {
        const store::Selection ofA(table, name, "A");
        EXPECT_EQ(listed(), "[A] A");
        table.last();
        table.set(name, "B");
        table.store();
        // Storing the new name takes record 4 out of the selection, and the table moves to the
        // record that remains.
        EXPECT_EQ(listed(), "[A]");
    }
    EXPECT_THAT(found("B"), ElementsAre(4));
    EXPECT_EQ(listed(), "[A] B C Z");

    table.pack([](const store::Record &record) { return record.recordNumber() == 1; });
    // Packing record 1 away moves the later ones up, so the remaining A changes from number 3 to
    // 2.
    EXPECT_THAT(found("A"), ElementsAre(2));

    // Beyond the sixteen bytes that decide most comparisons.
    table.widen({"name", 20});
    const QString stem(17, u'x');
    for (const char *end : {"b", "a", "b"})
        support::addRecord(table, {{name, stem + end}});
    EXPECT_THAT(found(stem + "b"), ElementsAre(4, 6));
    // A text that is merely the beginning of a stored name does not match.
    EXPECT_THAT(found(stem), ElementsAre());
}

TEST_F(Table, IsNarrowedOnlyWhileASelectionLives)
{
    {
        const store::Selection outer(table, aboveOne);
        EXPECT_THROW(table.goTo(1), store::Error);
        EXPECT_FALSE(table.locate(store::equals(name, "C")));
        EXPECT_EQ(listed(), "[A] B");
        table.last();
        {
            const store::Selection inner(table, store::equals(name, "nobody"));
            EXPECT_FALSE(table.hasCurrent());
        }
        // The end of the inner selection brings back the outer one together with its position.
        EXPECT_EQ(listed(), "A [B]");
        table.set(amount, 0);
        table.store();
        EXPECT_EQ(listed(), "[A]");
    }
    EXPECT_EQ(listed(), "C [A] B");
}

} // namespace
} // namespace sample
