/*
 * Fills rows of the register, the open orders and the journal with made-up values picked from
 * short word lists. All choices draw on one generator with a fixed seed, so adding, removing or
 * moving a single draw changes everything made after it. The caller starts the row before a fill
 * and stores it afterwards. In a word list a repeated word is picked more often, and two blanks in
 * a row would add an empty choice.
 */
#include "invention.h"

#include "tables/journal.h"
#include "tables/lookup.h"

using namespace tables;

namespace bench {
namespace {

// Words are separated by blanks.
constexpr char surnames[] = "陳 林 黃 張 李 王 吳 劉 蔡 楊 許 鄭 謝 郭 洪 曾 邱 廖 賴 周 徐 蘇 葉 莊 呂 江";
constexpr char givenNames[] = "志 明 俊 傑 建 宏 家 豪 文 雄 淑 芬 美 玲 雅 婷 怡 君 惠 珍 宗 翰 冠 宇 功 育";
// The first literal must end with a blank: adjacent literals are joined as they stand, and two
// makes would otherwise become one word.
constexpr char makes[] = "國瑞ALTIS 國瑞CAMRY 國瑞VIOS 裕隆SENTRA 裕隆TIIDA 中華LANCER 中華菱利 中華得利卡 "
                         "本田CIVIC 本田CR-V 福特FOCUS 馬自達3 現代ELANTRA 鈴木SWIFT 納智捷U6 賓士C200";
constexpr char towns[] = "台中市西屯區 台中市北屯區 台中市南屯區 台中市大里區 台中市太平區 彰化縣彰化市";
constexpr char roads[] = "中山路 中正路 民生路 民權路 復興路 建國路 文心路 成功路 和平街 光復路";
constexpr char firmNames[] = "永順 大發 宏達 長興 聯合 正豐 金龍 東昇 新光 合利";
constexpr char trades[] = "貨運行 交通公司 工程行 企業社 食品公司 水電行";

} // namespace

Invention::Invention(TableSet &tables)
    : m_tables(tables)
{
}

void Invention::fillVehicle(QDate today)
{
    store::Table &car = m_tables.vehicles;
    car.set(vehicle::plate, newPlate());
    car.set(vehicle::make, oneOf(makes));
    car.set(vehicle::owner, oneOf(surnames) + oneOf(givenNames) + oneOf(givenNames));
    // In 2020 this gives a year from 2008 to 2020.
    car.set(vehicle::year, QString::number(today.year() - between(0, 12)));
    car.set(vehicle::engineSize, oneOf("1200 1500 1600 1800 2000 2400"));
    car.set(vehicle::colour, oneOf("白 銀 黑 灰 紅 藍"));
    car.set(vehicle::engineNumber, letters(2) + digits(7));
    car.set(vehicle::phone1, "042" + digits(7));
    car.set(vehicle::mobile, "09" + digits(8));
    car.set(vehicle::address, oneOf(towns) + oneOf(roads) + QString::number(between(1, 600)) + "號");
    car.set(vehicle::created, today);
    // About one car in ten belongs to a firm.
    if (between(1, 10) == 1) {
        const QStringList names = QString(firmNames).split(u' ');
        const QStringList kinds = QString(trades).split(u' ');
        // Ten names and six trades give firm numbers from 1 to 60.
        const int firm = between(1, int(names.size() * kinds.size()));
        car.set(vehicle::companyCode, QString::asprintf("C%02d", firm));
        // The name follows from the number, so cars with the same code share a company, and no two
        // codes share a name. Firm 37 is C37, with names[7] and kinds[3]: 東昇企業社.
        car.set(vehicle::company, names[firm % names.size()] + kinds[(firm - 1) / names.size()]);
    }
    if (between(1, 5) == 1)
        car.set(vehicle::diagnosis, oneOf("冷車發動有異音 高速時方向盤抖動 冷氣不冷") + "\n下次進場再檢查");
}

void Invention::fillWork()
{
    store::Table &orders = m_tables.openOrders;
    orders.set(order::odometer, between(5'000, 250'000));
    orders.set(order::odometerUnit, "公里");
    orders.set(order::mechanic1, oneOf("A B C"));
    // About one order in thirty is a long one of at least 13 lines; the others have 1 to 7.
    // order::lineCount is the upper limit, so order::line() isn't asked for a line beyond it.
    const int lineCount = between(1, 30) == 1 ? between(13, order::lineCount) : between(1, 7);
    for (int number = 1; number <= lineCount; ++number) {
        const order::Line line = order::line(number);
        const int key = between(catalogue::firstKey, catalogue::lastKey);
        // anyRecord() draws a number from 1 to count(), so each catalogue in the key range must
        // hold at least one row.
        orders.set(line.name, anyRecord(m_tables.catalogue(key))[catalogue::name(key)]);
        orders.set(line.quantity, between(1, 4) == 1 ? between(2, 4) : 1);
        orders.set(line.unit, oneOf("個 組 支 式"));
        // Prices run from 100 to 2000 in steps of 50.
        orders.set(line.price, between(2, 40) * 50);
        if (between(1, 20) == 1)
            orders.set(line.factor, store::Decimal::scaled(90, 2));
    }
}

void Invention::fillExpense()
{
    // Relies on the expense codes being the first expenseCount records of the code table; later
    // codes are not drawn.
    const store::Record code = m_tables.journalCodes.record(between(1, journal_code::expenseCount));
    m_tables.journal.copy(journal::code, code);
    m_tables.journal.copy(journal::text, code);
    m_tables.journal.set(journal::expense, between(10, 900) * 10);
    m_tables.journal.set(journal::note, oneOf(firmNames) + " " + invoice());
}

QString Invention::invoice()
{
    return letters(2) + digits(8);
}

QString Invention::payMethod()
{
    // Cash stands here three times out of six, so about half of the payments are in cash.
    return oneOf("現金 現金 現金 刷卡 支票 匯款");
}

QString Invention::oneOf(const char *words)
{
    const QStringList choices = QString(words).split(u' ');
    return choices[between(0, int(choices.size()) - 1)];
}

QString Invention::letters(int count)
{
    QString text;
    while (text.size() < count)
        text += oneOf("A B C D E F G H J K L M N P Q R S T U V W X Y Z");
    return text;
}

QString Invention::digits(int count)
{
    QString text;
    while (text.size() < count)
        text += QString::number(between(0, 9));
    return text;
}

QString Invention::newPlate()
{
    while (true) {
        const int series = between(1, 3);
        // The three series look like 1234-AB, AB-1234 and ABC-1234.
        const QString plate = series == 1 ? digits(4) + "-" + letters(2) : letters(series) + "-" + digits(4);
        // A plate already given out is drawn again. The loop ends soon because the series allow
        // millions of plates, against some 20,000 vehicles at scale 1.
        if (!m_plates.contains(plate))
            return *m_plates.insert(plate);
    }
}

} // namespace bench
