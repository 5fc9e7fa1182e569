// The start of the update client: QElvoUp in the folder above the program folder, told
// "/Autoupdate", the window that gets its replies and the program it restarts after an
// update (this program itself).
#pragma once

#include "platform/WindowMessages.h"

#include <QString>
#include <QStringList>

namespace UpdateCheck {

constexpr const char *NoCheckArgument = "\\None";

QString updateClientPath();
// With always 0 nothing starts when the program's only argument is "\None" (the restart
// after an update). False when nothing was started.
bool StartUpdateCheck(int always, const QStringList &arguments, WindowHandle replyWindow,
                      const QString &programPath);

} // namespace UpdateCheck
