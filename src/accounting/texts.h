/*
 * Holds the wordings that the accounting screens show, from the password and the journal entry
 * through payments, purges and period prints to the special change. Fixed texts are inline
 * constants, while two functions build a text around the journal code they are given. Several
 * constants copy their title from another one, which therefore has to stay defined above them.
 */
#pragma once

#include "forms/texts.h"

namespace accounting::texts {

using forms::Answer;
using forms::blanks;
using forms::Icon;
using forms::lines;
using forms::Message;
using forms::Question;
using forms::texts::noDate;

// The page.

inline const Message wrongPassword{Icon::Stop, "訊息視窗 ( 密碼錯誤 )", "*- - - - -密碼錯誤 !- - - - -*   "};

inline const Message entrySaved{Icon::None, "訊息視窗 ( 存檔成功 )",
                                "                    存 檔 成 功  !                    "};
inline const Question abandonEntry{"訊息視窗 ( 放棄編輯 )", "*- - - - -是否放棄編輯 ?- - - - -*"};

inline const Message entryIncomplete{Icon::Exclamation, "訊息視窗 ( 尚未完成 )",
                                     "請輸入摘要代號與收入或支出金額，才能存檔。"};

// Said by the entry panel and by the journal browse, which has no F2 list.
inline Message unknownJournalCode(const QString &code)
{
    // A code of blanks only asks for a code; any other is quoted as passed, padding included. So "
    // " brings the short text, while "A9" is named as a code that does not exist.
    return {Icon::Stop, "訊息視窗 ( 代號錯誤 )",
            code.trimmed().isEmpty() ? QString("請輸入摘要代號。")
                                     : "沒有「" + code + "」這個摘要代號，代號列在系統檔的流水帳摘要中。"};
}

// Every statistic counts an A code by its expense and a B code by its income.
inline Message amountOnOtherSide(const QString &code)
{
    // Anything without a leading capital A is worded as income, an empty code included, so the
    // code should be checked beforehand. "A01" says that the amount belongs under expense and
    // income must be 0; "B01" says the reverse.
    const bool isExpense = code.startsWith(u'A');
    return {Icon::Stop, "訊息視窗 ( 金額錯誤 )",
            "「" + code.trimmed()
                + (isExpense ? "」是支出代號，金額請輸入在支出欄，收入欄必須是 0。"
                             : "」是收入代號，金額請輸入在收入欄，支出欄必須是 0。")};
}
inline const Message noJournalAmount{Icon::Stop, "訊息視窗 ( 金額錯誤 )",
                                     "沒有輸入收入或支出金額，不能存檔。"};

inline const Message noBillToPrint{Icon::Stop, "訊息視窗-( 沒有簽帳單資料 )",
                                   "*- - - - -此車沒有簽帳單資料- - - - -*"};

// The payment entry.

// What it says on opening. A company's account and a single car's are told differently.
struct AccountWording {
    // Three stages of one account: it has no bill, it has nothing left to receive and may be
    // removed, and its removal is done.
    Message noBill;
    Question removeSettled;
    Message removed;
};

inline const AccountWording ofCompany{
    .noBill{Icon::None, "訊息視窗 ( 無 欠 帳 單 )", "        無 欠 帳 單           "},
    .removeSettled{
        "訊息視窗 ( 沒 有 應 收 款 ) ",
        lines({"          此 客 戶 沒 有 應 收 款                                                        ",
               "          是 否 刪 除 此 客 戶 的 欠 帳 與 入 金 記 錄 資 料          "}),
        Answer::No},
    .removed{Icon::None, "訊息視窗 ( 刪 除 &PACK 完 成  )", "        刪 除 & PACK 完 成              "}};

// Differs from the company wording in more than spacing: the question adds that the car does have
// charge bills, and both messages carry the Stop icon.
inline const AccountWording ofPlate{
    .noBill{Icon::Stop, "訊息視窗 (無 欠 帳 單)", "       - - - 無 欠 帳 單  - - - - -           "},
    .removeSettled{"訊息視窗 (沒 有 應 收 款 ) ",
                   lines({"        此 客 戶 有 欠 帳 單 , 沒 有 應 收 款                         ",
                          "        是 否 刪 除 此 客 戶 的 欠 帳 與 入 金 記 錄 資 料 "}),
                   Answer::No},
    .removed{Icon::Stop, "訊息視窗 ( 刪除&PACK完成  )", "          刪 除 & PACK 完 成            "}};

inline const Question paymentTooHigh{"訊息視窗 ( 溢付確認 ) ",
                                     lines({"         溢     付   (金額)                      ", blanks(58),
                                            "   是  輸 入 錯 誤 嗎 ? ? 請 確 認     "})};
// Asked when the allowance rather than the paid amount goes too high; only the text tells the two
// apart, since the title is shared.
inline const Question allowanceTooHigh{paymentTooHigh.title,
                                       lines({"            溢 付  (折 讓)                          ",
                                              blanks(62), "     是  輸 入 錯 誤 嗎 ? ? 請 確 認      "})};
// Like the two removeSettled questions, this one leads to deleting records and carries Answer::No;
// the questions that delete no records name no answer.
inline const Question clearPaidAccount{
    "訊息視窗 ( 應 收 款 已 還 清 了 ) ",
    lines({"       應 收 款 已 還 清          ",
           "      是 否 刪 除 此 客 戶 的 欠 帳 與 入 金 記 錄 資 料          "}),
    Answer::No};
// Claims both that the payments were added to the journal and that the account's records were
// deleted, so it is true only after both steps. paymentSaved is the text for a payment that leaves
// the records in place.
inline const Message accountCleared{
    Icon::None, "訊息視窗 (刪 除 & PACK 完 成 )",
    lines({"           欠 帳 入 金  已 加 入 流 水 帳             ",
           "            欠 帳 記 錄 已 刪 除 & PACK              ",
           "            完  成                                                      "})};
inline const Message paymentSaved{Icon::None, "訊息視窗 (  簽 帳 入 金 完 成    )",
                                  "                      簽帳入金完成             "};

// The text offers 1,500 beside 1500, so whatever reads the amount has to accept a thousands comma.
inline const Message notAnAmount{Icon::Stop, "訊息視窗 ( 金額錯誤 )",
                                 "金額只能輸入數字，例如 1500 或 1,500。"};
inline const Message amountTooLarge{Icon::Stop, notAnAmount.title, "金額太大，無法存檔，請重新輸入。"};
// Separate from notAnAmount because the input is a number, only not a whole one: 1500 is fine,
// 1500.5 is not.
inline const Message amountTooFine{Icon::Stop, notAnAmount.title, "金額只能輸入整數元，不可以有小數。"};
inline const Message nothingPaid{Icon::Stop, notAnAmount.title, "沒有輸入入金金額、折讓或營稅，不能存檔。"};
inline const Message methodFirst{Icon::Exclamation, "訊息視窗 ( 尚未完成 )",
                                 "請在付款方式欄位按 Enter 完成輸入，才能存檔。"};

// The purges, and the prints that take a period.

inline const Message purged{Icon::Information, "訊息視窗 ( 刪除,移除Pack完成 )",
                            " *- - - - - 刪除,移除(Pack)完成  - - - - *  "};

// Not the same as an empty period: this one is for printing before any period was taken, the next
// two for a period that was taken and held no rows.
inline const Message noPeriodTaken{Icon::Exclamation, "訊息視窗 ( 尚未完成 )",
                                   "請在日期「至」的欄位按 Enter 選定區間，有資料才能預覽列印。"};

// PeriodPrintDialog::Listing keeps its noRows message by reference, so a message bound there must
// outlive the listing, as a constant at namespace scope does.
inline const Message noEntriesInPeriod{Icon::Stop, "訊息視窗-( 沒有收支資料 )",
                                       "*- - - - -此日期區間沒有收支資料- - - - -*"};
inline const Message noChargesInPeriod{Icon::Stop, "訊息視窗-( 沒有簽帳單資料 )",
                                       "*- - - - -此日期區間沒有簽帳單資料- - - - -*"};

// Tells the clerk that a plate and a period have to be taken first; the next two report a search
// that was made and found nothing.
inline const Message noHistoryTaken{Icon::Exclamation, "訊息視窗 ( 尚未完成 )",
                                    "請輸入車號，在日期「至」的欄位按 Enter 找到維修單，才能預覽列印。"};
inline const Message noHistory{Icon::None, "訊息視窗 ( 無 此 車 號 的 維 修 記 錄 )",
                               "             無 此 車 號 的 維 修 記 錄              "};
inline const Message noHistoryInPeriod{Icon::None, "訊息視窗 ( 找 不 到 記 錄  )",
                                       "此 車 號 沒 有 此 區 間 的 維 修 記 錄          "};

// The special change.

inline const Message plateNotArchived{Icon::Stop, "訊息視窗 ( 無 此 車 號 )",
                                      "      無 此 車 號                   "};
// Given to the visit buttons of the special change as their atOldest text, so "first" means the
// oldest visit.
inline const Message atOldestOrder{Icon::Exclamation, "訊息視窗 ( 第 一 筆 記 錄 )",
                                   "        這 是 第 一 筆  !    "};

inline const Message changeSaved{Icon::Exclamation, "訊息視窗 (存 檔 成 功)",
                                 "     存 檔 成 功  !                "};
inline const Question abandonChange{"訊息視窗 ( 放 棄 編 輯 )", "       是 否 放 棄 編 輯  ?              "};

// The refusal text of the mark box: a minus stands for on account or overpaid, a plus for paid in
// full, and a blank or any other character is turned down.
inline const Message unknownMark{Icon::Stop, "訊息視窗",
                                 lines({"       買 單 輸 入 錯 誤  !           ", blanks(37),
                                        "     簽 帳 或 溢 付 輸 入 - 減 號 , 付 完 輸 入 + 加 號       ",
                                        blanks(37), "       不  可 以 空 白 或 其 它 字 元       "})};
// Shown for a plus although the owed amount is not 0, for example with 500 still open. The last
// line points to the minus for an overpayment, which leaves the owed amount off 0 too.
inline const Message paidButOwing{
    Icon::Stop, "訊息視窗 ( 買單輸入錯誤 )",
    lines({"          [ 簽帳,付完,未結 ] 妳 輸 入 + 加 號 表 示 付 完         ", blanks(97),
           "         [ 尚欠款 ] 應 該 是  0 零, 可 能 是 金 額 錯 誤           ", blanks(97),
           "          如 果 是 溢 付 , 請 輸 入 - 減 號 表 示 溢 付              ", ""})};
// The opposite case: a minus although the owed amount is 0. After either message holdsMark blanks
// the mark and returns the focus to it.
inline const Message onAccountButPaid{
    Icon::Stop, paidButOwing.title,
    lines({"          [ 簽帳,付完,未結 ]妳 輸 入 - 減 號 表 示 簽 帳              ", blanks(102),
           "          [ 尚欠款 ]不 應 該 是 0 零, 可 能 是 金 額 錯 誤             ", ""})};

} // namespace accounting::texts
