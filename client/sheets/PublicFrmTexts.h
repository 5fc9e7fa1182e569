#pragma once

#include <QStringList>

// The built-in texts of the general dialog's message catalogue, numbered from 0.
const QStringList &PublicFrmTexts();
