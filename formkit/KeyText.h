#pragma once

#include <QString>

// A new key text: a GUID in registry form, "{" 8-4-4-4-12 upper-case hex digits "}".
QString NewGuidText();
