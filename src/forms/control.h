#pragma once

#include <functional>

class QKeyEvent;

namespace forms {

using Action = std::function<void()>;
using Predicate = std::function<bool()>;

inline bool always()
{
    return true;
}

// What entering a box does to the Chinese input method. Ctrl+Space switches it on in any text box.
enum class Ime { Unchanged, On, Off };

// A widget that the focus can rest on. Its Form calls these; the widget itself ignores Qt's focus events,
// which also come with every message box and every switch to another program.
class Control
{
public:
    virtual ~Control() = default;

    // Shows the present state of whatever it stands for.
    virtual void refresh() {}

    virtual void enter() {}
    // Hands over what was typed. False if that is not acceptable; the focus then stays. After a
    // store::Error the clerk chooses between staying and giving it up.
    [[nodiscard]] virtual bool commit() { return true; }
    // Follows commit(). What that did not accept, and the clerk has given up, is dropped.
    virtual void leave() {}

    // Whether it wants this Tab, Enter, Esc or arrow key for itself.
    virtual bool takesKey(const QKeyEvent &) const { return false; }
    virtual bool isTabStop() const { return true; }
    virtual Ime inputMethod() const { return Ime::Unchanged; }
};

} // namespace forms
