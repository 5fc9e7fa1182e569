#include "PaneColumns.h"

#include "BrowseListPane.h"
#include "CardColumnMask.h"
#include "ClientDataSet.h"

#include <QTreeView>

void PaneColumns::show(BrowseListPane *pane, const QList<Caption> &captions, const QStringList &hidden)
{
    QStringList leading;
    for (const auto &[field, caption] : captions) {
        pane->tableModel()->setCaption(field, caption);
        leading << field;
    }
    pane->setLeadingColumns(leading);
    pane->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const auto hide = [pane, hidden] { pane->hideColumns(hidden); };
    QObject::connect(&pane->dataSet(), &ClientDataSet::reset, pane, hide);
    hide();
}

void PaneColumns::showOnly(BrowseListPane *pane, const QList<Caption> &captions)
{
    QStringList fields;
    for (const auto &[field, caption] : captions) {
        pane->tableModel()->setCaption(field, caption);
        fields << field;
    }
    pane->setLeadingColumns(fields);
    pane->setShownColumns(fields);
}

namespace {

QList<PaneColumns::Caption> captionsOf(const QList<CardColumnMask::Row> &rows)
{
    QList<PaneColumns::Caption> captions;
    for (const CardColumnMask::Row &row : rows)
        captions << PaneColumns::Caption{row.field, row.caption};
    return captions;
}

} // namespace

const QList<PaneColumns::Caption> &PaneColumns::fileList()
{
    using namespace Qt::Literals::StringLiterals;
    static const QList<Caption> captions = QList<Caption>{{u"cFileExt"_s, u"图标"_s}} +
                                           captionsOf(CardColumnMask::fileRows()) +
                                           QList<Caption>{{u"cSort"_s, u"进度版本"_s},
                                                          {u"cSynchState"_s, u"同步"_s},
                                                          {u"cConfirmState_"_s, u"样品确认"_s},
                                                          {u"OutputPrint"_s, u"打印"_s},
                                                          {u"GradingFile_"_s, u"放码"_s},
                                                          {u"cGradingMan"_s, u"放码人"_s},
                                                          {u"tGradingDate"_s, u"放码日期"_s},
                                                          {u"CuttingTable_"_s, u"床次管理"_s},
                                                          {u"PatternFileLst_"_s, u"版型排料辅助"_s}};
    return captions;
}

const QList<PaneColumns::Caption> &PaneColumns::sheetList()
{
    using namespace Qt::Literals::StringLiterals;
    static const QList<Caption> captions =
        captionsOf(CardColumnMask::sheetRows()) +
        QList<Caption>{{u"SpecState"_s, u"规格图状态"_s},      {u"WorkUpState"_s, u"样式图状态"_s},
                       {u"cSynchState"_s, u"同步"_s},          {u"TemplateException_"_s, u"车板异样"_s},
                       {u"AssociatedFiles_"_s, u"关联文件"_s}, {u"Accessory_"_s, u"关联附件"_s}};
    return captions;
}
