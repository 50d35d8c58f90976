/*
 * Describes the vehicle search and leaves the work to the general search dialog. The description
 * has two halves that are independent of each other: the kinds of search offered, with the fields
 * each looks in, and the columns in which hits are listed. A field can therefore be shown without
 * being searchable, as the fax number is.
 */
#include "register/vehicle_search.h"

#include "forms/search_dialog.h"
#include "register/texts.h"
#include "tables/vehicle.h"

namespace registry {

void searchVehicle(QWidget *parent, tables::TableSet &tables)
{
    using forms::Ime;
    using namespace tables::vehicle;
    // A kind of search may name several fields. One entry covers both phones and the mobile, so
    // the user need not know under which of the three a number was stored; company, address and
    // remark share another entry in the same way. A hit column names just one field, so those
    // fields are listed separately there.
    forms::showSearch(parent, tables.vehicles,
                      {.name = "findb",
                       .title = "車籍查詢",
                       .types = {{"車號", {plate}, 8},
                                 {"車名", {make}, 10, Ime::On},
                                 {"車主", {owner}, 10, Ime::On},
                                 {"同一公司", {companyCode}, 3, Ime::On},
                                 {"電話或大哥大", {phone1, phone2, mobile}},
                                 {"公司或地址或備註", {company, address, remark}}},
                       .hitColumns = {{"車號", plate, {}, 8},
                                      {"車名", make, {}, 20},
                                      {"車主", owner, {}, 13},
                                      {"同", companyCode, {}, 4},
                                      {"電話一", phone1, {}, 10},
                                      {"電話二", phone2, {}, 10},
                                      {"大哥大", mobile, {}, 10},
                                      {"統一編號", taxNumber, {}, 10},
                                      {"CC數", engineSize, {}, 4},
                                      {"型式", model, {}, 15},
                                      {"年份", year, {}, 8},
                                      {"傳真", fax, {}, 10},
                                      {"公司名稱", company, {}, 30},
                                      {"地址", address, {}, 30},
                                      {"備註", remark, {}, 30}},
                       .notFound = texts::notFound});
}

} // namespace registry
