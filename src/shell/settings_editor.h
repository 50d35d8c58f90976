/*
 * Declares the dialog that edits the settings record, with its editing state and the boxes its
 * handlers need to reach again.
 */
#pragma once

#include "forms/binder.h"
#include "forms/dialog.h"
#include "tables/table_set.h"

namespace shell {

// Shows and changes the settings record in effect.
class SettingsEditor : public forms::Dialog
{
    Q_OBJECT

public:
    SettingsEditor(QWidget *parent, tables::TableSet &tables);

    bool isWriting() const override { return m_isEditing; }

private:
    QWidget *makePassword();
    QWidget *makeHeading();
    QWidget *makeShopFloor();
    QLayout *makeButtons();

    void checkPassword();
    void printModeLeft();
    void printModeRefused();
    void edit();
    void save();
    void cancel();
    void stopEditing();

    tables::TableSet &m_tables;
    // Its condition reads m_isEditing, which is declared further down and so has its value only
    // once all members are initialised.
    const forms::Binder m_bind;
    forms::Box *m_password = nullptr;
    forms::Box *m_taxRate = nullptr;
    forms::Box *m_printMode = nullptr;
    forms::Box *m_upperHint = nullptr;
    QWidget *m_editButton = nullptr;
    bool m_isEditing = false;
    // Tells an untouched password box from one typed in and emptied again.
    bool m_hasNewPassword = false;
};

} // namespace shell
