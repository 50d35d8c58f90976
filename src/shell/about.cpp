/*
 * Shows three modal screens built on one dialog class: the about screen, and the file list and
 * usage notes that open from its buttons. showAbout() builds the first and passes its buttons to
 * present(), which lays out the content, adds the close button and blocks until the screen is
 * closed. The other two screens take the about screen as their parent, so closing them leads back
 * to it. Their texts come from the two constant arrays.
 */
#include "shell/about.h"

#include "forms/dialog.h"
#include "forms/labels.h"
#include "forms/layout.h"

using namespace forms;

namespace shell {
namespace {

constexpr QSize aboutSize(900, 620);

// The numbers are part of the texts, so an entry put in the middle means renumbering those after
// it. showFileList() splits the list in two halves and needs an even count.
constexpr std::array tableFiles{"1. aea.dbf 上線名稱資料庫",
                                "2. beb.dbf 單位名稱資料庫",
                                "3. tolva.dbf 汽車名錄資料庫",
                                "4. cardtb.dbf 車籍檔資料庫",
                                "5. carwk2.dbf 歸檔後的維修紀錄",
                                "6. carwkwk.dbf 簽帳資料庫",
                                "7. day_amt.dbf 流水帳資料庫",
                                "8. edit_a.dbf 備忘錄資料庫",
                                "9. hol.dbf 名片檔資料庫",
                                "10. item.dbf 流水帳的摘要資料庫",
                                "11. wkwk.dbf 現場檔資料庫",
                                "12. wk_wke.dbf 技工資料庫",
                                "13. wk_f2.dbf F2功能鍵名稱資料庫",
                                "14. wk_f3.dbf F3功能鍵名稱資料庫",
                                "15. wk_f4.dbf F4功能鍵名稱資料庫",
                                "16. wk_f5.dbf F5功能鍵名稱資料庫",
                                "17. wk_f6.dbf F6功能鍵名稱資料庫",
                                "18. wk_f7.dbf F7功能鍵名稱資料庫",
                                "19. wk_f8.dbf F8功能鍵名稱資料庫",
                                "20. wk_f9.dbf F9功能鍵名稱資料庫",
                                "21. wk_f10.dbf F10功能鍵名稱資料庫",
                                "22. wk_f11.dbf F11功能鍵名稱資料庫",
                                "23. wk_f12.dbf F12功能鍵名稱資料庫",
                                "24. pass.dbf 密碼資料庫"};

constexpr std::array usageNotes{
    "# 現場檔會顯示目前的列印模式：內定用雷射印表機印 A4，也可以用點陣印表機印三聯單。請到會計檔的第 14 項更改。",
    "# 「歸檔」表示已交車而且買單已確定，維修單會移到歷史記錄。有收到錢，流水帳就加一筆 B001 收入；買單是「-」而還有欠款或溢付時，另外產生一張欠帳單。",
    "# 客戶來還欠款時，請用會計檔的「欠帳入金」沖帳。也可以直接在流水帳登錄收入，但欠帳單不會因此減少。",
    "# 買單時輸入的營稅會算進這張維修單的欠款；欠帳入金時輸入的營稅，則另記成流水帳的一筆「外加營稅」收入。",
    "# 用「特殊更改」改了已歸檔維修單的金額，流水帳和欠帳單都不會跟著更新。",
    "# 請不要在客戶的「欠帳清單顯示」裡更改金額：流水帳和已歸檔的維修單都不會跟著更新。",
    "# 會計檔第 9 項「全部欠帳單」也一樣，請不要在那裡更改金額。",
    "# 「診修摘要」用來記下這輛車的特殊狀況。它跟著車籍一起存檔，每次進場都可以查看。",
    "# 同一家公司的車輛請給相同的「同公司編號」，欠帳單就會合併計算。編號可以是一個中文字，或最多三個英文字母或數字。",
    "# 寫記錄時，明細單下方兩行黃色的功能鍵提示，可以到會計檔的第 15 項更改。",
    "# 買單輸入「+」時，本次尚欠款必須剛好是 0。若因四捨五入多收或少收一元，請改用「-」買單，歸檔後再到會計檔的「欠帳清單顯示」或「全部欠帳單」刪除那張欠帳單；流水帳如需更正，請用「流水帳 查修」。",
    "# 流水帳的摘要可以到系統檔更改，代號則不能改。A 開頭是支出，B 開頭是收入；B001 到 B004 是系統自動登錄用的，請不要更改它們的摘要。"};

// The three screens differ only in what they say and in the buttons beside 關閉.
class AboutScreen : public Dialog
{
public:
    AboutScreen(QWidget *parent, const QString &name, const QString &title)
        : Dialog(parent, {.name = name, .title = title, .size = aboutSize, .backdrop = "bk_1.bmp"})
    {
    }

    // Returns only when the screen is closed, since exec() runs its own event loop. Call it once
    // for each screen: it sets the whole content.
    void present(QLayout *content, Items buttons = {})
    {
        // The stretch goes in front and pushes all buttons to the right; the close button is added
        // behind the caller's own and so comes last.
        buttons.insert(buttons.begin(), stretch());
        buttons.emplace_back(closeButton("cmdCan"));
        setContent(column({grow(content), row(buttons)}, 10));
        exec();
    }
};

void showFileList(QWidget *parent)
{
    // With 24 entries half is 12: the first row pairs entry 1 with entry 13, the last pairs 12
    // with 24. With 25 entries half would still be 12, and the last entry would not be shown.
    constexpr size_t half = tableFiles.size() / 2;
    std::vector<Items> rows;
    for (size_t i = 0; i < half; ++i)
        rows.push_back({gap(60), label(tableFiles.at(i)), label(tableFiles.at(half + i))});

    // The temporary screen lives to the end of this statement, and present() does not return
    // before the screen is closed, so it needs no name.
    AboutScreen(parent, "brow_a_b", "本系統使用的檔案名稱")
        .present(column({banner(" 本系統使用的檔案名稱"),
                         row({stretch(), " * . DBF 資料檔", gap(24), " * . IDX 索引檔", stretch()}),
                         grow(group(" 本系統使用的資料庫檔名(皆為個別獨立存在的資料表格)", fields(rows)))},
                        10));
}

void showUsageNotes(QWidget *parent)
{
    Items notes;
    // The notes are far longer than the screen is wide, so each label has to wrap.
    for (const char *text : usageNotes)
        notes.emplace_back(wrapped(label(text)));
    AboutScreen(parent, "brow_a_c", "本系統使用說明")
        .present(column({banner("使用說明"), grow(group(column(notes)))}, 10));
}

} // namespace

void showAbout(QWidget *parent)
{
    // Named, unlike the other two screens, because the button handlers below refer to it. They can
    // run only inside present(), while it still exists.
    AboutScreen about(parent, "brow_a", "關於本系統");
    about.present(
        column({stretch(), picture("ani_1.bmp"), banner("Tavrik 汽車維修管理系統"),
                row({stretch(), note("版本 " TAVRIK_VERSION), gap(12), note("For Win 7"), stretch()}),
                stretch(),
                group(column({"3 作業系統Windows 7 使用雷射印表機A4報表紙或列印3聯單的點陣机亦可",
                              alert("良心的建議,請務必正常的離開程式,否則可能造成資料流失,並請常備份資料,"),
                              row({"備份方法:將裝置本系統的資料夾", "Copy到隨身碟之類的儲存物件即可",
                                   ",本系統放在隨身碟內亦可執行  ", stretch()},
                                  0)},
                             14))},
               10),
        {new Button("cmdFiles", "系統檔名", [&about] { showFileList(&about); }),
         new Button("cmdNotes", "使用說明", [&about] { showUsageNotes(&about); })});
}

} // namespace shell
