/*
 * Fixed wordings for a finished purge and for a period or a plate that turns up no rows, kept as
 * inline constants so that including sources share one object of each.
 */
#pragma once

#include "forms/message.h"

// The messages of the purges and of the prints that take a period.
namespace accounting::texts {

inline const forms::Message purged{forms::Icon::Information, "訊息視窗 ( 刪除,移除Pack完成 )",
                                   " *- - - - - 刪除,移除(Pack)完成  - - - - *  "};

inline const forms::Message noEntriesInPeriod{forms::Icon::Stop, "訊息視窗-( 沒有收支資料 )",
                                              "*- - - - -此日期區間沒有收支資料- - - - -*"};
inline const forms::Message noChargesInPeriod{forms::Icon::Stop, "訊息視窗-( 沒有簽帳單資料 )",
                                              "*- - - - -此日期區間沒有簽帳單資料- - - - -*"};

// Two outcomes told apart: this one is for a plate without repair records, the next for a plate
// that has none inside the period.
inline const forms::Message noHistory{forms::Icon::None, "訊息視窗 ( 無 此 車 號 的 維 修 記 錄 )",
                                      "             無 此 車 號 的 維 修 記 錄              "};
inline const forms::Message noHistoryInPeriod{forms::Icon::None, "訊息視窗 ( 找 不 到 記 錄  )",
                                              "此 車 號 沒 有 此 區 間 的 維 修 記 錄          "};

} // namespace accounting::texts
