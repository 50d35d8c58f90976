#pragma once

#include "billwidgets/visits.h"
#include "forms/binder.h"
#include "forms/dialog.h"
#include "tables/table_set.h"

namespace accounting {

// Corrects and reprints one plate's archived orders. It writes the shown order and nothing else: the charge
// bill and the journal line that were made from it stay as they are.
class SpecialChangeDialog : public forms::Dialog
{
    Q_OBJECT

public:
    SpecialChangeDialog(QWidget *parent, tables::TableSet &tables, const QString &plate);

    bool isWriting() const override { return m_mode != Mode::Browsing; }

private:
    enum class Mode { Browsing, EditingOrder, EditingSettlement };

    forms::Predicate in(Mode mode) const;

    // In special_change_layout.cpp.
    QWidget *makeLines();
    QLayout *makeHeader();
    QLayout *makeSettlement();
    QLayout *makeButtons();
    QLayout *makeContent();

    void activated() override;
    void startEdit(Mode mode, QWidget *focus);
    void recompute();
    forms::Refusal keepsDate(const store::Date &date) const;
    void addedTaxLeft();
    void receivedLeft();
    bool holdsMark();
    void save();
    void cancel();
    void endEdit();
    void print();

    tables::TableSet &m_tables;
    store::Table &m_orders;
    const billwidgets::Visits m_visits;
    const forms::Binder m_orderPart;
    const forms::Binder m_settlementPart;
    Mode m_mode = Mode::Browsing;
    bool m_showsWholePayMethod = false;

    forms::Box *m_firstItem = nullptr;
    forms::Box *m_reason = nullptr;
    forms::Box *m_mark = nullptr;
    forms::Box *m_payDate = nullptr;
    billwidgets::VisitButtons *m_moves = nullptr;
    forms::Button *m_editOrder = nullptr;
    forms::Button *m_save = nullptr;
    forms::Button *m_cancel = nullptr;
};

} // namespace accounting
