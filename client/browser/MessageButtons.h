#pragma once

#include <QStringList>

// The button columns of the message grids: "转到" and "删除" of today's messages, "删除"
// of the past ones.
namespace MessageButtons {
inline constexpr auto Transfer = "Transfer";
inline constexpr auto Delete = "Delete";
const QStringList &names();
const QStringList &pastNames();
QString caption(const QString &name);
} // namespace MessageButtons
