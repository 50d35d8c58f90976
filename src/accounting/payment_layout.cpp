/*
 * Lays out the payment dialog and ties its boxes to the handlers. The constructor calls
 * makeContent() last, when the account and m_entry are ready, because the labels and figures are
 * read from them right away. Figures that cannot change are written in as values, while the
 * remaining debt, the notices and the state of the save button are closures asked again later. The
 * boxes that the handlers need are stored in members along the way.
 */
#include "accounting/payment_dialog.h"

#include "forms/labels.h"
#include "forms/layout.h"
#include "tables/vehicle.h"

// The boxes and labels of the payment entry. What they do is in payment_dialog.cpp.
using namespace forms;
using rules::AmountKind;

namespace accounting {
namespace {

// Shared by the account's figures and the remaining debt, so that the sums look alike.
constexpr char sumMask[] = "999,999,999";
constexpr int boxWidth = 12;
// Applies to the invoice number and the method, the two boxes of free text.
constexpr int textLimit = 100;

} // namespace

// Until this has run, the box and button members are null and m_amounts is empty, so no handler
// may be called earlier.
QLayout *PaymentDialog::makeContent(const store::Record &vehicle)
{
    QLayout *customer =
        fields({{"  車牌號:", readOnlyBox("txt_a13", {}, m_account.plate, boxWidth),
                 "同公司編號:", readOnlyBox("txt_a14", {}, m_account.companyCode, 5),
                 "  車主名:", readOnlyBox("txt_a15", {}, vehicle[tables::vehicle::owner], 24)},
                {"車名:", span(readOnlyBox("txt_a16", {}, vehicle[tables::vehicle::make], 50), 5)}});
    // Starts out disabled, as the method box has not been left yet. sayWhySaveWaits() supplies the
    // explanation for that.
    m_save = new Button("cmd_ok", "\\<S 存檔", [this] { save(); },
                        {.enabled = [this] { return maySave(); },
                         .role = Button::Role::Confirm,
                         .whyDisabled = [this] { sayWhySaveWaits(); }});
    Button *cancel = closeButton("cmd_x", "\\<X 放棄");
    return column({banner(">   客 戶 欠 帳 入 金   <"), group(customer),
                   group(row({makeFigures(), stretch(), makeNotices()})), group(makeEntry()),
                   row({"登入日期:", readOnlyBox("txt_a22", Format::date(), m_today, boxWidth), stretch(),
                        m_save, cancel})});
}

QLayout *PaymentDialog::makeFigures()
{
    const rules::AccountFigures &figures = m_entry.figures();
    // The value is passed in, not a closure: these are the figures from the opening of the dialog,
    // and the amounts typed below do not alter them.
    const auto sum = [](const char *name, store::Decimal value) {
        return readOnlyBox(name, Format::amount(sumMask), value, boxWidth);
    };
    const auto count = [](const char *name, int value) {
        return row({gap(12), "共", readOnlyBox(name, Format::amount("999"), store::Decimal(value)), "筆"});
    };
    return fields({{"尚欠金額:", sum("txt5", figures.owed), "元", count("txt3", figures.billCount)},
                   {"欠帳入金:", sum("txt6", figures.payments), "元", count("txt2", figures.paymentCount)},
                   {"折 讓:", sum("txt_a20", figures.allowances), "元"},
                   {"應收款:", sum("txt4", figures.receivable()), "元"}});
}

QLayout *PaymentDialog::makeNotices()
{
    const auto notice = [](const char *name, const char *text, Predicate condition) {
        return shownWhen(named(name, alert(text)), std::move(condition));
    };
    // The closures below keep this reference after the function has returned, so figures() has to
    // hand out a reference into m_entry; a copy would die with this function.
    const rules::AccountFigures &figures = m_entry.figures();
    // Without the check on the bill count, an account with no bills would also pass as settled, as
    // nothing is receivable there either. With it, the notice for no bills and the pair for
    // settled ones exclude each other.
    const auto isSettled = [&figures] { return figures.billCount > 0 && figures.receivable().isZero(); };
    return column(
        {notice("lbl_02", "* 沒有欠帳單 *", [&figures] { return figures.billCount == 0; }),
         row({notice("lbl_03", " ---有欠帳單", isSettled), notice("lbl_01", " ---沒有應收款 ", isSettled)}),
         notice("lbl_04", "* 已無應收款了*", [this] { return m_wasPaidOff; }),
         notice("lbl_05", " 有 溢 付 款   ", [this] { return m_entry.wasOverpaid(); })},
        2);
}

QLayout *PaymentDialog::makeEntry()
{
    // Makes an amount box and enters it in m_amounts under its kind, where typed() and the
    // handlers look it up. The box has no number format: its text is read by rules::readAmount(),
    // which can then tell a blank from a bad number and give each fault its own message.
    const auto amount = [this](const char *name, AmountKind kind) {
        const Action left = [this, kind] { amountLeft(kind); };
        auto *box = new Box(name, {.writable = always,
                                   .ime = Ime::Off,
                                   .width = boxWidth,
                                   .refusal = amountRefusal(kind),
                                   .onLeave = left});
        box->setAlignment(Qt::AlignRight);
        return m_amounts[kind] = box;
    };
    const auto explained = [](const char *text) { return row({note("說明 :"), note(text), stretch()}); };

    m_date = new Box("txt_a17", {.format = Format::date(),
                                 .writable = always,
                                 .ime = Ime::Off,
                                 .width = boxWidth,
                                 .refusal = refusesBlankDate()});
    // Today is only a proposal. The clerk may type another date, but not leave the box blank.
    m_date->setValue(m_today);
    m_invoice = new Box("txt_a23", {.format = Format::text(textLimit), .writable = always, .ime = Ime::Off});
    m_method = new Box("txt_a12", {
                                      .format = Format::text(textLimit),
                                      .writable = always,
                                      .ime = Ime::On,
                                      .onLeave = [this] { methodLeft(); },
                                  });
    // A starting text for the clerk to edit. amountLeft() replaces it when the payment turns out
    // too high.
    m_method->setValue(QString("簽帳入現金,支票日期,刷卡 "));
    // Goes through a closure because the debt changes as amounts are entered. By the formula in
    // the row's note, a receivable of 1,000 with an allowance of 100 and a payment of 400 leaves
    // 500; the tax has no part in it.
    const auto remainingDebt = [this] { return m_entry.remainingDebt(); };
    Box *remaining = readOnlyBox("txt_a19", Format::amount(sumMask), remainingDebt, boxWidth);

    // The method comes last, because leaving it ends the entry.
    return fields({{"入現金or支票日期:", m_date},
                   {"金額(不含稅):", amount("txt_a11", AmountKind::Payment), "元",
                    grow(explained("將自動於 \"流水帳\" 加入一筆(欠帳入金)的收入"))},
                   {"入金折讓:", amount("txt_a18", AmountKind::Allowance), "元"},
                   {"營稅:", amount("txt_a21", AmountKind::Tax), "元",
                    explained("將自動於 \"流水帳\" 加入一筆(外加營稅)的收入")},
                   {"尚欠款:", remaining, "元", row({note("應收-(折讓+入金)=尚欠款"), stretch()})},
                   {"發票號碼:", span(m_invoice, 3)},
                   {"付款方式:", span(m_method, 3)}});
}

} // namespace accounting
