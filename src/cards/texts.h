/*
 * Holds the messages of the card, directory and memo pages. Some borrow their title, or their
 * whole making, from the general texts of the forms, so that wording is changed there. The include
 * must stay above them, because their values are built from those texts at program start.
 */
#pragma once

#include "forms/texts.h"

namespace cards::texts {

using forms::Icon;
using forms::Message;
using forms::Question;

// Shared by the three saved messages, which differ in icon and wording. Being constexpr, it is
// ready before any message is built.
inline constexpr char savedTitle[] = "訊息視窗 (存檔成功)";
inline constexpr char searchTip[] = "查詢資料";

inline const Message cardSaved{Icon::None, savedTitle, "               存 檔 成 功  ! "};
inline const Question abandonCard{forms::texts::abandon.title, "         是 否 放 棄 編 輯  ?             "};
inline const Message atFirstCard{Icon::None, forms::texts::atFirst.title,
                                 "          已至第一筆 !           "};
inline const Message atLastCard{Icon::None, forms::texts::atLast.title,
                                "          已 至 最 末 筆 !           "};
inline const Message nameExists{Icon::Stop, "訊息視窗 ( 姓名重覆 )",
                                "          此 姓 名 已 存 在  !             "};
// The packed and notFound helpers take just the wording; the rest of the message is decided in the
// forms.
inline const Message cardsPacked = forms::texts::packed("      PACK,重整完成        ");
inline const Message cardNotFound = forms::texts::notFound("          未 找 到 指 定 的 記 錄 ! !");

inline const Message carSaved{Icon::Exclamation, savedTitle, "*- - - - -存檔成功 ! - - - - -*"};
inline const Message carsPacked = forms::texts::packed("           PACK,重整完成           ");
inline const Message carNotFound = forms::texts::notFound("*- - - - -未找到指定的記錄 !!- - - - -*");

inline const Message memoSaved{Icon::Exclamation, savedTitle, "          存 檔 成 功           "};
inline const Message memosPacked = forms::texts::packed("          PACK,重整完成              ");

} // namespace cards::texts
