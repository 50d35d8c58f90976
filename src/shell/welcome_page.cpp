/*
 * Shows a greeting that scrolls across the top and a whiteboard that can be folded away. One flag
 * decides whether the whiteboard or the button that brings it back is on view, and every focus
 * change follows that flag. Choosing the page moves the memo table to the whiteboard's record;
 * leaving it first has to settle unsaved text and then moves the table to its first record.
 */
#include "shell/welcome_page.h"

#include "forms/button.h"
#include "forms/dialog.h"
#include "forms/form.h"
#include "forms/labels.h"
#include "forms/layout.h"
#include "forms/long_text_box.h"
#include "forms/look.h"
#include "rules/upkeep.h"
#include "tables/side_files.h"

#include <QTimer>

using namespace forms;
using namespace std::chrono_literals;

namespace shell {
namespace {

constexpr int greetingStart = 1030;
constexpr int greetingStep = 5;
constexpr auto greetingPace = 80ms;

} // namespace

WelcomePage::WelcomePage(tables::TableSet &tables)
    : Page("Page5")
    , m_tables(tables)
{
    setBackdrop(this, "bk_1.bmp");

    const auto show = [this] {
        m_isWhiteboardShown = true;
        sendFocus(m_text);
    };
    // Its condition is the exact opposite of the whiteboard's, so one of the two is always
    // offered. It must exist before the layout below takes it in.
    m_showButton = shownWhen(new Button("Cmd_c1", "口", show), [this] { return !m_isWhiteboardShown; });

    setContent(column(
        {makeGreeting(),
         grow(row({gap(18), column({stretch(), picture("ani_1.bmp"), row({stretch(), m_showButton})}, 10),
                   gap(12), grow(makeWhiteboard()), gap(18)})),
         gap(12)}));
}

void WelcomePage::picked()
{
    sendFocus(m_isWhiteboardShown ? m_text : m_showButton);
    rules::goToWhiteboard(m_tables);
}

// When storeOrAbandon() fails, false is returned and the table keeps its place, so the unsaved
// text stays at hand.
bool WelcomePage::leave()
{
    if (!storeOrAbandon(this, m_tables.memos))
        return false;
    m_tables.memos.first();
    return true;
}

QWidget *WelcomePage::makeGreeting()
{
    QLabel *greeting = named("Label1", banner(" -  -  -  -  -歡 迎 光 臨 -  -  -  -"));
    QFont font = greeting->font();
    font.setPixelSize(30);
    greeting->setFont(font);

    // The lane has no layout, because a layout would put the label back in its place and undo the
    // movement.
    auto *lane = new QWidget;
    lane->setFixedHeight(76);
    greeting->setParent(lane);
    greeting->setGeometry(greetingStart, 12, greeting->sizeHint().width(), 52);

    auto *timer = named("Timer2", new QTimer(lane));
    // Each tick moves the label 5 pixels left, and once it is wholly past the left edge it starts
    // again at 1030. A label 400 wide needs 286 ticks of 80 ms, about 23 seconds, for a round. The
    // label is the connection's context, so no tick reaches it after its destruction.
    timer->callOnTimeout(greeting, [greeting] {
        const int left = greeting->x() - greetingStep;
        greeting->move(left <= -greeting->width() ? greetingStart : left, greeting->y());
    });
    timer->start(greetingPace);
    return lane;
}

QWidget *WelcomePage::makeWhiteboard()
{
    // Edits go through rules::writeWhiteboard(), which gets the whole table set and not just the
    // memo field.
    m_text = new LongTextBox(
        "Edit_cc", m_tables.memos, tables::memo::whiteboard,
        {.writable = always, .hasEditMenu = true, .typesTabs = true, .write = [this](const QString &text) {
             rules::writeWhiteboard(m_tables, text);
         }});
    auto *hideButton = new Button("Cmd_cccc", "-", [this] {
        m_isWhiteboardShown = false;
        sendFocus(m_showButton);
    });
    auto *saveButton = new Button("Cmd_cc", "\\<S 自動存檔", [this] { save(); });

    QWidget *frame = group(column(
        {grow(m_text), row({named("lbl_cc", caption("白   板")), stretch(), saveButton, hideButton})}));
    return shownWhen(named("Shape1", frame), [this] { return m_isWhiteboardShown; });
}

void WelcomePage::save()
{
    m_tables.memos.store();
    Form::of(this)->switchInputMethod(Ime::Off);
}

} // namespace shell
