#pragma once

#include "forms/binder.h"
#include "forms/dialog.h"

namespace shopfloor {

// A dialog over the register record of one plate. It leaves the register in plate order on that vehicle.
class VehicleDialog : public forms::Dialog
{
    Q_OBJECT

protected:
    VehicleDialog(QWidget *parent, const Options &options, store::Table &vehicles, const QString &plate);

    store::Table &vehicles() const { return m_vehicles; }

private:
    store::Table &m_vehicles;
    const store::Selection m_selection;
};

// Where the vehicle's diagnosis memo is written. Closing stores it.
class DiagnosisDialog : public VehicleDialog
{
    Q_OBJECT

public:
    DiagnosisDialog(QWidget *parent, store::Table &vehicles, const QString &plate);

    void done(int result) override;

private:
    void activated() override;

    forms::LongTextBox *m_memo;
};

// The whole record, read-only.
class VehicleDetails : public VehicleDialog
{
    Q_OBJECT

public:
    VehicleDetails(QWidget *parent, store::Table &vehicles, const QString &plate);
};

} // namespace shopfloor
