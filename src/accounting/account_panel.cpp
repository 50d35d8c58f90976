/*
 * Shows the register's current vehicle in boxes above a row of command buttons, and leads from
 * there to its history, charge list, payments and print. The account is worked out from the
 * current row at each click, so moving or searching in the register changes whom the commands
 * concern. The commands follow m_isOpen, while the diagnosis box follows m_isMemoOpen; both are
 * set by 開啟介面, but closeCommands() leaves the second one set.
 */
#include "accounting/account_panel.h"

#include "accounting/charge_lists.h"
#include "accounting/payment_dialog.h"
#include "accounting/texts.h"
#include "forms/labels.h"
#include "forms/tab_order.h"
#include "register/history_viewer.h"
#include "register/vehicle_boxes.h"
#include "register/vehicle_grid.h"
#include "register/vehicle_search.h"
#include "reports/reports.h"
#include "tables/charge.h"

using namespace forms;
using namespace registry;
using namespace tables;

namespace accounting {

AccountPanel::AccountPanel(TableSet &tables, const rules::Clock &clock, const Predicate &mayOpen)
    : m_tables(tables)
    , m_clock(clock)
{
    // Both parts are kept in variables because the tab order below needs the controls of each, in
    // the reverse of their order on screen.
    QWidget *boxes = panel(makeVehicle());
    QWidget *commands = panel(makeCommands(mayOpen));
    setLayout(row({group(">  單一客戶(含同公司)的欠帳單.入金登錄.清單顯示.清單列印 < ",
                         column({grow(boxes), commands}))}));
    // 開啟介面 has no access letter, so Tab reaches it before the boxes, which are only there to be read.
    visitInOrder(this, controlsOf(commands) + controlsOf(boxes));
}

QLayout *AccountPanel::makeVehicle()
{
    const Binder bind{m_tables.vehicles};
    // Leaving this box switches the input method off again, so that it doesn't stay on for the
    // next control.
    Box *owner =
        bind.readOnly("txtName", vehicle::owner,
                      {.ime = Ime::On, .onLeave = [this] { Form::of(this)->switchInputMethod(Ime::Off); }});
    // F2 brings up a notice and changes nothing; other function keys are ignored here.
    Box *make = bind.readOnly("txtMake", vehicle::make, {.onFunctionKey = [](Box &box, int key) {
                                  if (key == 2)
                                      tell(&box, forms::texts::notWriting);
                              }});
    return column(
        {fields({{"車號:", row({bind.readOnly("txtNum", vehicle::plate, {.width = 12}), gap(12),
                                "同公司編號 :", bind.readOnly("txtLees", vehicle::companyCode, {.width = 5}),
                                stretch()})},
                 {"車主:", owner},
                 {"車名:", make}}),
         row({"診修摘要:", note("(呼叫診修摘要請在此欄位上,按滑鼠兩下)"), stretch()}),
         grow(enabledWhen(bind.longText("txtMoo", vehicle::diagnosis), [this] { return m_isMemoOpen; }))},
        4);
}

QLayout *AccountPanel::makeCommands(const Predicate &mayOpen)
{
    const Predicate isOpen = [this] { return m_isOpen; };
    // Capturing by reference is fine because this helper is called only while the layout is being
    // built. What a button keeps is its action and a copy of isOpen.
    const auto command = [&](const char *name, const char *caption, Action action, const QString &tip = {}) {
        return new Button(name, caption, std::move(action), {isOpen, tip});
    };
    const auto showHistory = [this] {
        HistoryViewer::showFor(this, m_tables, account().plate, HistoryViewer::fromRegister);
    };
    const auto showCharges = [this] {
        // account() reads the current row, so without one the clerk gets a notice instead of a
        // list.
        if (!m_tables.vehicles.hasCurrent())
            return tell(this, forms::texts::noRecord);
        AccountList(this, m_tables, account()).exec();
    };
    const auto takePayment = [this] {
        // The vehicle and the date are taken at the click, not when the panel is built.
        PaymentDialog(this, m_tables, m_tables.vehicles.current(), m_clock.today()).exec();
    };

    // Works the other way round from the other commands: it is enabled while they are not, and
    // then only if mayOpen agrees. mayOpen is captured by value, as the button outlives the
    // constructor's argument.
    auto *open = new Button("cmd_3m", " 開啟介面", [this] { m_isOpen = m_isMemoOpen = true; },
                            {.enabled = [this, mayOpen] { return mayOpen() && !m_isOpen; }});
    return column(
        {row({open,
              moveButtons(this, m_tables.vehicles, vehicleMoves(forms::texts::atFirst, forms::texts::atLast),
                          isOpen),
              command(
                  "cmdFindb", " \\<J 查詢車籍", [this] { searchVehicle(this, m_tables); }, "查詢車籍資料"),
              command("cmdBrow", "\\<N 瀏覽車籍", [this] { browseVehicles(this, m_tables); })}),
         row({command("cmd_K", "\\<G 查維修記錄", showHistory),
              command("cmd_b", "\\<B 欠帳清單顯示", showCharges),
              command("cmd_m", "\\<L 欠帳入金", takePayment),
              command("cmd_bc", "\\<P 欠帳清單列印", [this] { print(); }),
              idleButton("Command2", "\\<B x x x x x x")})});
}

void AccountPanel::print()
{
    const rules::Account customer = account();
    // With no bill on the account the clerk gets a notice, and no empty preview opens.
    if (rules::accountFigures(m_tables, customer).billCount == 0)
        return tell(this, texts::noBillToPrint);

    // Must stay in scope until the preview returns, so that the report is made while the charges
    // are narrowed to this customer and sorted by date.
    const store::Selection rows(m_tables.charges, customer.rows());
    m_tables.charges.setOrder(charge::byDate);
    reports::preview(this, reports::chargeAccount(m_tables, customer.plate, customer.companyCode));
}

} // namespace accounting
