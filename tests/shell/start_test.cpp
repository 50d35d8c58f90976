/*
 * Runs the whole program by shell::run() on a temporary folder and checks its exit status and the
 * files it leaves. The run goes on in the GUI thread while the test answers its boxes, and status
 * stays empty until run() returns.
 */
#include "shell/start.h"

#include "shell/texts.h"
#include "support/books.h"
#include "support/clerk.h"
#include "support/gui_thread.h"
#include "tables/password.h"
#include "tables/settings.h"

using namespace support;
using forms::Answer;
namespace texts = shell::texts;

namespace {

class Start : public testing::Test
{
protected:
    void launch()
    {
        // A second launch must not be judged by the status of the first.
        status.reset();
        onGuiThread([this] {
            store::LocalDisk disk(folder.path());
            status = shell::run(disk, folder.path(), clock);
        });
    }

    void createAndExit()
    {
        launch();
        clerk.answer(texts::offerNewTables(folder.path(), "0000"), Answer::Yes);
        clerk.alt('Q');
        clerk.answer(texts::confirmExit, Answer::Yes);
    }

    // Hidden files count too, so leftovers whose names begin with a dot would be noticed.
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder;
    FixedClock clock;
    Clerk clerk;
    std::optional<int> status;
};

TEST_F(Start, DecliningANewFolderWritesNothing)
{
    launch();
    clerk.answer(texts::offerNewTables(folder.path(), "0000"), Answer::No);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(files(), QStringList());
}

TEST_F(Start, ANewFolderGetsItsTablesAndAHashedFirstPassword)
{
    createAndExit();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(files().filter(".dbf").size(), 25);

    store::LocalDisk disk(folder.path());
    store::Database database(disk);
    const QString stored = tables::TableSet::open(database).settings[tables::setting::password];
    EXPECT_TRUE(tables::isPasswordHash(stored));
    EXPECT_TRUE(tables::passwordMatches("0000", stored));
}

TEST_F(Start, AFolderThatCannotBeUsedIsReportedAndLeftAlone)
{
    createAndExit();
    const auto expectRefusal = [this](const QString &words) {
        const QStringList before = files();
        launch();
        clerk.acknowledge(texts::cannotStart({}).title, words);
        EXPECT_EQ(status, EXIT_FAILURE);
        EXPECT_EQ(files(), before);
    };
    {
        // The claim must end with this block, or the damaged files below would be hidden behind
        // the same refusal.
        store::LocalDisk firstCopy(folder.path());
        firstCopy.claim();
        expectRefusal("執行中");
    }
    QFile::resize(folder.filePath("item.dbf"), 500);
    expectRefusal("item.dbf：檔案不完整");
    // item.dbf is still cut to 500 bytes here, and the missing table has to be reported all the
    // same.
    QFile::remove(folder.filePath("carwk2.dbf"));
    expectRefusal("carwk2.dbf：找不到");
}

} // namespace
