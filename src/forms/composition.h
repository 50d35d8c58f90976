#pragma once

#include <QGuiApplication>
#include <QInputMethodEvent>

namespace forms {

// The text that an input method is still composing in a box.
class Composition
{
public:
    void follow(const QInputMethodEvent &event) { m_text = event.preeditString(); }
    bool isActive() const { return !m_text.isEmpty(); }

    // Makes it a part of the box's text.
    void finish(QObject *box)
    {
        if (isActive())
            QGuiApplication::inputMethod()->commit();
        // Some input methods drop their text instead of sending it.
        if (isActive()) {
            QInputMethodEvent rest;
            rest.setCommitString(std::exchange(m_text, {}));
            QGuiApplication::inputMethod()->reset();
            QCoreApplication::sendEvent(box, &rest);
        }
    }

private:
    QString m_text;
};

} // namespace forms
