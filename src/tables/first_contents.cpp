/*
 * Fills the tables of a new data folder from word lists in the code. Each list is split at its
 * blanks and each word becomes a row; the place in a list decides a journal code, and the place of
 * a list decides its catalogue.
 */
#include "tables/first_contents.h"

#include "tables/journal.h"
#include "tables/lookup.h"
#include "tables/settings.h"

namespace tables {
namespace {

// Names are separated by blanks. The subjects are those of the reference hint lines, F2 to F12.
constexpr std::array itemNames{
    "定期保養 工資 檢查 調整 拆裝 清洗 代辦驗車 道路救援",
    "機油 變速箱油 動力方向機油 齒輪油 汽油泵浦 噴油嘴清洗",
    "機油芯 空氣芯 汽油芯 冷氣濾網 排氣管 消音器",
    "水箱精 水箱 水泵浦 節溫器 冷媒 冷氣壓縮機 含氧感知器",
    "火星塞 高壓線 點火線圈 電腦診斷 曲軸位置感知器",
    "電瓶 發電機 起動馬達 大燈燈泡 喇叭 後視鏡 雨刷片",
    "前剎車來令片 後剎車來令片 剎車碟盤 剎車油 剎車總泵 剎車分泵",
    "離合器片 離合器壓板 釋放軸承 變速箱濾網 傳動軸",
    "鈑金 烤漆 前保險桿 後保險桿 擋風玻璃 電動窗升降機",
    "正時皮帶 發電機皮帶 汽缸床墊片 搖臂蓋墊片 引擎腳",
    "輪胎 四輪定位 輪胎平衡 前避震器 後避震器 三角架 方向機和尚頭",
};

constexpr char unitNames[] = "個 只 組 支 條 片 瓶 罐 公升 式 次 公里 英里 現金 刷卡 支票 匯款 簽帳";

// The place makes the code: the third word becomes A003, and a word put in between shifts the
// codes after it. The blank before the first closing quote keeps the two halves apart.
constexpr char expenseTexts[] =
    "零件材料 油品 輪胎 外包工資 員工薪資 員工獎金 伙食費 勞健保費 房租 水費 電費 電話費 "
    "工具設備 修繕費 文具用品 運費 油料費 交際費 廣告費 保險費 稅金 規費 利息支出 其它支出";

constexpr char incomeTexts[] =
    "工廠現入 簽帳現入 簽帳票入 其它收入 零件銷售 保險理賠 代辦驗車 拖吊收入 廢料回收 "
    "佣金收入 利息收入 業主存入";

// Two blanks in a row would give an empty word, and so a row with an empty name.
QStringList words(const char *text)
{
    return QString(text).split(u' ');
}

void addNames(store::Table &table, const store::Text &field, const char *names)
{
    for (const QString &name : words(names)) {
        table.append();
        table.set(field, name);
    }
    table.first();
}

// Counts from 1 at each call. Expenses and incomes can still share one table, as code() gives them
// different letters.
void addCodes(store::Table &table, QString (*code)(int), const char *texts)
{
    int number = 0;
    for (const QString &text : words(texts)) {
        table.append();
        table.set(journal_code::code, code(++number));
        table.set(journal_code::text, text);
    }
    table.first();
}

void addSettings(store::Table &table, const QString &password)
{
    table.append();
    table.set(setting::password, password);
    table.set(setting::title, "汽車維修管理系統");
    table.set(setting::formName, "維修明細單");
    table.set(setting::taxRate, store::Decimal::scaled(5, 2));
    table.set(setting::upperHint, setting::referenceUpperHint);
    table.set(setting::lowerHint, setting::referenceLowerHint);
    table.set(setting::printMode, "1");
    table.first();
}

} // namespace

void addFirstContents(TableSet &tables, const QString &password)
{
    addSettings(tables.settings, password);
    addCodes(tables.journalCodes, journal_code::expenseCode, expenseTexts);
    addCodes(tables.journalCodes, journal_code::incomeCode, incomeTexts);
    addNames(tables.units, unit::name, unitNames);
    // The first line of itemNames goes to firstKey, each further one to the next key.
    int key = catalogue::firstKey;
    for (const char *names : itemNames) {
        addNames(tables.catalogue(key), catalogue::name(key), names);
        ++key;
    }
}

} // namespace tables
