/*
 * Works the page of car names: adding, editing, searching, marking, packing and the grid editor.
 * What is typed on the page or in the editor ends up in capitals, but only the page sets the
 * dates. The last test follows a name from the editor to the vehicle page, which offers it for
 * choice.
 */
#include "cards/marking.h"
#include "cards/texts.h"
#include "support/window_test.h"
#include "tables/side_files.h"
#include "tables/vehicle.h"

using namespace support;
using namespace tables;
using forms::Answer;
namespace texts = cards::texts;

namespace {

class DirectoryPage : public WindowTest
{
protected:
    void startWithCars()
    {
        for (const char *name : {"TOYOTA WISH", "Nissan March", "TOYOTA ALTIS"})
            addRecord(tables.cars, {{car::name, name}});
        tables.cars.first();
        start(6);
    }
};

TEST_F(DirectoryPage, EntriesAreWrittenInCapitalsAndDated)
{
    start(6);
    clerk.alt('A');
    clerk.type("ford focus");
    clerk.alt('S');
    clerk.acknowledge(texts::carSaved);

    // A day later, so that the update date can be told from the creation date, which must stay.
    clock.time = clock.time.addDays(1);
    clerk.alt('Z');
    clerk.type("1600cc at");
    clerk.expectNothingClipped();
    clerk.alt('S');
    clerk.acknowledge(texts::carSaved);

    clerk.alt('A');
    clerk.type("mistake");
    clerk.alt('X');
    clerk.answer(forms::texts::abandon, Answer::Yes);
    EXPECT_EQ(rowsOf(onDisk().cars, car::layout().fields),
              QStringList({"FORD FOCUS|2026.12.26|2026.12.27|1600CC AT"}));
}

TEST_F(DirectoryPage, EntriesAreFoundMarkedAndPacked)
{
    startWithCars();
    clerk.alt('J');
    clerk.type("honda\n\n");
    clerk.acknowledge(texts::carNotFound);
    // The failed search leaves a record on the page. It is marked and recalled again, so that the
    // pack below removes only the car found by "march".
    turnMark(clerk, "H 刪除");
    turnMark(clerk, "H 救回");
    clerk.alt('J');
    clerk.type("march\n\n");
    turnMark(clerk, "H 刪除");

    clerk.click("cmd_m");
    clerk.acknowledge(texts::carsPacked);
    // The rows are sorted by name, and the page shows the first of them.
    EXPECT_EQ(clerk.rows("Grid1"), QStringList({"TOYOTA ALTIS", "TOYOTA WISH"}));
    EXPECT_EQ(clerk.text("txtCar_name"), "TOYOTA ALTIS");
    EXPECT_EQ(onDisk().cars.count(), 2);
}

// The editor takes a name as the page's box does: in capitals.
TEST_F(DirectoryPage, ANameFromTheEditorIsStoredInCapitalsAndOfferedByTheRegister)
{
    addRecord(tables.vehicles, {{vehicle::plate, "AB-1111"}});
    startWithCars();
    clerk.alt('N');
    clerk.expectNothingClipped();
    clerk.click("Cmd_app");
    // The appended row starts with this text, and its blanks sort it to the top. The typed name
    // replaces it.
    EXPECT_EQ(clerk.rows("Grid1").first(), "    tolva");
    clerk.type("Audi a4");
    clerk.click("Command2");
    EXPECT_EQ(clerk.text("txtCar_name"), "AUDI A4");
    EXPECT_EQ(clerk.text("txt_ac2"), "4");
    EXPECT_EQ(rowsOf(onDisk().cars, {car::name, car::created, car::updated}).last(), "AUDI A4||");

    clerk.alt('2');
    clerk.alt('Z');
    // F2 offers the car names in order, so Enter takes AUDI A4, the first.
    clerk.press(Qt::Key_F2);
    clerk.type("\n");
    EXPECT_EQ(clerk.text("txtMake"), "AUDI A4");
}

} // namespace
