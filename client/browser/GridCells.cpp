#include "GridCells.h"

#include "TSysMgr.h"

#include <QList>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Entry
{
    GridCells::List list;
    QString name;
    GridCells::Cell cell;
    QString caption;
};

const QList<Entry> &entries()
{
    using GridCells::Cell;
    using GridCells::List;
    static const QList<Entry> table{
        {List::Files, u"cSynchState"_s, Cell::SyncState, u"同步"_s},
        {List::Files, u"bPrinted"_s, Cell::Printed, u"打印"_s},
        {List::Files, u"OutputPrint"_s, Cell::Printed, u"打印"_s},
        {List::Files, u"Column1"_s, Cell::Grading, QString()},
        {List::Files, u"Row1"_s, Cell::Grading, QString()},
        {List::Files, u"GradingFile_"_s, Cell::Grading, u"放码"_s},
        {List::Files, u"cTempleteNo"_s, Cell::SheetNumber, u"样板号"_s},
        {List::Files, u"cTempletNo"_s, Cell::SheetNumber, u"样板号"_s},
        {List::Files, u"CuttingTable_"_s, Cell::CuttingTable, u"床次管理"_s},
        {List::Files, u"PatternFileLst_"_s, Cell::PatternFiles, u"版型排料辅助"_s},
        {List::Files, u"cConfirmState"_s, Cell::ConfirmState, u"样品确认"_s},
        {List::Files, u"cConfirmState_"_s, Cell::ConfirmState, u"样品确认"_s},
        {List::Files, u"iMinPicture"_s, Cell::FilePicture, QString()},
        {List::Sheets, u"cSynchState"_s, Cell::SyncState, u"同步"_s},
        {List::Sheets, u"TemplateException_"_s, Cell::SheetException, u"车板异样"_s},
        {List::Sheets, u"AssociatedFiles_"_s, Cell::AssociatedFiles, u"关联文件"_s},
        {List::Sheets, u"Accessory_"_s, Cell::Accessory, u"关联附件"_s},
        {List::Sheets, u"SpecState"_s, Cell::SpecState, u"规格图状态"_s},
        {List::Sheets, u"WorkUpState"_s, Cell::WorkUpState, u"样式图状态"_s},
        {List::Sheets, u"Row1"_s, Cell::AccessoryPreview, QString()},
        {List::Sheets, u"iMinPicture"_s, Cell::StylePicture, QString()},
        {List::Sheets, u"iProductPic"_s, Cell::ProductPicture, QString()},
        {List::Sheets, u"SpecMinPic"_s, Cell::SpecPicture, QString()},
        {List::Sheets, u"WorkUpMinPic"_s, Cell::WorkUpPicture, QString()},
        {List::Sheets, u"AccessoryPic"_s, Cell::AccessoryPicture, QString()},
        {List::FourGrid, u"iMinPicture"_s, Cell::ProductPicture, u"成品图"_s},
        {List::FourGrid, u"Column1"_s, Cell::Jump, QString()},
        {List::FourGrid, u"Column2"_s, Cell::SheetEditor, QString()},
    };
    return table;
}

const Entry *entryOf(GridCells::List list, const QString &name)
{
    for (const Entry &entry : entries())
        if (entry.list == list && entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}

QString catalogue(int number)
{
    return SysMgr().Text(number);
}

bool isPicture(GridCells::Cell cell)
{
    using GridCells::Cell;
    switch (cell) {
    case Cell::FilePicture:
    case Cell::StylePicture:
    case Cell::ProductPicture:
    case Cell::SpecPicture:
    case Cell::WorkUpPicture:
    case Cell::AccessoryPicture:
        return true;
    default:
        return false;
    }
}

} // namespace

GridCells::Cell GridCells::cellOf(List list, const QString &name)
{
    const Entry *entry = entryOf(list, name);
    return entry ? entry->cell : Cell::None;
}

QString GridCells::caption(List list, const QString &name)
{
    const Entry *entry = entryOf(list, name);
    return entry ? entry->caption : QString();
}

QList<std::pair<QString, QString>> GridCells::captions(List list)
{
    QList<std::pair<QString, QString>> shown;
    for (const Entry &entry : entries())
        if (entry.list == list && !entry.caption.isEmpty())
            shown << std::pair{entry.name, entry.caption};
    return shown;
}

GridCells::Hint GridCells::tableHint(List list, const QString &name, const QString &caption, bool hasValue)
{
    switch (cellOf(list, name)) {
    case Cell::SpecState:
    case Cell::WorkUpState:
        return {catalogue(172), true};
    case Cell::SheetNumber:
        return {catalogue(173), true};
    case Cell::SyncState:
    case Cell::ConfirmState:
    case Cell::Printed:
        return {catalogue(168), true};
    case Cell::PatternFiles:
        return hasValue ? Hint{catalogue(173) + caption, true} : Hint{};
    case Cell::Grading:
        return hasValue ? Hint{catalogue(183), true} : Hint{};
    case Cell::CuttingTable:
        return hasValue ? Hint{catalogue(184), true} : Hint{};
    case Cell::SheetException:
    case Cell::AssociatedFiles:
        return {catalogue(173) + caption, true};
    case Cell::Jump:
        return {caption, true};
    case Cell::SheetEditor:
        return {QString(), true};
    default:
        return {};
    }
}

GridCells::Hint GridCells::cardHint(List list, const QString &name, const QString &rowCaption,
                                    const QString &displayText, bool hasValue, const QString &owner)
{
    const Cell cell = cellOf(list, name);
    if (cell == Cell::FilePicture)
        return {u"预览图 - "_s + owner, false};
    if (isPicture(cell))
        return {(rowCaption.isEmpty() ? caption(list, name) : rowCaption) + u" - "_s + owner, false};
    switch (cell) {
    case Cell::AccessoryPreview:
        return {u"添加附件预览图"_s, true};
    case Cell::Grading:
    case Cell::CuttingTable:
    case Cell::PatternFiles:
    case Cell::SheetException:
    case Cell::AssociatedFiles:
        return tableHint(list, name, rowCaption, hasValue);
    default:
        break;
    }
    if (displayText.isEmpty())
        return {};
    const QString text = rowCaption.isEmpty() ? displayText : rowCaption + u':' + displayText;
    switch (cell) {
    case Cell::SheetNumber:
        return {text + u' ' + catalogue(173), true};
    case Cell::SpecState:
    case Cell::WorkUpState:
        return {text + u' ' + catalogue(172), true};
    case Cell::ConfirmState:
    case Cell::SyncState:
    case Cell::Printed:
        return {text + u' ' + catalogue(168), true};
    default:
        return {text, false};
    }
}
