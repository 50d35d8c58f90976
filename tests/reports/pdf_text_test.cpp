#include "reports/printing.h"
#include "support/gui_thread.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <set>

using testing::IsSupersetOf;

namespace {

// The characters that the file's text names, as its maps from glyphs to characters give them: Qt writes those
// uncompressed. Read from the file itself, since under Wine a test cannot read what pdftotext prints.
std::set<char16_t> charactersNamedIn(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString pdf = QString::fromLatin1(file.readAll());
    std::set<char16_t> named;
    for (const auto &map :
         QRegularExpression("beginbfrange(.*?)endbfrange", QRegularExpression::DotMatchesEverythingOption)
             .globalMatch(pdf)) {
        for (const auto &code : QRegularExpression("<([0-9A-F]{4})>").globalMatch(map.captured(1)))
            named.insert(char16_t(code.captured(1).toUShort(nullptr, 16)));
    }
    return named;
}

} // namespace

// Some faces draw an ideograph and the radical that it is with one glyph, as Noto Sans CJK does; a search for
// 金門 in the file must still find it.
TEST(PdfText, NamesTheIdeographsThatArePrinted)
{
    const QString printed = "車金欠門長食言馬";
    reports::Report report{.name = "bill",
                           .paper = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {})};
    report.pages.emplace_back().write({20, 20, 170, 10}, printed, {});
    const QTemporaryDir folder;
    const QString path = folder.filePath("bill.pdf");
    bool saved = false;
    support::onGuiThread([&] { saved = reports::savePdf(path, report); }); // where the program sets its texts
    ASSERT_TRUE(saved);

    EXPECT_THAT(charactersNamedIn(path),
                IsSupersetOf(std::set<char16_t>(printed.utf16(), printed.utf16() + printed.size())));
}
