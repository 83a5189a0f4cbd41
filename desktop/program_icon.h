#pragma once

#include <QIcon>
#include <QPixmap>

namespace quintor {

// The program's icon, drawn by our own code: an ace-like card with a red "Q" on the green cloth.
QPixmap ProgramIconPixmap(int size);
QIcon ProgramIcon();

}  // namespace quintor
