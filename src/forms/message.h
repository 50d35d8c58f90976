#pragma once

#include "forms/control.h"
#include "forms/format.h"

#include <QString>

class QEvent;
class QWidget;

namespace forms {

enum class Icon { None, Information, Exclamation, Stop };
enum class Answer { Yes, No };

struct Message {
    Icon icon = Icon::None;
    QString title;
    QString text;
};

struct Question {
    QString title;
    QString text;
    Answer preselected = Answer::Yes;
};

// Why a value may not be stored in a field; nothing where it may. One rule serves the field's box, which
// tells it in a message box when it is left, and the field's cells, which refuse it with a tip.
using Refusal = std::function<std::optional<Message>(const Value &value)>;

// A blank date, for a row of money: without one it would lie in no period.
Refusal refusesBlankDate();

// For texts of several lines: lines({"first", blanks(80), "third"}).
QString lines(std::initializer_list<QString> texts);
QString blanks(int count);

// Message boxes over the window of `parent`, which is refreshed first. Texts are plain.
void tell(QWidget *parent, const Message &message, const QString &detail = {});
// With these, one a line, below it; nothing if there are none.
void tellAny(QWidget *parent, const Message &message, const QStringList &details);
[[nodiscard]] bool ask(QWidget *parent, const Question &question);

// Runs an action that writes. If it throws store::Error, shows the screen's own failure box, or else the
// general one, with the reason below, and returns false. A value that cannot be read has a box of its own.
bool attempt(QWidget *parent, const Action &action, const Message &failure);
bool attempt(QWidget *parent, const Action &action);

// Runs an action that only reads. A value that cannot be read is named in its box, and false returned, but it
// stops nobody: the clerk may be on the way to correct it. Any other store::Error goes on to the caller.
bool tellIfUnreadable(QWidget *parent, const Action &action);

// A beep and a short tip under a box, for typing that is not taken.
void refuseTyping(QWidget *box, const QString &tip = {});

// Answers a tooltip event with a text that is too long for its place, as plain text.
void showWhole(QWidget *widget, const QEvent &help, const QString &text);

// Whether Big5 has all these characters; if not, refuses them with a tip that names the first.
bool checkStorable(QWidget *box, const QString &text);

} // namespace forms
