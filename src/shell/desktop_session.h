#pragma once

#include <QObject>

namespace shell {

class MainWindow;

// For as long as it lives, the program saves when the desktop asks it to and ends when the desktop does.
class DesktopSession : public QObject
{
    Q_OBJECT

public:
    explicit DesktopSession(MainWindow &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace shell
