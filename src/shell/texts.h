/*
 * Holds the wording of the shell's message boxes, so that the pages and start-up code pass a ready
 * text instead of composing one. Fixed texts are inline constants, shared by all files that
 * include them. Texts that name a folder or a password are functions, built anew at each call.
 */
#pragma once

#include "forms/message.h"

namespace shell::texts {

using forms::Answer;
using forms::blanks;
using forms::Icon;
using forms::lines;
using forms::Message;
using forms::Question;

// The folder gets a line of its own, and the empty entry parts it from the question. The password
// is a parameter, so the caller must pass the one that the new tables will really have.
inline Question offerNewTables(const QString &folder, const QString &password)
{
    return {"訊息視窗 ( 建立資料庫 )",
            lines({"這個資料夾還沒有本系統的資料檔：",
                   folder,
                   {},
                   "是否在這裡建立一套新的資料檔 ?",
                   "第一次進入會計檔的密碼是 " + password + "，進入後請記得更改。"})};
}

inline const Message fileCutShort{Icon::Stop, "訊息視窗 ( 資料檔被截短 )",
                                  "*- - - -有一個資料檔被其他程式截短了,後段的資料讀不到!- - - -*"};

inline Message cannotStart(const QString &folder)
{
    return {Icon::Stop, "訊息視窗 ( 無法啟動 )",
            lines({"無法使用這個資料夾的資料，本系統不能啟動。", folder})};
}

inline const Question confirmExit{
    "訊息視窗 ( 離 開 程 式 ) ",
    lines({"        確 定 離 開 汽 車 維 修 管 理 系 統 ?                        ", blanks(94), blanks(94),
           "               ~ ~ ~      ㄢ  ㄓ  些       ~ ~ ~                                  ",
           blanks(94)})};
// Copies its title from confirmExit during initialisation, so it must stay below it.
inline const Question exitUnstored{confirmExit.title, "還有更改無法存檔，是否放棄這些更改並離開 ?",
                                   Answer::No};

// Carries Answer::No, as exitUnstored does, while confirmExit leaves the answer at its default.
inline const Question confirmRebuild{
    "訊息視窗 (重 整 資 料)", "      確 定 要 重 整 & PACK 全 系 統 資 料 庫 嗎 ? ?         ", Answer::No};
inline const Message rebuilt{Icon::None, "訊息視窗 ( 重整完成 )",
                             "            PACK & 重 整 完 成  ! !             "};

inline const Message settingsSaved{Icon::Exclamation, "訊息視窗 (存檔成功)", "        存檔成功 !         "};
inline const Message blankPassword{Icon::Exclamation, "訊息視窗 (不可空白)",
                                   "*- - - - -密碼不可空白! - - - - -*"};
// A plain character array, since it is constexpr, and it serves as the body of wrongTaxRate too.
// The rate is a fraction, so 5 for 5% lies outside the stated range.
inline constexpr char taxRateRule[] = "營業稅率請輸入 0 到 1 之間的小數，例如 5% 輸入 0.05。";
inline const Message wrongTaxRate{Icon::Stop, "訊息視窗", taxRateRule};
inline const Message wrongPrintMode{Icon::Stop, "訊息視窗",
                                    lines({"       列 印 模 式 輸 入 錯 誤  !           ", blanks(3),
                                           "  輸入 1 表示用內定的雷射机列印A4紙,        ", blanks(3),
                                           "           2 則是雷射机省碳墨模式列印A4紙,   ", blanks(3),
                                           "           3 表示用點陣机列印連續報表紙        "})};

} // namespace shell::texts
