/*
 * Shows a value and takes it back in a cycle that the form drives: enter() remembers it, commit()
 * writes what was typed, leave() shows it again and runs the leave rule. value() and setValue()
 * hide whether it lives in a table's record or in the box, and showValue() turns it into text for
 * both. An entered, writable box shows the form for editing, otherwise the form for reading.
 * refresh() spares text that is not yet committed.
 */
#include "forms/box.h"

#include "forms/edit_menu.h"
#include "forms/form.h"
#include "forms/look.h"
#include "forms/message.h"
#include "forms/tab_order.h"
#include "store/error.h"

#include <QContextMenuEvent>

namespace forms {
namespace {

constexpr int roomyPositions = 24;
constexpr int leastRoomyPositions = 12;
constexpr int mostWantedPositions = 50;

} // namespace

Box::Box(const QString &name, Options options)
    : m_options(std::move(options))
    , m_ownValue(m_options.format.emptyValue())
{
    setObjectName(name);
    setFormat(m_options.format);
    setToolTip(m_options.tip);
    setSizePolicy(isRoomy() ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (m_options.hasEditMenu)
        setContextMenuPolicy(Qt::DefaultContextMenu);
    connect(this, &MaskedEdit::typedFull, this, [this] { Form::of(this)->moveOn(); });
}

// The format is fitted to the field before the first constructor runs, since that one derives the
// empty value and the size policy from it.
Box::Box(const QString &name, store::Table &table, const store::Field &field, Options options)
    : Box(name, [&] {
        options.format = options.format.fittedTo(table, field);
        return std::move(options);
    }())
{
    m_table = &table;
    m_field = field;
}

Value Box::value() const
{
    return m_table ? format().read(m_table->current(), m_field) : m_ownValue;
}

void Box::setValue(const Value &value)
{
    if (m_table)
        Format::write(*m_table, m_field, value);
    else
        m_ownValue = value;
    showValue();
}

void Box::putBack()
{
    if (m_entered)
        setValue(*m_entered);
}

void Box::refresh()
{
    const bool isWritable = m_options.writable && m_options.writable() && (!m_table || m_table->hasCurrent());
    if (isReadOnly() == isWritable)
        setReadOnly(!isWritable);
    setBaseColour(this, m_options.tint.value_or(isWritable && isEnabled() ? Qt::white : colour::readOnlyBox));
    if (!wasTypedInto())
        showValue();
}

void Box::enter()
{
    m_isEntered = true;
    // Runs before the value is remembered, so what onEnter sets in the box is also what putBack()
    // restores.
    if (m_options.onEnter)
        m_options.onEnter();
    try {
        m_entered = value();
    } catch (const store::Error &) {
        // Without this, putBack() would write the value of an earlier visit, perhaps into another
        // record.
        m_entered.reset();
    }
    showValue();
    selectAll();
}

bool Box::commit()
{
    // Comes before the test below, so that text still being composed is part of what is tested and
    // written.
    finishComposing();
    if (!wasTypedInto())
        return true;
    const auto typed = typedValue();
    if (typed)
        setValue(*typed);
    return typed.has_value();
}

void Box::leave()
{
    // Cleared before showValue(), which then picks the form for reading and replaces typed text
    // that commit() turned down.
    m_isEntered = false;
    showValue();
    setCursorPosition(0);
    if (checkRefusal() && m_options.onLeave)
        m_options.onLeave();
}

// A box that cannot be written cannot be mended either, so it refuses nothing. Nor does one whose value
// cannot be read: that stops only what computes with it, which names it.
bool Box::checkRefusal()
{
    if (!m_options.refusal || isReadOnly() || !isEnabled())
        return true;
    std::optional<Message> message;
    try {
        message = m_options.refusal(value());
    } catch (const store::UnreadableValue &) {
        return true;
    }
    if (!message)
        return true;
    if (m_options.tellsRefusalAsTip)
        refuseTyping(this, message->text);
    else
        tell(this, *message);
    // The focus is settled before onRefused runs, so that action can still send it elsewhere.
    refuseAndFocus(this);
    if (m_options.onRefused)
        m_options.onRefused();
    return false;
}

void Box::showValue()
{
    Format shape = format();
    // A zero that is hidden for reading appears once the box is entered: true & !true gives false.
    // `shape` is a copy, so the box's own format keeps its setting.
    shape.hidesZero &= !m_isEntered;
    QString shown;
    try {
        if ((!m_table || m_table->hasCurrent()) && !(m_isConcealed && m_isConcealed()))
            shown = m_isEntered && !isReadOnly() ? shape.editable(value()) : shape.shown(value());
    } catch (const store::UnreadableValue &error) {
        shown = error.shownInPlace();
    } catch (const store::Error &error) {
        shown = error.message();
    }
    const bool differs = shown != text();
    display(shown);
    if (differs && m_isEntered)
        selectAll();
    // The size hint of a number follows its text, so the layout has to hear of a changed one, or
    // of one wider than the box.
    if (shape.isNumeric() && (differs || sizeHint().width() > width()))
        updateGeometry();
}

bool Box::isRoomy() const
{
    return (m_options.width > 0 ? m_options.width : format().positions()) >= roomyPositions;
}

QSize Box::sizeHint() const
{
    const int positions = m_options.width > 0 ? m_options.width : format().positions();
    // A width of 0 falls back on the format's positions, and 60 positions would ask for 50 here. A
    // numeric box then grows further if its text needs more.
    int width = widthOfPositions(this, std::min(positions, mostWantedPositions));
    if (format().isNumeric())
        width = std::max(width, fontMetrics().horizontalAdvance(text()) + widthOfPositions(this, 0));
    return {width, std::max(fontMetrics().height() + 3, 23)};
}

QSize Box::minimumSizeHint() const
{
    return isRoomy() ? QSize(widthOfPositions(this, leastRoomyPositions), sizeHint().height()) : sizeHint();
}

bool Box::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return MaskedEdit::event(event);
    const bool isClipped =
        fontMetrics().horizontalAdvance(displayText()) + widthOfPositions(this, 0) > width();
    const QString whole = isClipped ? displayText() : QString();
    if (whole.isEmpty() && toolTip().isEmpty())
        return MaskedEdit::event(event);
    showWhole(this, *event,
              whole.isEmpty() || toolTip().isEmpty() ? whole + toolTip() : lines({whole, toolTip()}));
    return true;
}

void Box::paintEvent(QPaintEvent *event)
{
    MaskedEdit::paintEvent(event);
    paintFocusRing(this);
}

void Box::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key < Qt::Key_F2 || key > Qt::Key_F12 || event->modifiers() != Qt::NoModifier
        || !m_options.onFunctionKey)
        return MaskedEdit::keyPressEvent(event);
    Form::of(this)->run([&] {
        // Typed text is committed first, so the handler finds it in value(); if it is not
        // acceptable, the handler does not run. F4 arrives as 4.
        if (commit())
            m_options.onFunctionKey(*this, key - Qt::Key_F1 + 1);
    });
}

void Box::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_isEntered)
        showEditMenu(this, event->globalPos(), [this] { insert({}); });
}

bool checkRefusals(QWidget *screen)
{
    // The controls of the whole window are walked and filtered to the boxes inside `screen`. The
    // first refusal ends the walk, so the clerk is told of one box at a time.
    for (QWidget *control : controlsOf(screen->window())) {
        auto *box = qobject_cast<Box *>(control);
        if (box && screen->isAncestorOf(box) && !box->checkRefusal())
            return false;
    }
    return true;
}

Box *readOnlyBox(const QString &name, const Format &format, std::function<Value()> value, int width)
{
    auto *box = new Box(name, {.format = format, .width = width, .isTabStop = false});
    if (value)
        onRefresh(box, [box, value = std::move(value)] { box->setValue(value()); });
    return box;
}

Box *readOnlyBox(const QString &name, const Format &format, const Value &value, int width)
{
    Box *box = readOnlyBox(name, format, std::function<Value()>(), width);
    box->setValue(value);
    return box;
}

} // namespace forms
