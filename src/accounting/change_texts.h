/*
 * Holds fixed messages and one question as inline constants, so that all files including the
 * header share one object of each. Three of them deal with the settlement mark: one with a mark
 * that is neither plus nor minus, two with a mark that contradicts the amount still owed.
 */
#pragma once

#include "forms/message.h"

// The messages of the special change.
namespace accounting::texts {

inline const forms::Message plateNotArchived{forms::Icon::Stop, "訊息視窗 ( 無 此 車 號 )",
                                             "      無 此 車 號                   "};
inline const forms::Message atOldestOrder{forms::Icon::Exclamation, "訊息視窗 ( 第 一 筆 記 錄 )",
                                          "        這 是 第 一 筆  !    "};

inline const forms::Message changeSaved{forms::Icon::Exclamation, "訊息視窗 (存 檔 成 功)",
                                        "     存 檔 成 功  !                "};
inline const forms::Question abandonChange{"訊息視窗 ( 放 棄 編 輯 )",
                                           "       是 否 放 棄 編 輯  ?              "};

inline const forms::Message unknownMark{
    forms::Icon::Stop, "訊息視窗",
    forms::lines({"       買 單 輸 入 錯 誤  !           ", forms::blanks(37),
                  "     簽 帳 或 溢 付 輸 入 - 減 號 , 付 完 輸 入 + 加 號       ", forms::blanks(37),
                  "       不  可 以 空 白 或 其 它 字 元       "})};
// For a plus with, say, 500 still owed: plus means paid in full and needs 0. An overpayment takes
// a minus.
inline const forms::Message paidButOwing{
    forms::Icon::Stop, "訊息視窗 ( 買單輸入錯誤 )",
    forms::lines({"          [ 簽帳,付完,未結 ] 妳 輸 入 + 加 號 表 示 付 完         ", forms::blanks(97),
                  "         [ 尚欠款 ] 應 該 是  0 零, 可 能 是 金 額 錯 誤           ", forms::blanks(97),
                  "          如 果 是 溢 付 , 請 輸 入 - 減 號 表 示 溢 付              ", ""})};
// The reverse case, a minus with 0 owed. The title is borrowed from paidButOwing, which must
// therefore stay defined above.
inline const forms::Message onAccountButPaid{
    forms::Icon::Stop, paidButOwing.title,
    forms::lines({"          [ 簽帳,付完,未結 ]妳 輸 入 - 減 號 表 示 簽 帳              ",
                  forms::blanks(102),
                  "          [ 尚欠款 ]不 應 該 是 0 零, 可 能 是 金 額 錯 誤             ", ""})};

} // namespace accounting::texts
