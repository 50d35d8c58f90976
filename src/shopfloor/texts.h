/*
 * Holds the wording of the shop floor's message boxes, each message with an icon, a title and a
 * body, and one question. They are inline constants, so the sources that include the header share
 * one object for each. The numbers given to blanks set how wide a box becomes and differ from text
 * to text.
 */
#pragma once

#include "forms/texts.h"

namespace shopfloor::texts {

using forms::blanks;
using forms::Icon;
using forms::lines;
using forms::Message;
using forms::Question;

// One box, whose width depends on the occasion.
inline Message emptyFloor(int width)
{
    // Built by a function because the same text serves three occasions that differ in nothing but
    // the width: 108 on arrival, 118 after a removal, 121 when a command needs an order.
    return {
        Icon::Stop, " ( 現 場 沒 有 車 號 )",
        lines({"      現 場 檔 已 沒 有 車 號  ,務 必 先 執 行 - - -進場登 記 - - -      ", blanks(width)})};
}
inline const Message emptyOnArrival = emptyFloor(108);
inline const Message emptyAfterRemoval = emptyFloor(118);
inline const Message noOrder = emptyFloor(121);

inline const Message atFirst{Icon::Exclamation, " (  第  一  筆 !  )",
                             lines({"        已 到 第 一 筆 !                 ", blanks(52)})};
inline const Message atLast{Icon::Exclamation, "  (最  後  一  筆 !  )",
                            lines({"        已 至 最 末 筆 !                  ", blanks(52)})};

inline const Message notRegistered{Icon::Stop, "訊息視窗 ( 無 此 車 號  )",
                                   lines({"      無 此 車 號 請 先 到 車 籍 檔 建 檔     ", blanks(70)})};
inline const Message alreadyInShop{Icon::Stop, "訊息視窗( 已 在 場 )",
                                   lines({"        此 車 已 在 場                  ", blanks(50)})};
inline const Message checkedIn{Icon::None, "訊息視窗 ( 登 記 完 成 )",
                               lines({"        進 場 登 記 完 成                  ", blanks(55)})};

inline const Message alreadySettled{Icon::Stop, "訊息視窗 ( 已 買 單 了 ! )",
                                    lines({"             已   買   單  了  !!             ", blanks(55),
                                           "      不  能  再  寫  入  記  錄 !!     "})};
// By its text, the function keys work only in the mode that startItemEntry sets.
inline const Message notEnteringItems{Icon::Stop, "訊息視窗 ( 非在 A寫記錄 )",
                                      "*- - -需在 [ A 寫記錄 ]狀態下才可使用功能健 !!- - -*"};
// Told when rules::opensSecondSheet refuses. The last line adds that an item name must not begin
// with a blank.
inline const Message firstSheetNotFull{Icon::Stop, "訊息視窗 (不 能 寫 入 記 錄 ! )",
                                       lines({"    第 一 頁 還 有 品 名 欄 位 沒 用 完 !!       ", blanks(74),
                                              "    不 能 使 用 第 二 頁 寫 入 記 錄 !!            ",
                                              blanks(74), "**品名欄位的最前頭也不能有空白字元** "})};
inline const Message saved{Icon::None, "訊息視窗 ( 存 檔 成 功  )",
                           lines({"                    存 檔 成 功  !                ", blanks(45)})};
// A Question has no icon and is put through ask; cancel reverts the order only after a yes.
inline const Question abandon{"訊息視窗 ( 放 棄 編 輯 )",
                              lines({"         是 否 放 棄 編 輯 ?         ", blanks(50)})};

// The marks it names are minus for on account or overpaid, plus for paid in full and blank for not
// yet settled.
inline const Message unknownMark{
    Icon::Stop, "訊息視窗",
    lines({"       買 單 輸 入 錯 誤  !           ", blanks(37),
           "     簽 帳 或 溢 付 輸 入 - 減 號 , 付 完 輸 入 + 加 號       ", blanks(37),
           "     未 結 帳 或 未 出 廠 空 白, 不 可 以 其 它 字 元          "})};
// Covers three cases: no date, a date before check-in and a date after today. With check-in on the
// 10th and today the 20th, the 9th and the 21st fall under it.
inline const Message implausiblePayDate{
    Icon::Stop, "訊息視窗 ( 不 合 邏 輯  )",
    lines({"  沒 有 輸 入 買 單 日 期 將 不 能 歸 檔 或         ", blanks(80),
           "  買 單 日 期<小 於>進 場 日 期 不 合 邏 輯 或  ", blanks(80),
           "  買 單 日 期<大 於>今 天 日 期 不 合 邏 輯       "})};
// A plus mark claims that nothing is owed, so 100 still owing contradicts it. An overpaid order
// takes the minus mark instead.
inline const Message paidButOwing{
    Icon::Stop, "訊息視窗 ( 買 單 輸 入 錯 誤  )",
    lines({"     [ 簽 帳 , 付 完 , 未 結 ] 妳 輸 入 + 加 號 表 示 付 完      ", blanks(97),
           "     [ 尚 欠 款 ] 應 該 是  0  零                                                 ", blanks(97),
           "     可 能 是 [ 已 收 或 預 收 ] 的 金 額 錯 誤                        ", blanks(97),
           "     如 果 客 戶 溢 付 ,請 輸 入 - 減 號 表 示 溢 付 款          "})};
// The opposite case: a minus mark with 0 owing, although an order on account or overpaid leaves an
// amount other than 0.
inline const Message onAccountButPaid{
    Icon::Stop, "訊息視窗 ( 買單輸入錯誤 )",
    lines({"      [ 簽 帳,付 完,未 結 ] 妳 輸 入 - 減 號 表 示 簽 帳          ", blanks(97),
           "      [ 尚 欠 款 ] 不 應 該 是 0 零                                             ", blanks(97),
           "     可 能 是 [ 已 收 預 收 ]的 金 額 錯 誤                             "})};

// archive tells this for any outcome but Done.
inline const Message notSettled{Icon::Stop, "訊息視窗 ( 不 能 歸 檔  )",
                                lines({"        買 單 的 -簽 帳 +付 完 沒 確 定 !           ", blanks(26),
                                       "        或 買 單 日 期 沒 有 輸 入 !!                  ", blanks(26),
                                       "        不 能 歸 檔                         "})};
inline const Message archived{Icon::None, "訊息視窗 ( 歸 檔 完 成 )",
                              lines({"                歸 檔 完 成                          ", blanks(60)})};

inline const Message writtenOn{Icon::Stop, "訊息視窗 ( 不 能 刪 除  )",
                               lines({"   已 買 單 或 已 有 輸 入 維 修 資 料 !    ", blanks(50),
                                      "        不 能 刪 除 這 筆 資 料 !!                   "})};
inline const Message deleted{Icon::Information, "訊息視窗 ( 刪 除 完 成 )",
                             lines({"         刪 除 完 成                  ", blanks(50)})};

} // namespace shopfloor::texts
