/*
 * Types and pastes into masked and bound boxes as a clerk would, then checks the shown text, the
 * focus, the tips and the stored records. The mask tests open one dialog for each format through
 * showBox and press Alt+S to make the box finish its text. The later tests bind boxes to real
 * tables and compare the records in memory or on disk.
 */
#include "forms/binder.h"
#include "forms/texts.h"
#include "forms/trial_dialog.h"
#include "store/big5.h"
#include "support/gui_thread.h"
#include "tables/order.h"

using namespace forms;
using namespace support;
using namespace tables;

namespace {

class Typing : public TrialTest
{
protected:
    void showBox(const Format &format)
    {
        // The format is copied into the lambda, so it does not depend on the caller's reference.
        show([=, this] {
            return Items{new Box("box", {.format = format, .writable = always, .ime = Ime::On}),
                         new Button("next", "\\<S 存檔", [this] { isSaved = true; }),
                         dialog->closeButton("close")};
        });
    }

    // Set only by the button, so it stays false when a box refuses to let Alt+S through.
    bool isSaved = false;
};

TEST_F(Typing, MasksTakeWhatAClerkTypes)
{
    struct Case {
        Format format;
        QString typed;
        QString shown;
        // Whether the last key fills the box, which then passes the focus on without an Enter.
        bool movesOn;
    };
    // A date ending in a one-digit day does not move on, but 2026.1.15 does. With 999.9, typing
    // 1234 shows 123.0, as the fourth digit has no room before the point. A text limit counts Big5
    // bytes: 許功蓋 needs six, so a limit of 5 keeps two characters.
    const std::vector<Case> cases{
        {Format::date(), "20261226", "2026.12.26", true},
        {Format::date(), "2026/1/5", "2026.01.05", false},
        {Format::date(), "2026.1.15", "2026.01.15", true},
        {Format::date(), "2026 1 15", "2026.01.15", true},
        {Format::factor(), "85", "0.85", true},
        {Format::factor(), "0.85", "0.85", true},
        {Format::factor(), "05", "0.05", true},
        {Format::factor(), "9", "0.90", false},
        {Format::factor(), "8\b", "", false},
        {Format::amount("99,999"), "1,500", "1,500", false},
        {Format::amount("99,999"), "12345", "12,345", true},
        {Format::amount("99,999"), "-1x234", "-1,234", true},
        {Format::amount("99,999"), "0", "", false},
        {Format::number("99,999"), "0", "0", false},
        {Format::amount("999.9"), "2", "2.0", false},
        {Format::amount("999.9"), "1234", "123.0", false},
        {Format::amount("999.9"), ".5", "0.5", true},
        {Format::digits("99-999999999"), "02-2700a1234", "02-27001234", false},
        {Format::digits("9999-999999"), "0912345678", "0912-345678", true},
        {Format::upper(8), "ab許功", "AB許功", false},
        {Format::text(5), "許功蓋", "許功", false},
        {Format::text(), "王堃é明", "王明", false},
    };
    for (const Case &entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        showBox(entry.format);
        clerk.type(entry.typed);
        // The focus must be read before Alt+S, which moves it, and the text after it, when a
        // factor typed as 9 has become 0.90.
        EXPECT_EQ(clerk.focus(), entry.movesOn ? "next" : "box");
        clerk.alt('S');
        EXPECT_EQ(clerk.text("box"), entry.shown);
        clerk.alt('X');
    }
}

// Kept so on purpose: clerks of long standing type a full box and Enter as one movement.
TEST_F(Typing, AFullBoxMovesOnAndAnEnterAfterItSkipsTheNextBox)
{
    // In the first case the 5 fills the box and moves the focus to skipped, and the Enter then
    // leaves that for reached. The minus sign takes one of the two places, so -5 fills the box
    // too.
    for (const char *typed : {"85\n", "-5\n"}) {
        show([this] {
            return Items{new Box("percent", {.format = Format::amount("99"), .writable = always}),
                         new Box("skipped", {.writable = always}), new Box("reached", {.writable = always}),
                         dialog->closeButton("close")};
        });
        clerk.type(typed);
        EXPECT_EQ(clerk.focus(), "reached") << typed;
        EXPECT_EQ(clerk.text("percent"), QString(typed).chopped(1));
        clerk.alt('X');
    }
}

TEST_F(Typing, AnImpossibleDateHoldsTheFocusButNotTheWayOut)
{
    showBox(Format::date());
    // Both are typed in the same dialog, the second while the box still holds the focus after
    // refusing 30 February.
    for (const char *typed : {"20260230", "1150105"}) {
        clerk.type(typed);
        clerk.alt('S');
        EXPECT_EQ(clerk.focus(), "box");
        EXPECT_FALSE(isSaved);
    }
    clerk.alt('X');
    EXPECT_EQ(clerk.window(), "mainform");
}

TEST_F(Typing, DigitsOvertypeAWholeDate)
{
    showBox(Format::date());
    clerk.type("20261226");
    clerk.click("box");
    clerk.press(Qt::Key_Home);
    // The six digits replace 2026.12 and pass over the points; the day, 26, is kept.
    clerk.type("202511\n");
    EXPECT_EQ(clerk.text("box"), "2025.11.26");
}

TEST_F(Typing, PastingObeysTheLimitAndBig5)
{
    showBox(Format::text(5));
    // A character outside Big5 refuses the whole paste, whereas the one below is merely cut to the
    // limit.
    clerk.paste("王堃");
    EXPECT_EQ(clerk.text("box"), "");
    // In Big5 the second byte of each of these characters is a backslash, which must not upset the
    // count.
    clerk.paste("許功蓋");
    EXPECT_EQ(clerk.text("box"), "許功");
}

TEST_F(Typing, APasteIsTakenAsIfTypedOrRefusedAloud)
{
    struct Case {
        Format format;
        QString pasted;
        QString shown;
    };
    // A paste is judged more strictly than typing: blanks and line ends are dropped, but brackets
    // or a comma refuse all of it, where a typed letter is just skipped by a digit mask.
    const std::vector<Case> cases{
        {Format::digits("9999-999999"), "0912 345 678\r\n", "0912-345678"},
        {Format::digits("99-999999999"), "(02)2700-1234", ""},
        {Format::digits("9999"), "1,800", ""},
        {Format::secret(4), "abc123", ""},
        {Format::upper(8), "\tcd-5678\n", "CD-5678"},
    };
    for (const Case &entry : cases) {
        SCOPED_TRACE(entry.pasted.toStdString());
        showBox(entry.format);
        clerk.paste(entry.pasted);
        // Each paste must be either shown or explained, so a tip is due exactly where the expected
        // text is empty.
        EXPECT_EQ(clerk.tip().isEmpty(), !entry.shown.isEmpty());
        clerk.alt('S');
        EXPECT_EQ(clerk.text("box"), entry.shown);
        clerk.alt('X');
    }
}

TEST_F(Typing, APasswordRefusesWhatIsTooMuchAndStays)
{
    showBox(Format::secret(4));
    // The first four characters are kept and the rest refused with a tip. Unlike the masks above,
    // a full password box does not move on.
    clerk.type("abc123");
    EXPECT_EQ(clerk.focus(), "box");
    EXPECT_EQ(clerk.text("box"), "****");
    EXPECT_EQ(clerk.tip(), texts::lengthRule(4));
}

TEST_F(Typing, ATextTooLongForItsBoxIsItsTooltip)
{
    showBox(Format::text(8));
    QWidget *box = clerk.find("box");
    clerk.type("ab");
    EXPECT_EQ(clerk.tipAt(box, {5, 5}), "");
    // The angle brackets must come back as typed and not be taken for markup.
    clerk.type("<W>WWW");
    // Narrowed so that the text no longer fits; while ab fitted, there was no tooltip.
    onGuiThread([box] { box->setFixedWidth(60); });
    EXPECT_EQ(clerk.tipAt(box, {5, 5}), "ab<W>WWW");
}

TEST_F(Typing, UndoDoesNotReachIntoTheNextRecord)
{
    store::Table &vehicles = tables.vehicles;
    addRecord(vehicles, {{vehicle::companyCode, "K1"}, {vehicle::diagnosis, "x"}});
    addRecord(vehicles, {});
    vehicles.first();
    show([&] {
        // The Binder is gone once the list is built, so the boxes it makes must work without it.
        const Binder bind{vehicles, always};
        return Items{bind.box("code", vehicle::companyCode), bind.longText("memo", vehicle::diagnosis),
                     new Button("next", "\\<C", [&] { vehicles.next(); })};
    });
    const auto undo = [this] { clerk.press(Qt::Key_Z, Qt::ControlModifier); };
    clerk.type("a");
    undo();
    EXPECT_EQ(clerk.text("code"), "K1");
    // Empties both fields of the first record, which leaves K1 and x for an undo to bring back.
    clerk.fillIn("code", "\b\t\b");
    clerk.alt('C');
    // The second record is now in the same boxes. An undo that still reached the first one's edits
    // would put K1 or x here, and the disk would show it.
    for (const char *box : {"code", "memo"}) {
        clerk.click(box);
        undo();
    }
    clerk.alt('C');
    EXPECT_EQ(rowsOf(onDisk().vehicles, {vehicle::companyCode, vehicle::diagnosis}), QStringList({"|", "|"}));
}

TEST_F(Typing, HalfACharacterFromEarlierDaysStopsNoEdit)
{
    // The last byte begins a two-byte character whose second byte is cut off.
    const QString cutOff = store::big5::decode("\xA4\x6A\xA6");
    store::Table &vehicles = tables.vehicles;
    addRecord(vehicles,
              {{vehicle::address, cutOff}, {vehicle::remark, cutOff}, {vehicle::diagnosis, cutOff}});
    show([&] {
        const Binder bind{vehicles, always};
        return Items{bind.box("address", vehicle::address, {.ime = Ime::On}),
                     bind.box("remark", vehicle::remark), bind.longText("memo", vehicle::diagnosis),
                     new Button("save", "\\<S", [&] { vehicles.store(); })};
    });
    clerk.press(Qt::Key_End);
    clerk.type("路\t");
    clerk.press(Qt::Key_Home);
    // In the remark the caret is at the start, so the half character stays behind 新; in the memo
    // it stays before the new line. In the address 路 was typed right after it and takes its place.
    clerk.type("新\t\n漏油");
    clerk.alt('S');
    EXPECT_EQ(clerk.text("address"), "大路");
    EXPECT_EQ(rowsOf(onDisk().vehicles, {vehicle::address, vehicle::remark, vehicle::diagnosis}),
              QStringList{"大路|新" + cutOff + "|" + cutOff + "\n漏油"});
}

TEST_F(Typing, BoundBoxesShowWideNumbersWholeAndWriteOnlyWhatIsTyped)
{
    addRecord(tables.openOrders, {{order::total, "2399736002"}});
    addRecord(tables.vehicles, {{vehicle::plate, "A"}});
    show([this] {
        return Items{Binder{tables.openOrders, always}.box("total", order::total,
                                                           {.format = Format::amount("99,999")}),
                     Binder{tables.vehicles, always}.longText("memo", vehicle::diagnosis, {.ime = Ime::On})};
    });
    // Enter passes through the box without an edit. The total is wider than its mask, and writing
    // it back could damage it, so nothing may be pending.
    clerk.type("\n");
    EXPECT_EQ(clerk.text("total"), "2,399,736,002");
    EXPECT_GT(clerk.find("total")->width(),
              clerk.find("total")->fontMetrics().horizontalAdvance("2,399,736,002"));
    EXPECT_FALSE(tables.openOrders.isPending());

    clerk.type("漏油堃\n異音");
    clerk.paste("é");
    // Leaving the memo hands its text to the record, which is read from memory here. The typed 堃
    // and the pasted é are both left out.
    clerk.type("\t");
    EXPECT_EQ(tables.vehicles[vehicle::diagnosis], "漏油\n異音");
}

} // namespace
