/*
 * Opens the settings dialog over the main window and checks what it stores, refuses and gives
 * back. Editing begins with cmdUpd or the first Enter; a successful save shows a notice, and
 * cmdcel gives the changes up after a question. Stored values are read from the disk, so an edit
 * that only reached memory would not pass.
 */
#include "shell/settings_editor.h"

#include "forms/texts.h"
#include "shell/texts.h"
#include "support/window_test.h"
#include "tables/password.h"
#include "tables/settings.h"

using namespace support;
using namespace tables;
using forms::Answer;
namespace texts = shell::texts;

namespace {

class SettingsEditor : public WindowTest
{
protected:
    void SetUp() override
    {
        open([this](QWidget *parent) { shell::SettingsEditor(parent, tables).exec(); });
    }

    void save()
    {
        clerk.click("cmdSave");
        clerk.acknowledge(texts::settingsSaved);
    }

    bool opensWith(const QString &password)
    {
        return passwordMatches(password, onDisk().settings[setting::password]);
    }
};

TEST_F(SettingsEditor, StoresWhatIsTypedAndKeepsAnUntouchedPassword)
{
    clerk.expectNothingClipped();
    // The stars are a placeholder and the box is empty, which is how a password left alone differs
    // from one replaced by blanks.
    EXPECT_EQ(clerk.find("txtPano")->property("placeholderText").toString(), "****");
    clerk.type("\n\n順發汽車\n");
    EXPECT_FALSE(clerk.isEnabled("cmdCan"));
    clerk.fillIn("txtn005", "0.075\n3");
    EXPECT_EQ(clerk.focus(), "txtPaye_1");
    save();

    EXPECT_EQ(rowsOf(onDisk().settings, {setting::title, setting::taxRate, setting::printMode}),
              QStringList({"順發汽車|0.075|3"}));
    EXPECT_TRUE(opensWith("0000"));
    // A character field is padded with blanks, so a plain password would stand in the file
    // followed by one.
    EXPECT_FALSE(fileContents()["pass.dbf"].contains("0000 "))
        << "a typed password is hashed at the next store";
}

TEST_F(SettingsEditor, ABlankPasswordBlocksSavingUntilOneIsTyped)
{
    clerk.type("\n  \n");
    clerk.acknowledge(texts::blankPassword);
    EXPECT_FALSE(clerk.isEnabled("cmdSave"));

    clerk.fillIn("txtPano", "aB1");
    EXPECT_EQ(clerk.text("txtPano"), "***");
    save();
    EXPECT_TRUE(opensWith("aB1"));
}

TEST_F(SettingsEditor, AWrongPrintModeGivesBackTheModeBeforeOrOneButOnlyWhileEditing)
{
    struct Case {
        QString stored, shown;
    };
    // Stored 3 comes back as 3 when 4 is refused; stored 7 is no valid mode itself, so 1 takes its
    // place.
    for (const auto &[stored, shown] : {Case{"3", "3"}, Case{"7", "1"}}) {
        SCOPED_TRACE(stored.toStdString());
        tables.settings.set(setting::printMode, stored);
        tables.settings.store();
        clerk.fillIn("txtxprint", "\n");
        EXPECT_EQ(clerk.window(), "inp_pw");

        clerk.click("cmdUpd");
        clerk.fillIn("txtxprint", "4");
        clerk.acknowledge(texts::wrongPrintMode);
        EXPECT_EQ(clerk.text("txtxprint"), shown);
        EXPECT_EQ(clerk.focus(), "txtxprint") << "the next key would replace the hint line after it";
        clerk.click("cmdcel");
        clerk.answer(forms::texts::abandon, Answer::Yes);
    }
}

TEST_F(SettingsEditor, AfterAFailedStoreTheChangesStayUntilGivenUp)
{
    const auto before = fileContents();
    clerk.type("\n1234\n新店");
    disk.failWrites();
    clerk.click("cmdSave");
    clerk.acknowledge(forms::texts::recordNotStored);
    EXPECT_EQ(clerk.text("txtPana"), "新店");

    // Writes work again before the changes are dropped, so a file touched by giving up would show
    // in the last comparison.
    disk.failWrites(false);
    clerk.click("cmdcel");
    clerk.answer(forms::texts::abandon, Answer::Yes);
    EXPECT_EQ(clerk.text("txtPana"), "汽車維修管理系統");
    clerk.alt('X');
    EXPECT_EQ(clerk.window(), "mainform");
    EXPECT_EQ(fileContents(), before);
}

// "5" would be a rate of 500 %.
// At 1 or more the rate was typed as a percentage; at -1 every tax figure would divide by 0.
TEST_F(SettingsEditor, ARateBelowZeroOrOfOneOrMoreIsRefusedWithATipAndWhatWasThereComesBack)
{
    clerk.click("cmdUpd");
    clerk.fillIn("txtn005", "0.06");
    // Leaving the box makes it show the rate in its own format, which is what each refusal must
    // bring back.
    clerk.click("txtPana");
    const QString valid = clerk.text("txtn005");
    for (const char *typed : {"5\n", "1\t", "12.5\n", "-0.01\n", "-1\t", "-5\n"}) {
        clerk.fillIn("txtn005", typed);
        EXPECT_EQ(clerk.tip(), texts::taxRateRule) << typed;
        EXPECT_EQ(clerk.focus(), "txtn005") << typed;
        EXPECT_EQ(clerk.text("txtn005"), valid) << typed;
    }
    // The bad rate is still in the box when cmdSave is clicked; the click must end in the tip, not
    // in a save.
    clerk.type("5");
    clerk.click("cmdSave");
    EXPECT_EQ(clerk.tip(), texts::taxRateRule);
    EXPECT_EQ(clerk.window(), "inp_pw");

    // Typing after a refusal replaces the rate brought back, or 0.99 would not be stored as it is.
    clerk.type("0.99\n");
    save();
    EXPECT_EQ(rowsOf(onDisk().settings, {setting::taxRate}), QStringList({"0.99"}));
}

} // namespace
