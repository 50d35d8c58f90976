/*
 * Words the message boxes of the vehicle register and its one yes-or-no question. A message pairs
 * an icon with a window title and a text; packed and notFound pass just their text to builders in
 * forms::texts. The last four constants go together: three refuse a change of plate and one
 * confirms it.
 */
#pragma once

#include "forms/texts.h"

// The namespace is not named for its folder because C++ keeps that word for itself.
namespace registry::texts {

using forms::Icon;
using forms::lines;
using forms::Message;
using forms::Question;

inline const Message saved{Icon::Exclamation, "訊息視窗 (存 檔 成 功)", "        存 檔 成 功 !            "};
inline const Question abandon{"訊息視窗 ( 放 棄 編 輯 )", "        是 否 放 棄 編 輯 ?                 "};
inline const Message atFirstVehicle{Icon::Exclamation, "訊息視窗 ( 首  筆 )",
                                    "        已 至 第 一 筆 !              "};
inline const Message atLastVehicle{Icon::Exclamation, "訊息視窗 ( 末  筆 )",
                                   "           已 至 最 末 筆 !              "};
inline const Message plateExists{Icon::Stop, "訊息視窗 ( 車號重覆 )",
                                 "*- - - - -此車號已存在 !- - - - -*   "};
inline const Message packed = forms::texts::packed("                     PACK,重整完成                   ");
inline const Message notFound =
    forms::texts::notFound("         未 找 到 指 定 的 記 錄  ! !                 ");

// The old plate is still in use in the shop file, so the text sends the user there to archive the
// vehicle before its plate can change.
inline const Message plateInShop{Icon::Stop, "訊息視窗(舊 車 號 現 場 檔 使 用 中)",
                                 lines({"          此 舊 車 號 現 場 檔 使 用 中               ",
                                        "          請 先 到 現 場 檔 將 此 車 歸 檔          ",
                                        "          才 可 以 更 改 車 號                              "})};
// This refusal and the next differ in where the new plate was met: here it is a duplicate, there
// it is in use in the shop file.
inline const Message newPlateTaken{Icon::Stop, "訊息視窗(新 車 號 重 複)",
                                   "          新 車 號 重 複            "};
inline const Message newPlateInShop{Icon::Stop, "訊息視窗(新 車 號 現 場 檔 使 用 中)",
                                    "          此 新 車 號 現 場 檔 使 用 中            "};
inline const Message plateChanged{Icon::Exclamation, "訊息視窗(更 改 成 功)",
                                  "          更 改 成 功  !          "};

} // namespace registry::texts
