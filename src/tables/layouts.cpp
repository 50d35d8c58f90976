/*
 * Gives each table its name and the sequence of its fields. The fields themselves are constants
 * from the headers and are only put together here. Open and archived orders both build on
 * commonFields(), so a field added there reaches both tables.
 */
#include "tables/charge.h"
#include "tables/journal.h"
#include "tables/lookup.h"
#include "tables/settings.h"
#include "tables/side_files.h"

namespace tables {
namespace {

std::vector<store::Field> operator+(std::vector<store::Field> first, const std::vector<store::Field> &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

using Fields = std::vector<store::Field>;

// The size follows from the keys: one name too many does not compile, one too few leaves an empty
// name at the end.
constexpr std::array<std::string_view, catalogue::lastKey - catalogue::firstKey + 1> catalogueNames{
    "wk_f2", "wk_f3", "wk_f4", "wk_f5", "wk_f6", "wk_f7", "wk_f8", "wk_f9", "wk_f10", "wk_f11", "wk_f12"};

} // namespace

store::Layout vehicle::layout()
{
    return {"cardtb",
            {plate,        make,       owner,       model,  year,      engineSize, colour,        salesAgent,
             engineNumber, bodyNumber, companyCode, phone1, phone2,    fax,        pager,         mobile,
             taxNumber,    company,    address,     remark, delivered, created,    previousPlate, diagnosis}};
}

store::Layout make_list::layout()
{
    return {"make", {name}};
}

Fields order::commonFields()
{
    // What lists and statistics read comes first, close together.
    Fields fields{plate,        checkedIn, companyCode, settlementMark, total,      discountPercent,
                  allowance,    received,  addedTax,    owed,           taxMarker,  payDate,
                  payMethod,    invoice,   owner,       make,           engineSize, odometer,
                  odometerUnit, mechanic1, mechanic2,   remarks};
    for (int number = 1; number <= lineCount; ++number) {
        const Line item = line(number);
        fields.insert(fields.end(), {item.name, item.supplier, item.quantity, item.unit, item.price,
                                     item.factor, item.subtotal});
    }
    return fields;
}

store::Layout open_order::layout()
{
    return {"wkwk", order::commonFields()
                        + Fields{model, year, previousBills, previousDebt, totalOwed, taxAdded.beforeTax,
                                 taxAdded.tax, taxAdded.afterTax, taxIncluded.beforeTax, taxIncluded.tax,
                                 taxIncluded.afterTax}};
}

store::Layout archived_order::layout()
{
    return {"carwk2", Fields{archived, discountAmount} + order::commonFields() + Fields{changeReason}};
}

// Bills and payments lie in one table, so each row has the fields of both. Those repeated from the
// order are the very same constants, so name and width cannot drift apart; date, entered, invoice
// and note are declared for this table.
store::Layout charge::layout()
{
    return {"carwkwk",
            {plate,
             companyCode,
             date,
             entered,
             owed,
             payment,
             paymentAllowance,
             paymentTax,
             total,
             discountPercent,
             allowance,
             received,
             addedTax,
             settlementMark,
             payDate,
             owner,
             make,
             engineSize,
             mechanic1,
             mechanic2,
             invoice,
             note}};
}

// Pads to three digits: 7 gives A007. Numbers up to 999 fit the four characters of the code field,
// and the padding makes codes sort by number.
QString journal_code::expenseCode(int number)
{
    return QString::asprintf("A%03d", number);
}

QString journal_code::incomeCode(int number)
{
    return QString::asprintf("B%03d", number);
}

store::Layout journal_code::layout()
{
    return {"item", {code, text}};
}

// Here code and text are the constants of journal_code, so an entry has the same two fields as the
// code table.
store::Layout journal::layout()
{
    return {"day_amt", {date, code, text, income, expense, entered, note}};
}

// A key outside firstKey to lastKey throws std::out_of_range. One below firstKey wraps to a huge
// index and is caught as well.
store::Order catalogue::byName(int key)
{
    return {catalogueNames.at(size_t(key - firstKey)), name(key).name};
}

// The table bears the same name as its one order.
store::Layout catalogue::layout(int key)
{
    return {QString::fromStdString(std::string(byName(key).name)), {name(key)}};
}

store::Layout mechanic::layout()
{
    return {"wk_wke", {name, code}};
}

store::Layout supplier::layout()
{
    return {"aea", {name}};
}

store::Layout unit::layout()
{
    return {"beb", {name}};
}

store::Layout card::layout()
{
    return {"hol", {name,    nickname, trade,     relation, mobile, phone1, phone2, fax,     pager,   company,
                    address, jobTitle, taxNumber, note1,    note2,  note3,  note4,  created, updated, memo}};
}

store::Layout car::layout()
{
    return {"tolva", {name, created, updated, details}};
}

store::Layout memo::layout()
{
    return {"edit_a", {summary, body, created, updated, whiteboard}};
}

// The row that addSettings() makes leaves phone, shopName, mobile and address unset.
store::Layout setting::layout()
{
    return {"pass",
            {password, title, phone, shopName, formName, mobile, address, taxRate, upperHint, lowerHint,
             printMode}};
}

} // namespace tables
