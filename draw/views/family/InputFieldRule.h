// What the input bar's fields take as they are typed: numbers only (a sign, digits, one
// decimal point, or whole inches, "'" and a fraction), and no sign for the fields that take a
// length or a count of the length kind. "0" and an empty field stay allowed: the tools read
// them as "nothing typed" (the mouse distance, the default).
#pragma once

#include <QString>

namespace InputFieldRule {

// Why the text typed into the field of that label is refused (shown beside the field); empty
// when it is taken.
QString Refusal(const QString &label, const QString &text);

} // namespace InputFieldRule
