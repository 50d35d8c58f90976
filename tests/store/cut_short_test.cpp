/*
 * Cuts a table short on a real disk while it is open, as another program might, and checks that
 * reading goes on, that the loss is reported once, and that nothing more is written to the file.
 * The table is first filled and closed, then opened anew, so that the rows are read from the file
 * and not from what was just written.
 */
#include "sample.h"
#include "store/local_disk.h"

#include <QCoreApplication>
#include <QTemporaryDir>

// Linux lets another program cut short a file that is mapped; Windows does not.
namespace sample {
namespace {

TEST(CutShort, AFileCutUnderneathIsNamedOnceAndNotWrittenAndEndsNothing)
{
    int argc = 0;
    // Needed for the event loop, which processEvents() runs below.
    QCoreApplication application(argc, nullptr);
    const QTemporaryDir folder;
    {
        store::LocalDisk disk(folder.path());
        store::Database database(disk);
        store::Transaction transaction(database);
        store::Table &table = database.create(layout());
        // With the sizes given in damage_test.cpp the file has 424 + 400 * 28 = 11624 bytes. After
        // the cut to 4096 only the first 131 rows are whole, so N1 survives and N400 does not.
        for (int number = 1; number <= 400; ++number)
            support::addRecord(table, {{name, "N" + QString::number(number)}, {amount, "1"}});
        transaction.commit();
    }
    store::LocalDisk disk(folder.path());
    store::Database database(disk);
    store::Table &table = database.open(layout());
    std::vector<std::string> told;
    // Must be set before the cut, since the very first read of a missing row may already report
    // it.
    disk.whenCutShort(&application, [&](const store::Error &error) { told.push_back(error.what()); });
    ASSERT_TRUE(QFile(folder.filePath("bills.dbf")).resize(4096));

    // Every row is read, also those that are gone, and twice.
    for (int time = 0; time < 2; ++time) {
        // The condition looks at each row, so the missing ones are read too. They must not match,
        // throw or end the program.
        EXPECT_EQ(table.count([](const store::Record &record) { return record[name] == "N400"; }), 0);
        EXPECT_EQ(table.count([](const store::Record &record) { return record[name] == "N1"; }), 1);
    }
    // Lets waiting notices through before they are counted. Two rounds of reading must still give
    // one notice.
    QCoreApplication::processEvents();
    EXPECT_THAT(told, ElementsAre(HasSubstr("bills.dbf：這個檔案在本系統開啟之後被其他程式截短了")));

    table.set(name, "lost");
    EXPECT_THAT(errorOf([&] { table.store(); }), HasSubstr("bills.dbf：這個檔案在本系統開啟之後被換掉"));
    // The refused write must not lengthen the file again, which would turn the lost rows into
    // blank ones.
    EXPECT_EQ(QFile(folder.filePath("bills.dbf")).size(), 4096);
}

} // namespace
} // namespace sample
