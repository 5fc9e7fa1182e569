// The texts of the fabric editor by number: the language file first, then these fallbacks.
#pragma once

#include <QString>

QString FabricEditText(int id);
