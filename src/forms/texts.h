/*
 * Holds the wording of message boxes, questions and input rules, so that each text has one
 * definition for the sources that include it. The constants are ready to show; the functions put a
 * command, a code, a character or a limit into a fixed sentence and return a new value on each
 * call. Some constants borrow the title or text of an earlier one, so their order matters.
 */
#pragma once

#include "forms/message.h"

// The messages of the kit, and those that several folders share.
namespace forms::texts {

inline const Message notStored{Icon::Exclamation, "訊息視窗 (存檔不成功)", "*- - - -存檔不成功!- - - *"};
// Reads notStored while it is being initialised, so it must stay below it.
inline const Message recordNotStored{Icon::Exclamation, notStored.title,
                                     lines({notStored.text, "*- - -請注意代號是否輸入(重複)？- - -*"})};
inline const Message entryNotStored{
    Icon::Exclamation, "訊息視窗 ( 存檔錯誤 )",
    lines({"*- - - - -存檔不成功!- - - - -*", "*- - - - -是否輸入錯誤？- - - - -*",
           "*- - - - -或資料庫錯誤- - - - -*"})};
inline const Message unreadableValue{
    Icon::Stop, "訊息視窗 ( 資料無法讀取 )",
    lines({"*- - - -有一筆資料無法讀取,這項工作沒有完成!- - - -*", "*- - -請先更正下面這筆資料- - -*"})};

// After a command that went through: the previous debts that would compute with these stay as they were.
inline const Message debtsLeft{
    Icon::Exclamation, unreadableValue.title,
    lines({"*- - -下面的資料無法讀取,用到它的前帳欠款沒有更新!- - -*", "*- - -請先更正下面的資料- - -*"})};

inline const Question abandon{"訊息視窗 ( 放棄編輯 )", "*- - - - -*是否放棄編輯 ? - - - - -*"};
inline const Question abandonUnstored{abandon.title, "這筆更改無法存檔，是否放棄這筆更改並離開 ?",
                                      Answer::No};

// Whatever books money needs a date, or no period would ever show it.
inline const Message noDate{Icon::Stop, "訊息視窗 ( 日期錯誤 )", "日期不可以空白，請輸入日期。"};

inline const Message noRecord{Icon::Stop, "訊息視窗 ( 沒有資料 )", "目前沒有任何資料,請先新增一筆。"};
inline const Message atFirst{Icon::Exclamation, "訊息視窗 ( 首  筆 )", "*- - - - -已至第一筆 ! - - - - -*"};
inline const Message atLast{Icon::Exclamation, "訊息視窗 ( 末  筆 )", "*- - - - -已至最末筆 ! - - - - -*"};

inline const Message notWriting{Icon::Stop, "訊息視窗 ( 非在 新增或修改 )",
                                "*- - -需在 [  新增或修改 ]狀態下才可使用功能健 !!- - -*"};

inline const Message storedAndSorted{Icon::None, "訊息視窗 ( 排序&存檔完成 )",
                                     "             存 檔 & 排 序 完 成            "};

inline Message packed(const QString &text)
{
    return {Icon::None, "訊息視窗 ( 重整完成 )", text};
}

inline Message notFound(const QString &text)
{
    return {Icon::Stop, "訊息視窗( 無記錄 )", text};
}

inline Question confirmMark(const QString &command)
{
    // With the command 刪除 the question ends in "是否確定 - - 刪除?".
    return {"訊息視窗 (刪 除 資 料)", "*- - - - -是否確定 - - " + command + "?"};
}

// The title covers both deleting and restoring, so `command` is what tells the clerk which of the
// two went through.
inline Message markChanged(const QString &command)
{
    return {Icon::Exclamation, "訊息視窗 ( 成功刪除或救回 )", "*- - - -" + command + "- -成功 ! - - -*"};
}

inline Message markNotChanged(const QString &command)
{
    return {Icon::Exclamation, "訊息視窗 ( 刪除或救回不成功 )", "*- - - -" + command + " - -不成功 ! - - -*"};
}

inline QString notInBig5(const QString &character)
{
    return "「" + character + "」不在 Big5 字集內，無法存檔，請改用別的字。";
}

inline QString taken(const QString &code)
{
    return "「" + code + "」已用在另一筆，不可重複，請改用別的。";
}

inline QString lengthRule(int positions)
{
    // A Chinese character counts as two, so a limit of 10 allows ten Latin letters or five Chinese
    // characters.
    return QString("最多 %1 個字元，一個中文字算兩個。").arg(positions);
}

inline QString digitsRule(int digits)
{
    return QString("只能輸入數字，最多 %1 位。").arg(digits);
}

inline QString numberRule(int wholePlaces, int decimals)
{
    // numberRule(5, 0) asks for a whole number of at most 5 digits; numberRule(5, 2) allows 5
    // whole digits and 2 decimals. The chained arg() calls fill %1 first, then %2.
    return decimals == 0
               ? QString("只能輸入整數，最多 %1 位，不可有小數。").arg(wholePlaces)
               : QString("只能輸入數字，最多 %1 位整數和 %2 位小數。").arg(wholePlaces).arg(decimals);
}

// The discount is typed as the two digits of what remains to be paid: 85 per cent of the price is
// 85, not 8.5 or 0.85.
inline constexpr char factorRule[] = "請輸入兩位數，例如八五折輸入 85。";
inline constexpr char readOnlyCell[] = "這一欄不能更改。";
inline constexpr char dateRule[] = "沒有這個日期，請輸入西元 年.月.日，例如 20261226。";

} // namespace forms::texts
