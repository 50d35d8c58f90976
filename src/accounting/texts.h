#pragma once

#include "forms/texts.h"

// The messages of the accounting page and of the payment entry.
namespace accounting::texts {

using forms::Answer;
using forms::blanks;
using forms::Icon;
using forms::lines;
using forms::Message;
using forms::Question;

inline const Message wrongPassword{Icon::Stop, "訊息視窗 ( 密碼錯誤 )", "*- - - - -密碼錯誤 !- - - - -*   "};

inline const Message entrySaved{Icon::None, "訊息視窗 ( 存檔成功 )",
                                "                    存 檔 成 功  !                    "};
inline const Question abandonEntry{"訊息視窗 ( 放棄編輯 )", "*- - - - -是否放棄編輯 ?- - - - -*"};

inline const Message noBillToPrint{Icon::Stop, "訊息視窗-( 沒有簽帳單資料 )",
                                   "*- - - - -此車沒有簽帳單資料- - - - -*"};

// What the payment entry says on opening. A company's account and a single car's are told differently.
struct AccountWording {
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
inline const Question allowanceTooHigh{paymentTooHigh.title,
                                       lines({"            溢 付  (折 讓)                          ",
                                              blanks(62), "     是  輸 入 錯 誤 嗎 ? ? 請 確 認      "})};
inline const Question clearPaidAccount{
    "訊息視窗 ( 應 收 款 已 還 清 了 ) ",
    lines({"       應 收 款 已 還 清          ",
           "      是 否 刪 除 此 客 戶 的 欠 帳 與 入 金 記 錄 資 料          "}),
    Answer::No};
inline const Message accountCleared{
    Icon::None, "訊息視窗 (刪 除 & PACK 完 成 )",
    lines({"           欠 帳 入 金  已 加 入 流 水 帳             ",
           "            欠 帳 記 錄 已 刪 除 & PACK              ",
           "            完  成                                                      "})};
inline const Message paymentSaved{Icon::None, "訊息視窗 (  簽 帳 入 金 完 成    )",
                                  "                      簽帳入金完成             "};

inline const Message notAnAmount{Icon::Stop, "訊息視窗 ( 金額錯誤 )",
                                 "金額只能輸入數字，例如 1500 或 1,500。"};
inline const Message amountTooLarge{Icon::Stop, notAnAmount.title, "金額太大，無法存檔，請重新輸入。"};

} // namespace accounting::texts
