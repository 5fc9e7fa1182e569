/*
 * Builds the report tree of pages, bands and objects and answers lookups in it. The add methods
 * append a node owned by its parent's vector and return a reference for the caller to fill in;
 * since each node has its own heap allocation, that reference stays valid while the vector grows,
 * until the node is removed or the report cleared. The find methods walk the tree in stored order
 * on every call, so a rename or removal needs no index update. The kind functions turn enum values
 * into template names and user captions.
 */
#include "ReportModel.h"

namespace ReportModel {

Object &Band::addObject(ObjectKind kind, const QString &name)
{
    auto object = std::make_unique<Object>();
    object->kind = kind;
    object->name = name;
    // An Object made without this method keeps a default QFont, which follows the application's
    // font, so its text could measure and wrap differently from one machine to another.
    object->font = QFont(QStringLiteral("Arial"), 10);
    objects.push_back(std::move(object));
    // The local pointer is null after the move, so the reference has to come from the vector.
    return *objects.back();
}

Band &Page::addBand(BandKind kind, const QString &name)
{
    auto band = std::make_unique<Band>();
    band->kind = kind;
    band->name = name;
    bands.push_back(std::move(band));
    return *bands.back();
}

double Page::usableWidth() const
{
    // With the default A4 page this is 210 - 10 - 10 = 190 mm, or 190 / 25.4 * 96 = about 718
    // pixels.
    return pixelsOfMillimetres(paperWidth - leftMargin - rightMargin);
}

double Page::usableHeight() const
{
    return pixelsOfMillimetres(paperHeight - topMargin - bottomMargin);
}

Page &Report::addPage(const QString &name)
{
    auto page = std::make_unique<Page>();
    page->name = name;
    pages.push_back(std::move(page));
    return *pages.back();
}

Object *Report::Find(const QString &name) const
{
    for (const auto &page : pages) {
        for (const auto &band : page->bands) {
            for (const auto &object : band->objects) {
                // Nothing keeps names unique: of several matches the first in page, band and
                // object order wins, and "memo1" finds "Memo1".
                if (object->name.compare(name, Qt::CaseInsensitive) == 0)
                    return object.get();
            }
        }
    }
    return nullptr;
}

Band *Report::findBand(const QString &name) const
{
    for (const auto &page : pages) {
        for (const auto &band : page->bands) {
            if (band->name.compare(name, Qt::CaseInsensitive) == 0)
                return band.get();
        }
    }
    return nullptr;
}

Page *Report::findPage(const QString &name) const
{
    for (const auto &page : pages) {
        if (page->name.compare(name, Qt::CaseInsensitive) == 0)
            return page.get();
    }
    return nullptr;
}

Band *Report::bandOf(const Object *object) const
{
    for (const auto &page : pages) {
        for (const auto &band : page->bands) {
            for (const auto &own : band->objects) {
                // Compares addresses, not names, so the right band is found even when two objects
                // share a name.
                if (own.get() == object)
                    return band.get();
            }
        }
    }
    return nullptr;
}

QString kindName(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Memo:
        return QStringLiteral("memo");
    case ObjectKind::Picture:
        return QStringLiteral("picture");
    case ObjectKind::Line:
        return QStringLiteral("line");
    case ObjectKind::SubReport:
        return QStringLiteral("subreport");
    case ObjectKind::CheckBox:
        return QStringLiteral("checkbox");
    case ObjectKind::CrossTab:
        return QStringLiteral("crosstab");
    }
    // Reached only by a value outside the enum. The switch has no default label, so compilers can
    // warn when a new kind lacks a case.
    return {};
}

QString kindCaption(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Memo:
        return QStringLiteral("文本");
    case ObjectKind::Picture:
        return QStringLiteral("图片");
    case ObjectKind::Line:
        return QStringLiteral("线条");
    case ObjectKind::SubReport:
        return QStringLiteral("子报表");
    case ObjectKind::CheckBox:
        return QStringLiteral("复选框");
    case ObjectKind::CrossTab:
        return QStringLiteral("交叉表");
    }
    return {};
}

QString kindCaption(BandKind kind)
{
    switch (kind) {
    case BandKind::ReportTitle:
        return QStringLiteral("报表标题");
    case BandKind::PageHeader:
        return QStringLiteral("页眉");
    case BandKind::Header:
        return QStringLiteral("表头");
    case BandKind::MasterData:
        return QStringLiteral("主数据");
    case BandKind::GroupHeader:
        return QStringLiteral("分组头");
    case BandKind::PageFooter:
        return QStringLiteral("页脚");
    }
    return {};
}

QString kindName(BandKind kind)
{
    switch (kind) {
    case BandKind::ReportTitle:
        return QStringLiteral("report-title");
    case BandKind::PageHeader:
        return QStringLiteral("page-header");
    case BandKind::Header:
        return QStringLiteral("header");
    case BandKind::MasterData:
        return QStringLiteral("master-data");
    case BandKind::GroupHeader:
        return QStringLiteral("group-header");
    case BandKind::PageFooter:
        return QStringLiteral("page-footer");
    }
    return {};
}

} // namespace ReportModel
