/*
 * Draws a push button and holds its action, but leaves the decision to run it to the form: a click
 * goes to Form::press(), while act() and refuse() do the work when called. Captions carry their
 * own mark for the access letter, which is translated for Qt and also kept as a key code.
 */
#include "forms/button.h"

#include "forms/form.h"
#include "forms/look.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace forms {
namespace {

constexpr QLatin1String accessMark("\\<");
constexpr int sideMargin = 9;

} // namespace

QString toQtCaption(QString caption)
{
    // Plain ampersands are doubled first; the other way round, the one that replaces the mark
    // would be doubled too. "\<A & B" becomes "&A && B".
    return caption.replace(u'&', "&&").replace(accessMark, "&");
}

Button::Button(const QString &name, const QString &caption, Action action, Options options)
    : m_action(std::move(action))
    , m_options(std::move(options))
{
    setObjectName(name);
    setCaption(caption);
    setToolTip(m_options.tip);
    setAutoDefault(false);
    // The form moves the focus here when the click is complete and the box before has been left.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QPushButton::clicked, this, [this] { Form::of(this)->press(this); });
}

Button::Button(const QString &name, const QString &caption, Action action)
    : Button(name, caption, std::move(action), Options())
{
}

void Button::setCaption(const QString &caption)
{
    const qsizetype mark = caption.indexOf(accessMark);
    // The mark is two characters long and needs a letter after it: in "\<x" that letter is at 2
    // and gives the code of X, 88. Without a mark the key is -1.
    m_accessKey = mark < 0 ? -1 : caption.at(mark + accessMark.size()).toUpper().unicode();
    setText(toQtCaption(caption));
    // Has to follow setText(), which makes a shortcut of its own from the letter after "&".
    setShortcut({}); // the form answers access letters
}

void Button::act()
{
    m_action();
    Q_EMIT acted();
}

void Button::refuse()
{
    if (m_options.whyDisabled)
        m_options.whyDisabled();
}

void Button::refresh()
{
    setEnabled(m_options.enabled());
}

QSize Button::sizeHint() const
{
    const QSize caption =
        fontMetrics().size(Qt::TextShowMnemonic, m_options.isMenuEntry ? text().trimmed() : text());
    return {std::max(caption.width() + 2 * sideMargin, 64), std::max(caption.height() + 8, 28)};
}

void Button::paintEvent(QPaintEvent *event)
{
    if (m_options.isMenuEntry)
        paintAsMenuEntry();
    else
        QPushButton::paintEvent(event);
    paintFocusRing(this);
}

void Button::paintAsMenuEntry()
{
    QStyleOptionButton face;
    initStyleOption(&face);
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButtonBevel, face);
    painter.drawItemText(rect().adjusted(sideMargin, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, face.palette, isEnabled(),
                         text().trimmed(), QPalette::ButtonText);
}

Button *idleButton(const QString &name, const QString &caption)
{
    // The action is empty and calling it would throw, so the condition has to stay false.
    return new Button(name, caption, {}, {.enabled = [] { return false; }});
}

} // namespace forms
