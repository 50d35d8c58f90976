/*
 * Pastes text that a box refuses, or rests the pointer on clipped text, and checks that the tip
 * shown does not get in the clerk's way. showCrowded rings the refused box with eight others to
 * force an overlap, and tipPlace reports which box is covered and where to click. The tests then
 * use that point or that name to see that clicks and focus reach the covered box.
 */
#include "forms/box.h"
#include "forms/labels.h"
#include "forms/message.h"
#include "forms/texts.h"
#include "forms/trial_dialog.h"
#include "support/gui_thread.h"

#include <QApplication>
#include <QHelpEvent>

using namespace forms;
using namespace support;

namespace {

class Tips : public TrialTest
{
protected:
    static Box *box(const char *name, Action onLeave = {})
    {
        return new Box(name, {.format = Format::text(8), .writable = always, .onLeave = std::move(onLeave)});
    }

    // The refused box has boxes on every side, so that its tip must stand over one of them.
    void showCrowded()
    {
        show([this] {
            return Items{row({box("nw"), box("n"), box("ne")}), row({box("w"), box("refused"), box("e")}),
                         row({box("sw"), box("s"), box("se")}), dialog->closeButton("close")};
        });
    }

    // A place in the dialog where the tip on view stands over a box, and that box; nothing if there is none.
    std::pair<QPoint, QString> tipPlace()
    {
        std::pair<QPoint, QString> place;
        // The call has to finish before place is returned, as the lambda fills it by reference.
        onGuiThread([&] {
            const auto *tip = dialog->findChild<QLabel *>("tip");
            if (!tip || !tip->isVisible())
                return;
            // Keeps the box with the largest covered area. An empty intersection has area 0 and
            // fails the strict comparison, so the name stays empty when the tip covers no box.
            int largest = 0;
            for (const Box *other : dialog->findChildren<Box *>()) {
                const QRect covered =
                    QRect(other->mapTo(dialog, QPoint()), other->size()).intersected(tip->geometry());
                if (covered.width() * covered.height() > largest) {
                    largest = covered.width() * covered.height();
                    place = {covered.center(), other->objectName()};
                }
            }
        });
        return place;
    }
};

TEST_F(Tips, AClickOnATipReachesTheBoxUnderIt)
{
    showCrowded();
    clerk.click("refused");
    // 堃 is not in Big5, and it makes the box refuse the whole paste, not just that character; the
    // box is still empty at the end.
    clerk.paste("陳堃明");
    const auto [centre, under] = tipPlace();
    ASSERT_FALSE(under.isEmpty()) << "the tip stands over no box, so the test shows nothing";
    clerk.click(dialog, centre);
    EXPECT_EQ(clerk.focus(), under);
    clerk.type("K01");
    EXPECT_EQ(clerk.text(under), "K01");
    EXPECT_EQ(clerk.text("refused"), "");
}

TEST_F(Tips, StandWhereTheyHideNoBoxThatCanBeUsed)
{
    // Below the owner is the code a clerk goes to next; beside it there is room.
    show([this] { return Items{row({box("owner"), gap(600)}), box("code"), dialog->closeButton("close")}; });
    clerk.click("owner");
    clerk.paste("陳堃明");
    EXPECT_EQ(tipPlace().second, "");
    // An absent tip would also give an empty name above, so this makes sure that one is on view.
    EXPECT_EQ(clerk.tip(), texts::notInBig5("堃"));
}

TEST_F(Tips, GoWhenTheFocusReachesWhatTheyCover)
{
    showCrowded();
    clerk.click("refused");
    clerk.paste("堃");
    const auto [centre, under] = tipPlace();
    ASSERT_FALSE(under.isEmpty());
    clerk.click(under);
    EXPECT_EQ(tipPlace().second, "") << "gone";
}

TEST_F(Tips, NeverStandOverAMessageBox)
{
    const Message notice{Icon::Stop, "title", "text"};
    show([&, this] {
        return Items{box("first", [this, notice] { tell(dialog, notice); }), box("second"),
                     dialog->closeButton("close")};
    });
    clerk.click("first");
    clerk.paste("堃");
    // Enter leaves the first box, whose onLeave opens the message just after the paste has raised
    // a tip.
    clerk.type("\n");
    EXPECT_EQ(clerk.tip(), "") << "while the message box is on view";
    clerk.acknowledge(notice);
    EXPECT_EQ(clerk.focus(), "second");
}

TEST_F(Tips, ThatARestingPointerShowsTakeNoClickEither)
{
    showCrowded();
    auto *clipped = static_cast<Box *>(clerk.find("refused"));
    // Ten characters set from code, too wide for a box made for a text of 8, so that resting on it
    // shows the whole text.
    onGuiThread([clipped] { clipped->setValue(QString("一二三四五六七八九十")); });
    const QPoint middle = clipped->rect().center();
    EXPECT_EQ(clerk.tipAt(clipped, middle), "一二三四五六七八九十");

    onGuiThread([&] {
        // Sent by hand so that the test need not wait for a pointer to rest; the event wants the
        // point both in the box and on the screen.
        QHelpEvent rest(QEvent::ToolTip, middle, clipped->mapToGlobal(middle));
        QApplication::sendEvent(clipped, &rest);
    });
    const auto [centre, under] = tipPlace();
    ASSERT_FALSE(under.isEmpty());
    clerk.click(dialog, centre);
    EXPECT_EQ(clerk.focus(), under);
    EXPECT_EQ(tipPlace().second, "") << "gone";
}

} // namespace
