/*
 * Makes the labels of a form and lets a widget react to a mouse press. The labels have no parent
 * when they are returned, so whoever asks for one must put it into a layout or widget that takes
 * it over. The coloured ones all come from styled(), which starts from label() and so shows plain
 * text too.
 */
#include "forms/labels.h"

#include "forms/form.h"
#include "forms/look.h"

#include <QEvent>

namespace forms {
namespace {

QLabel *styled(const QString &text, const QColor &colour, int pixels, bool isBold)
{
    QLabel *result = label(text);
    QPalette palette = result->palette();
    palette.setColor(QPalette::WindowText, colour);
    result->setPalette(palette);
    QFont font = result->font();
    font.setPixelSize(pixels);
    font.setBold(isBold);
    result->setFont(font);
    return result;
}

class PressWatcher : public QObject
{
public:
    PressWatcher(QWidget *widget, Action action)
        : QObject(widget)
        , m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Every other event goes on to the widget as usual.
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        Form::of(static_cast<QWidget *>(watched))->leaveAndRun(m_action, true);
        // The press ends here; the widget itself does not get it.
        return true;
    }

private:
    Action m_action;
};

} // namespace

QLabel *label(const QString &text)
{
    auto *result = new QLabel;
    // By default Qt guesses from the text whether it is rich text.
    result->setTextFormat(Qt::PlainText);
    result->setText(text);
    return result;
}

QLabel *caption(const QString &text)
{
    return styled(text, colour::accent, 14, true);
}

QLabel *note(const QString &text)
{
    return styled(text, colour::quietInk, 13, false);
}

QLabel *wrapped(QLabel *label)
{
    label->setWordWrap(true);
    return label;
}

QLabel *alert(const QString &text)
{
    return styled(text, colour::alert, 14, true);
}

QLabel *banner(const QString &text)
{
    QLabel *result = styled(text, colour::accent, 18, true);
    result->setAlignment(Qt::AlignCenter);
    return result;
}

QLabel *picture(const QString &file)
{
    auto *result = new QLabel;
    // If there is no such image, the pixmap is null and the label stays empty.
    result->setPixmap(QPixmap(":/image/" + file));
    result->setAlignment(Qt::AlignCenter);
    return result;
}

void onMousePress(QWidget *widget, Action action)
{
    // The widget owns the watcher and deletes it. On a second call for the same widget only the
    // newer action runs, since Qt asks the filter installed last first and that one swallows the
    // press.
    new PressWatcher(widget, std::move(action));
}

} // namespace forms
