// The kinds of material categories and the texts stored for them in JqMaterialType.cType.
#pragma once

#include <QString>

// The stored text of a kind: "MainMat" (0), "Hardware" (1), "Other" (2); "" for any other.
QString GetMatTypeText(int kind);
// The kind of a stored text, compared without regard to case ("HardWare" is 1); -1 for none.
int GetMatTypeIndex(const QString &text);
