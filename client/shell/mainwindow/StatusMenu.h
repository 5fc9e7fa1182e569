#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QAction;
class QFontMetrics;
class QMenu;
class QObject;

// One entry of the main window's list of the user's file types.
struct UserFileType
{
    QString extension;
    QString caption;
    int imageIndex = -1;
    bool isPattern = false;
};

// Property of the added menu items holding their image index.
constexpr const char *ImageIndexProperty = "imageIndex";

// Under parent, one item (owned by owner) per pattern type of the list, skipping entry 0 (the
// drawing program's own type): its caption, its extension as hint, image index i - 1 and
// the handler on a click. Nothing when the list has fewer than two entries.
void AddStatusMenuItems(QObject *owner, QMenu *parent, const std::function<void(QAction *)> &handler,
                        const QList<UserFileType> &types);

// The average size of a character of the font: the width of the 52 letters A-Z and a-z
// divided by 52, and their height.
QSize GetAverageCharSize(const QFontMetrics &metrics);
