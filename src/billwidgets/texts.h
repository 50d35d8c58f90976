/*
 * Holds the two messages for a clerk who steps past either end of a plate's orders; VisitButtons
 * takes the first as a default.
 */
#pragma once

#include "forms/message.h"

namespace billwidgets::texts {

using forms::Icon;
using forms::Message;

inline const Message atOldestOrder{Icon::Exclamation, "訊息視窗 ( 第 一 筆 記 錄  )",
                                   "         這 是 第 一 筆  !               "};
inline const Message atNewestOrder{Icon::Exclamation, "訊息視窗 ( 最 末 筆 記 錄 )",
                                   "      這 是 最 末 筆  !             "};

} // namespace billwidgets::texts
