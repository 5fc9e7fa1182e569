#pragma once

#include <QImage>
#include <QString>

// Changes the sample state of a stored file (TBX_File row fileKey) after the user confirmed
// it with a remark: mode 0 sample confirmed ("1"), 1 CAD file exception ("2"), 2 reset
// ("0"). With store set the caller stores state and remark itself; otherwise the row is
// updated here. Refusals and a cancelled question stop the user's operation silently.
void ConfirmSampleState(const QString &fileKey, const QImage &picture, int mode, QString &state,
                        QString &remark, bool store);
