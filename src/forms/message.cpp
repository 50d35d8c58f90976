/*
 * Shows messages and questions in modal boxes, and turns store errors into such messages. tell()
 * and ask() both go through show(), which refreshes the form behind the box and runs it. The
 * attempt functions run an action and report by their result whether it went through. Refused
 * typing opens no box: it gets a beep and a tip, so the clerk can go on typing.
 */
#include "forms/message.h"

#include "forms/form.h"
#include "forms/modal.h"
#include "forms/texts.h"
#include "forms/tip.h"
#include "store/big5.h"
#include "store/error.h"

#include <QApplication>
#include <QGridLayout>
#include <QHelpEvent>
#include <QMessageBox>

namespace forms {
namespace {

constexpr int titleBarButtons = 130;

QMessageBox::Icon qtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

int show(QMessageBox &box)
{
    // Brings the form up to date first, since it stays visible behind the box. A parent outside
    // any form is left alone.
    if (Form *form = Form::of(box.parentWidget()))
        form->refresh();
    // Otherwise Qt might take a text with angle brackets for rich text and swallow parts of it.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    // A box as narrow as a short text would cut its own title short.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        // A title 80 pixels wide asks for 210 in all.
        const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + titleBarButtons;
        // Goes into a new row below the others and spans all columns. Having no height, it only
        // sets a least width.
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    return execDroppingKeys(box);
}

} // namespace

QString lines(std::initializer_list<QString> texts)
{
    return QStringList(texts).join(u'\n');
}

QString blanks(int count)
{
    return {count, u' '};
}

void tell(QWidget *parent, const Message &message, const QString &detail)
{
    // Not as informative text, which Qt would read as rich text.
    const QString text = detail.isEmpty() ? message.text : lines({message.text, {}, detail});
    QMessageBox box(qtIcon(message.icon), message.title, text, QMessageBox::Ok, parent);
    show(box);
}

void tellAny(QWidget *parent, const Message &message, const QStringList &details)
{
    // No details means nothing to tell, so no box appears.
    if (!details.isEmpty())
        tell(parent, message, details.join(u'\n'));
}

bool ask(QWidget *parent, const Question &question)
{
    QMessageBox box(QMessageBox::Question, question.title, question.text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(question.preselected == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    // Any result other than Yes counts as a no.
    return show(box) == QMessageBox::Yes;
}

bool attempt(QWidget *parent, const Action &action, const Message &failure)
{
    // Stays on the caller's message unless a value proves unreadable, which has a message of its
    // own.
    const Message *shown = &failure;
    QString reason;
    try {
        action();
        return true;
    } catch (const store::UnreadableValue &error) {
        shown = &texts::unreadableValue;
        reason = error.message();
    } catch (const store::Error &error) {
        // Other store errors keep the caller's message and add their reason. Exceptions of other
        // kinds pass through to the caller.
        reason = error.message();
    }
    // Shown after the handlers have ended, which is why the reason was copied out of the error.
    tell(parent, *shown, reason);
    return false;
}

bool attempt(QWidget *parent, const Action &action)
{
    return attempt(parent, action, texts::notStored);
}

bool tellIfUnreadable(QWidget *parent, const Action &action)
{
    try {
        action();
        // Unlike attempt(), this handles unreadable values alone; another store error goes on to
        // the caller.
        return true;
    } catch (const store::UnreadableValue &error) {
        tell(parent, texts::unreadableValue, error.message());
        return false;
    }
}

Refusal refusesBlankDate()
{
    return [](const Value &value) -> std::optional<Message> {
        // Fits date values only: std::get throws if the value holds another type. An empty result
        // means no objection.
        if (std::get<QDate>(value).isValid())
            return {};
        return texts::noDate;
    };
}

void refuseTyping(QWidget *box, const QString &tip)
{
    QApplication::beep();
    // Not a QToolTip, which goes when the focus moves: a quick clerk has pressed Enter before looking up.
    if (!tip.isEmpty())
        showTip(box, tip);
}

void showWhole(QWidget *widget, const QEvent &help, const QString &text)
{
    showTipAt(widget, static_cast<const QHelpEvent &>(help).globalPos(), text);
}

bool checkStorable(QWidget *box, const QString &text)
{
    // Names just the first offending character, even if the text has several. The check itself
    // beeps and shows the tip, so callers only need to drop the text.
    const QString character = store::big5::firstUnstorable(text);
    if (!character.isEmpty())
        refuseTyping(box, texts::notInBig5(character));
    return character.isEmpty();
}

} // namespace forms
