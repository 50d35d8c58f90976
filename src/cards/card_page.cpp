/*
 * Shows one business card in bound boxes beside an index list of all cards, both on the same
 * table. The constructor lays out the two halves and the page's commands through DatedPage, which
 * also stamps the dates. Adding a card goes through appendRecord, which asks for the name first.
 * Searching and browsing open windows of their own on that table.
 */
#include "cards/card_page.h"

#include "cards/card_formats.h"
#include "cards/card_grid.h"
#include "cards/texts.h"
#include "forms/labels.h"
#include "forms/search_dialog.h"
#include "tables/side_files.h"

using namespace forms;
using namespace tables;

namespace cards {

CardPage::CardPage(TableSet &tables, const rules::Clock &clock)
    : DatedPage("Page6", tables.cards,
                {.saved = texts::cardSaved,
                 .abandon = texts::abandonCard,
                 .moves = {texts::atFirstCard, texts::atLastCard}},
                {card::created, card::updated}, clock)
{
    const auto find = [this] { search(); };
    // The table set is held by reference and used at each press, so it must outlive the page.
    const auto browse = [this, &tables] { browseCards(this, tables); };
    layOut("   >> 5 名  片 檔  <<   ", row({grow(group(makeCard())), grow(makeIndex())}),
           {command("cmdFindb", "\\<J 查 詢", find, texts::searchTip),
            command("cmd_n", "\\<N 瀏覽", browse, texts::searchTip), idleButton("Command1", "\\<P 列印")},
           counter());
}

// The name serves as the key, so it is asked for before a record exists; a name already taken is
// met with nameExists. A false result makes beginRecord stop before it writes any date.
bool CardPage::appendRecord()
{
    return appendWithKey("名片檔- >新增- >請輸入姓名", card::name, texts::nameExists);
}

QLayout *CardPage::makeCard()
{
    const Binder bind = binder();
    constexpr int width = 12; // of the short boxes, so that they line up
    // Options shared by boxes of one kind: chinese for short boxes and chineseLine for full rows,
    // both with the input method on; line for full rows that leave it alone; phone for numbers
    // typed like phone1 in the card grid.
    const Box::Options chinese{.ime = Ime::On, .width = width};
    const Box::Options chineseLine{.ime = Ime::On, .hasEditMenu = true};
    const Box::Options line{.hasEditMenu = true};
    const Box::Options phone{.format = phoneFormat, .width = width};
    const Box::Options date{.width = width, .isTabStop = false};

    Box *name = bind.box("txtHona", card::name, {.format = nameFormat, .ime = Ime::On, .width = width});
    Box *nickname = bind.box("txtHonb", card::nickname, chinese);
    Box *trade = bind.box("txtHo12", card::trade, chinese);
    Box *company = bind.box("txtHob103", card::company, chineseLine);
    Box *address = bind.box("txtHob113", card::address, chineseLine);
    // The name of a new card has been given by the time the boxes open, so the focus goes to the
    // box after it.
    setFocusTargets(nickname, nickname);

    // Six columns, label and box three times over. A box on a row of its own therefore spans five,
    // and the created date grows to take up the spare width.
    QLayout *boxes = fields(
        {{">姓名<", name, "暱稱", nickname, "建檔日期", grow(bind.readOnly("txtHo253", card::created, date))},
         {">行業分類<", trade, "關係", bind.box("txtHo23", card::relation, chinese), "更新日期",
          bind.readOnly("txt29", card::updated, date)},
         {"行動電話", bind.box("txtHo43", card::mobile, {.format = mobileFormat, .width = width}), "電話1",
          bind.box("txtHo53", card::phone1, phone), "電話2", bind.box("txtHo63", card::phone2, phone)},
         {"傳真", bind.box("txtHo73", card::fax, phone), "BiBi", bind.box("txtHo83", card::pager, phone)},
         {">公司<", span(company, 5)},
         {">地址<", span(address, 5)},
         {"職稱", bind.box("txtHob153", card::jobTitle, chinese), "統一編號",
          bind.box("txtHob163", card::taxNumber, {.width = width})},
         {"註", span(bind.box("txtHoc243", card::note1, chineseLine), 5)},
         {"註", span(bind.box("txtHoc263", card::note2, line), 5)},
         {"註", span(bind.box("txtHoc273", card::note3, line), 5)},
         {"註", span(bind.box("txtHoc283", card::note4, line), 5)}},
        normalSpacing);

    // The hint is given the same four boxes that its text names: name, trade, company and address.
    // They are also among the fields that search offers, so keep the three in step.
    return column({indexHint(">姓名< >行業分類< >公司< >地址<是索引或查詢欄位務必輸入正確   ",
                             {name, trade, company, address}),
                   boxes, grow(bind.longText("Edit1", card::memo, {.hasEditMenu = true}))});
}

// The list shows the same four fields as the hint above the card. Its sort buttons choose among
// the table's indexes, and the sort by name comes together with packing, which drops the records
// marked as deleted.
QLayout *CardPage::makeIndex()
{
    Grid *list = indexList("Grid1", {{"姓名", card::name},
                                     {"行業分類", card::trade},
                                     {"公司", card::company, {}, 16},
                                     {"地址", card::address, {}, 12}});
    return column({grow(group("名片索引(不可更改,新增,刪除) ", column({list}))),
                   row({packCommand("cmd_n1", "重整&用姓名排", card::byName, texts::cardsPacked),
                        sortCommand("cmd_n2", "用行業排序", card::byTrade),
                        sortCommand("cmd_n3", "用地址排序", card::byAddress)})});
}

// Each type of search names the fields it looks in. The last one looks in three, so a number is
// found whether it was entered as either phone or as the mobile; pager and fax are not searched.
// All three numbers have a column among the hits, which shows where the match was.
void CardPage::search()
{
    using namespace card;
    showSearch(this, table(),
               {.name = "find_e",
                .title = "名片查詢",
                .types = {{"姓名", {name}, 8},
                          {"行業分類", {trade}, 10, Ime::On},
                          {"公司", {company}, 10, Ime::On},
                          {"地址", {address}, 10, Ime::On},
                          {"電話或大哥大", {phone1, phone2, mobile}}},
                .hitColumns = {{" 姓名", name, {}, 10},
                               {"暱稱", nickname, {}, 10},
                               {"行業分類", trade, {}, 10},
                               {"公司", company, {}, 20},
                               {"電話一", phone1, {}, 10},
                               {"電話二", phone2, {}, 10},
                               {"大哥大", mobile, {}, 10},
                               {"地址", address, {}, 40}},
                .notFound = texts::cardNotFound,
                .imeOnOpening = Ime::On});
}

} // namespace cards
