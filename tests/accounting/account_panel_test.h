/*
 * Prepares the register for tests of the account panel, adds charges and reads them back from the
 * disk. The vehicles are there from construction on; a derived test adds its charges and then
 * calls openPanel().
 */
#pragma once

#include "accounting/accounting_test.h"
#include "tables/charge.h"

// A test at the open account panel. Company T01 has the cars; B-1 stands alone.
class AccountPanelTest : public AccountingTest
{
protected:
    AccountPanelTest()
    {
        using namespace tables::vehicle;
        support::addRecord(tables.vehicles, {{plate, "A-1"}, {companyCode, "T01"}, {owner, "大同貨運"}});
        support::addRecord(tables.vehicles, {{plate, "A-2"}, {companyCode, "T01"}});
        support::addRecord(tables.vehicles, {{plate, "B-1"}});
    }

    void addCharge(const QString &plate, const QString &code, const QString &date, const QString &owed,
                   const QString &payment = "0")
    {
        namespace charge = tables::charge;
        // The qualified names are needed: the parameter plate would hide the field plate.
        support::addRecord(tables.charges, {{charge::plate, plate},
                                            {charge::companyCode, code},
                                            {charge::date, date},
                                            {charge::owed, owed},
                                            {charge::payment, payment}});
    }

    // On A-1.
    void openPanel()
    {
        startUnlocked();
        clerk.click("cmd_3m");
        clerk.alt('F');
    }

    // One text for each charge, in stored order. An amount of 0 reads as blank: a payment of 700
    // on B-1 gives "B-1||700".
    QStringList charges()
    {
        using namespace tables::charge;
        return support::rowsOf(onDisk().charges, {plate, owed, payment});
    }
};
