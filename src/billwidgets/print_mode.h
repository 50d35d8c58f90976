#pragma once

class QLayout;

namespace store {
class Table;
}

namespace billwidgets {

// The print mode of the current settings record, and beside it the printer that it stands for.
QLayout *printMode(store::Table &settings);

} // namespace billwidgets
