#pragma once

#include <QGuiApplication>
#include <QInputMethodEvent>

namespace forms {

// The text that an input method is still composing in a box.
class Composition
{
public:
    void follow(const QInputMethodEvent &event)
    {
        m_text = event.preeditString();
        m_wasSent |= !event.commitString().isEmpty();
    }

    bool isActive() const { return !m_text.isEmpty(); }

    // Makes it a part of the box's text, once. Some input methods send it when asked to commit, some
    // (fcitx5) when they are reset, and some just drop it.
    void finish(QObject *box)
    {
        if (!isActive())
            return;
        QInputMethodEvent rest;
        rest.setCommitString(m_text);
        m_wasSent = false;
        QGuiApplication::inputMethod()->commit();
        if (!m_wasSent)
            QGuiApplication::inputMethod()->reset();
        if (!m_wasSent)
            QCoreApplication::sendEvent(box, &rest);
    }

private:
    QString m_text;
    bool m_wasSent = false;
};

} // namespace forms
