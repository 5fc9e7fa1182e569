#pragma once

#include <QListWidgetItem>
#include <Qt>

// The roles and link numbers of the data browser's navigation bar and category tree.
namespace DetailFrmNavigation {
inline constexpr int CategoryKeyRole = Qt::UserRole;
inline constexpr int LinkNameRole = Qt::UserRole;
inline constexpr int LinkTagRole = Qt::UserRole + 1;
inline constexpr int NoticeLink = 9;
inline constexpr int SelfPickLink = 8;
inline constexpr int TodayLink = 4;
inline constexpr int StyleRootText = 29;

// A link's caption without its row count (kept in the tool tip).
inline QString plainCaption(const QListWidgetItem *item)
{
    return item->toolTip();
}
} // namespace DetailFrmNavigation
