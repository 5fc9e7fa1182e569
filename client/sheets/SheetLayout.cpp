#include "SheetLayout.h"

#include "platform/CodePage.h"
#include "platform/IniDocument.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {
const QString ItemSection = u"Item."_s;
} // namespace

const QList<SheetLayout::Item> &SheetLayout::designed()
{
    static const QList<Item> items = [] {
        const QList<std::pair<QString, QStringList>> groups{
            {u"基本信息"_s,
             {u"cTempleteNo=样板号"_s, u"cCompStyleNo=款号"_s, u"cStyleCName=款式名称"_s,
              u"cStyleType=类别"_s, u"cStyleSeries=系列"_s, u"cTempleteType=样板类型"_s}},
            {u"客户信息"_s,
             {u"cCustomerName=客户"_s, u"cCustStyleNo=客户款号"_s, u"cCustOrderNo=客户订单号"_s}},
            {u"制单信息"_s,
             {u"cTempleteMan=打版师"_s, u"cMaker=制单人"_s, u"tMakeDate=制单日期"_s, u"cAuditMan=审核人"_s,
              u"tAuditDate=审核日期"_s}},
            {u"其他"_s, {u"cStandardSize=基码"_s, u"cSize=尺码"_s, u"cWash=洗水"_s, u"cDescription=备注"_s}},
        };
        QList<Item> list;
        int order = 0;
        for (const auto &[group, fields] : groups)
            for (const QString &field : fields)
                list << Item{field.section(u'=', 0, 0), field.section(u'=', 1), group, order++, true};
        return list;
    }();
    return items;
}

QList<SheetLayout::Item> SheetLayout::shownOrder(const QList<Item> &items)
{
    QList<Item> sorted = items;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Item &a, const Item &b) { return a.order < b.order; });
    QHash<QString, int> groupPlace;
    for (const Item &item : sorted)
        if (!groupPlace.contains(item.group))
            groupPlace.insert(item.group, int(groupPlace.size()));
    std::stable_sort(sorted.begin(), sorted.end(), [&groupPlace](const Item &a, const Item &b) {
        return groupPlace.value(a.group) < groupPlace.value(b.group);
    });
    return sorted;
}

QString SheetLayout::layoutFolder(const QString &programFolder)
{
    return QDir(programFolder).filePath(u"Layout/Layout"_s);
}

QString SheetLayout::fileName(const QString &programFolder, const QString &formClass, bool temporary,
                              const QString &control)
{
    return QDir(layoutFolder(programFolder))
        .filePath(u"Helper"_s + formClass + control + (temporary ? u"Temp"_s : QString()) + u".ini"_s);
}

bool SheetLayout::write(const QString &path, const QList<Item> &items)
{
    IniDocument document(TextEncoding::Utf8, CodePage::system());
    for (const Item &item : items)
        if (!document.setValues(ItemSection + item.field, {{u"Group"_s, item.group},
                                                           {u"Order"_s, QString::number(item.order)},
                                                           {u"Visible"_s, item.visible ? u"1"_s : u"0"_s}}))
            return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(document.toBytes()) >= 0 && file.commit();
}

std::optional<QList<SheetLayout::Item>> SheetLayout::read(const QString &path, const QList<Item> &items)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const IniDocument document = IniDocument::fromBytes(file.readAll(), CodePage::system());
    QList<Item> result = items;
    for (Item &item : result) {
        const QString section = ItemSection + item.field;
        if (const std::optional<QString> group = document.value(section, u"Group"_s);
            group && !group->isEmpty())
            item.group = *group;
        bool ok = false;
        const int order = document.value(section, u"Order"_s).value_or(QString()).toInt(&ok);
        if (ok)
            item.order = order;
        const QString visible = document.value(section, u"Visible"_s).value_or(QString());
        if (visible == u"0"_s || visible == u"1"_s)
            item.visible = visible == u"1"_s;
    }
    return result;
}
