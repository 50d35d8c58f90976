#pragma once

#include <QLayout>
#include <QWidget>

namespace forms {

// One tab of the main window, which gives it 1030 by 590 pixels, or scrolls it on a small screen. Its
// handlers run in the window's Form.
class Page : public QWidget
{
    Q_OBJECT

public:
    explicit Page(const QString &name) { setObjectName(name); }

    // The clerk has picked its tab.
    virtual void picked() {}
    // The clerk has picked another tab. False keeps this page on view.
    [[nodiscard]] virtual bool leave() { return true; }

    // While a page is being written, the main window locks the other tabs and its own buttons.
    virtual bool isWriting() const { return false; }

protected:
    void setContent(QLayout *content)
    {
        content->setContentsMargins(6, 6, 6, 6);
        setLayout(content);
    }
};

} // namespace forms
