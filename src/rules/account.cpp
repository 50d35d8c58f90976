#include "rules/account.h"

#include "tables/charge.h"

using namespace tables;

namespace rules {

store::Condition hasPlate(const QString &plate)
{
    if (plate.trimmed().isEmpty())
        return [](const store::Record &) { return false; };
    return store::equals(vehicle::plate, plate);
}

Account Account::of(const store::Record &vehicleOrOrder)
{
    return {.plate = vehicleOrOrder[vehicle::plate], .companyCode = vehicleOrOrder[vehicle::companyCode]};
}

store::Condition Account::rows() const
{
    if (!isCompany())
        return hasPlate(plate);
    return [ofPlate = hasPlate(plate), ofCompany = store::equals(charge::companyCode, companyCode)](
               const store::Record &row) { return ofCompany(row) || ofPlate(row); };
}

AccountFigures sumCharges(const store::Table &charges, const store::Condition &rows)
{
    AccountFigures figures;
    charges.forEach([&](const store::Record &row) {
        if (rows && !rows(row))
            return;
        const store::Decimal payment = row[charge::payment];
        ++(payment.isZero() ? figures.billCount : figures.paymentCount);
        figures.owed += row[charge::owed];
        figures.payments += payment;
        figures.allowances += row[charge::paymentAllowance];
    });
    return figures;
}

AccountFigures accountFigures(TableSet &tables, const Account &account)
{
    tables.charges.setOrder(charge::byCompanyAndPlate);
    return sumCharges(tables.charges, account.rows());
}

AccountFigures allAccountFigures(TableSet &tables)
{
    tables.charges.setOrder(charge::byCompanyAndPlate);
    return sumCharges(tables.charges);
}

void removeAccount(TableSet &tables, const Account &account)
{
    store::Transaction transaction(tables.database);
    tables.charges.setOrder(charge::byCompanyAndPlate);
    tables.charges.pack(account.rows());
    transaction.commit();
}

} // namespace rules
