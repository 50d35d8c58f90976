#pragma once

#include "forms/page.h"
#include "tables/table_set.h"

namespace shell {

// The page that the program opens on: a greeting that drifts by, and the whiteboard.
class WelcomePage : public forms::Page
{
    Q_OBJECT

public:
    explicit WelcomePage(tables::TableSet &tables);

    void picked() override;
    bool leave() override;

private:
    QWidget *makeGreeting();
    QWidget *makeWhiteboard();
    void save();

    tables::TableSet &m_tables;
    bool m_isWhiteboardShown = true;
    QWidget *m_text = nullptr;
    QWidget *m_showButton = nullptr;
};

} // namespace shell
