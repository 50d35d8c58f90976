#pragma once

#include "store/field.h"

// The program's whole configuration. The table's current record is the one in effect.
namespace tables::setting {

inline constexpr store::Text password{"pano", 100}; // see password.h
inline constexpr store::Text title{"pana", 40};
inline constexpr store::Text phone{"patel", 12};
inline constexpr store::Text shopName{"patta", 22};
inline constexpr store::Text formName{"pattb", 12};
inline constexpr store::Text mobile{"xradio", 12};
inline constexpr store::Text address{"xaddr", 34};
inline constexpr store::Number taxRate{"n005", 12, 4}; // 5 % is 0.05
inline constexpr store::Text upperHint{"paye_1", 150};
inline constexpr store::Text lowerHint{"paye_2", 150};
inline constexpr store::Text printMode{"xprint", 1}; // "1" A4, "2" A4 saving toner, "3" continuous forms

inline constexpr store::Order byPassword{"pass", password.name};

inline constexpr char referenceUpperHint[] =
    " F2 汽修術語   F3 燃料.潤滑.油零件   F4 濾器.排氣   F5 冷卻.空調.空污   F6 點火.電腦   F7 電氣.聲光.鏡.雨刷";
inline constexpr char referenceLowerHint[] =
    " F8 剎車系統    F9 離合.變速    F10 鈑噴.裝潢.門窗.車体    F11 引擎体    F12 底盤總匯    ( F2上線,單位 )";

store::Layout layout();

} // namespace tables::setting
