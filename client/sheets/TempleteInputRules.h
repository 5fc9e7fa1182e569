#pragma once

#include "TempleteInputRule.h"

#include <optional>

namespace qelvo::ado {
class Connection;
}

// The stored template-sheet import rules (table QoTempleteInput): a rule is the rows of one
// name, read in iSerialNo order, each carrying the rule's block settings. Every value is
// bound. A save replaces the rows of its name in one transaction, so a failure keeps the
// rule as it was.
namespace TempleteInputRules {

// The distinct rule names; empty on a database error.
QStringList RuleNames(qelvo::ado::Connection &connection);
// The rule of that name (none when no row has it); block settings from its first row.
std::optional<TempleteInputRule> LoadRule(qelvo::ado::Connection &connection, const QString &name);
// The rule saved last with "保存规则" (iLastTime "Last").
std::optional<TempleteInputRule> LoadLastRule(qelvo::ado::Connection &connection);
// Stores the rule under its name. markLast clears the mark of every rule and marks this one.
bool SaveRule(qelvo::ado::Connection &connection, const TempleteInputRule &rule, bool markLast);
bool DeleteRule(qelvo::ado::Connection &connection, const QString &name);

} // namespace TempleteInputRules
