#pragma once

// What the pay table commands ask of the desktop side: the Select Game dialog and the pay table
// manager's window. The tests script them.

#include <string>
#include <vector>

#include "document/pay_table_manager.h"

namespace quintor {

class PayTableEditorUi : public GameChooser {
  public:
    // The pay table manager, modal; true when it was closed with Done.
    virtual bool RunPayTableManager(const ManagerOpening& opening) = 0;
};

}  // namespace quintor
