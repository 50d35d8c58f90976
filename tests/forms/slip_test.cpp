/*
 * Runs one table of key sequences against bound entry fields twice, in a box and in an editable
 * grid cell, and checks what reaches the disk. For each row a fresh dialog is opened on the
 * starting value, the keys are played, Alt+S saves and Alt+X closes before the file is read back.
 * The rows share a single open order, so each one first writes its own starting value.
 */
#include "forms/binder.h"
#include "forms/grid.h"
#include "forms/trial_dialog.h"
#include "tables/order.h"

using namespace forms;
using namespace support;
using namespace tables;

namespace {

struct Place {
    store::Field field;
    Format format;
};

const Place price{order::line(1).price, Format::amount("99,999")};
const Place quantity{order::line(1).quantity, Format::amount("999.9")};
const Place factor{order::line(1).factor, Format::factor()};
const Place plate{order::plate, Format::upper()};
const Place owner{order::owner, {}};
const Place date{order::checkedIn, {}};
// Shows more decimals than the field holds, as a rate typed to four places in a field of two.
const Place fineQuantity{order::line(1).quantity, Format::amount("999.99")};
const Place key{order::plate, Format::key()};
const Place name{order::owner, Format::name()};

struct Slip {
    Place place;
    QString before;
    QString keys; // ⇤ is Home, ⇥ End, ← Left, ⌦ Delete; what stands in [] is pasted
    // A refusal can still change the field: x5 over 300 raises a tip for the x, yet 5 is stored.
    QString stored;
    // Checked both ways, so a row left at false fails if a tip does appear.
    bool isRefusedAloud = false;
};

const Slip slips[] = {
    {price, "", "350.00", "350"},
    {price, "", "1,200.00", "1200"},
    {price, "", "150.50", "", true},
    {price, "", "150.05", "", true},
    {price, "", ".5", "", true},
    {price, "1234", "⇥←←.5", "1234", true},
    {price, "", "⇤100", "100"},
    {price, "", "⇥-5", "-5"},
    {price, "", "⇤[25]", "25"},
    {price, "300", "x5", "5", true},
    {price, "300", ",", "300", true},
    {price, "300", " ", "300", true},
    {price, "300", "-", "300", true},
    {price, "", "[ 2,500\r\n]", "2500"},
    {price, "300", "[25\n00]", "300", true},
    {price, "300", "[NT$25]", "300", true},
    {price, "300", "[\n]", "300", true},
    {quantity, "150", "⇥←\b", "150"},
    {quantity, "2.5", "⇥←←⌦", "2"},
    {quantity, "2", "⇤1.5", "1.5"},
    {quantity, "", "⇥←3", "3"},
    {quantity, "", "⇥\b3", "3"},
    {quantity, "", "⇤⌦⌦3", "3"},
    {quantity, "", "[1.25]", "", true},
    {quantity, "", "[1.20]", "1.2"},
    {fineQuantity, "", "2.50", "2.5"},
    {fineQuantity, "", "2.55", "", true},
    {fineQuantity, "1.5", "⇥5", "1.5", true},
    {factor, "", "85", "0.85"},
    {factor, "", ".85", "0.85"},
    {factor, "", "0.85", "0.85"},
    {factor, "", "8.5", "0.85"},
    {factor, "", "1.5", "0.15"},
    {factor, "", "[8.5\n]", "0.85"},
    {factor, "", "⇥←←85", "0.85"},
    {factor, "", "⇥\b85", "0.85"},
    {factor, "0.9", "1.0", ""},
    {factor, "0.9", "1.00", ""},
    {factor, "0.9", "[120]", "0.9", true},
    {plate, "", "[cd-5678\r\n]", "CD-5678"},
    {key, "", " cd-5678", "CD-5678"},
    {key, "", "[  cd 5678\n]", "CD 5678"},
    {key, "AB-1234", "⇤ ", "AB-1234"},
    {key, "AB-1234", " ", "AB-1234"},
    {key, "", "[123-AB　]", "123-AB"},
    {key, "", "[ｑａ－１]", "QA-1"},
    {key, "", "ｃｄ　５６７８", "CD 5678"},
    {name, "", "[林　小姐]", "林 小姐"},
    {name, "", "[　王小明]", "王小明"},
    {owner, "", "[ 王小明]", " 王小明"},
    {owner, "", "[\t王小明\t先生\n]", "王小明 先生"},
    {date, "", "[2026/1/5\n]", "2026.01.05"},
    {date, "2026.01.05", " ", "2026.01.05", true},
};

// The same slips in a box and in a grid cell.
class Slips : public TrialTest
{
protected:
    // begin runs once the dialog is open and before the keys; the box needs nothing there, the
    // grid gets an Escape.
    void tryAll(const std::function<QWidget *(const Place &)> &makeControl, const Action &begin)
    {
        addRecord(orders, {});
        for (const Slip &slip : slips) {
            SCOPED_TRACE(slip.keys.toStdString());
            orders.setText(slip.place.field, slip.before);
            orders.store();
            show([&] {
                return Items{makeControl(slip.place), new Button("save", "\\<S", [this] { orders.store(); }),
                             dialog->closeButton("close")};
            });
            begin();
            perform(slip.keys);
            // Read before Alt+S as well as after it, since a refusal may come while typing or only
            // on saving.
            bool isTold = !clerk.tip().isEmpty();
            clerk.alt('S');
            isTold |= !clerk.tip().isEmpty();
            EXPECT_EQ(isTold, slip.isRefusedAloud);
            clerk.alt('X');
            EXPECT_EQ(rowsOf(onDisk().openOrders, {slip.place.field}), QStringList{slip.stored});
        }
    }

    void perform(const QString &keys)
    {
        const QMap<QChar, Qt::Key> named{
            {u'⇤', Qt::Key_Home}, {u'⇥', Qt::Key_End}, {u'←', Qt::Key_Left}, {u'⌦', Qt::Key_Delete}};
        // The part before the first bracket, or the whole string if there is none, so keys come
        // before the paste. ⇥←←.5 gives End, Left, Left, then a point and a 5.
        for (const QChar key : keys.section(u'[', 0, 0))
            named.contains(key) ? clerk.press(named[key]) : clerk.type(key);
        // Takes what follows the first bracket and drops the last character, so [NT$25] pastes
        // NT$25. The closing bracket must therefore end the string.
        if (keys.contains(u'['))
            clerk.paste(keys.section(u'[', 1).chopped(1));
    }

    store::Table &orders = tables.openOrders;
};

TEST_F(Slips, InABoxStoreWhatWasMeantOrAreRefusedAloud)
{
    const Binder bind{orders, always};
    tryAll([&](const Place &place) { return bind.box("box", place.field, {.format = place.format}); }, [] {});
}

TEST_F(Slips, InAGridCellLikewise)
{
    const auto grid = [this](const Place &place) {
        return new Grid("grid", orders, {.columns = {{"", place.field, place.format}}, .isEditable = true});
    };
    tryAll(grid, [this] { clerk.press(Qt::Key_Escape); });
}

} // namespace
