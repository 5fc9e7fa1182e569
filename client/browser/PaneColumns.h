#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class BrowseListPane;

// The table columns of a list that shows only some of its fields: these fields first, in
// this order and with these captions, the hidden ones hidden each time the list reopens.
namespace PaneColumns {
using Caption = std::pair<QString, QString>; // field, caption
void show(BrowseListPane *pane, const QList<Caption> &captions, const QStringList &hidden);
// The table shows these fields alone, in this order and with these captions.
void showOnly(BrowseListPane *pane, const QList<Caption> &captions);
// The layouts of the data browser's file list and sheet list.
const QList<Caption> &fileList();
const QList<Caption> &sheetList();
} // namespace PaneColumns
