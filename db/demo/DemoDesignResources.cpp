/*
 * Writes two independent groups of demo rows through the shared row writer: a tree of garment
 * elements in ProductElement, and a tree of part classes in JqNormalType whose parts go into
 * ResBank. Both fills walk a constant table from the top down, give each node a fresh key and
 * store that key as the parent of the next level. The first failed statement ends a fill with
 * false. The colour list is held by reference and must be filled before the element room is.
 */
#include "DemoDesignResources.h"

#include "DemoLibraryPicture.h"
#include "DemoMaterialLibrary.h"
#include "DemoRowWriter.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace qelvo::db {

namespace {

// One top-level element category. All four element names are used under both sub-categories, so a
// category yields 2 x 4 = 8 element rows.
struct Category
{
    const char *name;
    const char *subs[2];
    const char *elements[4];
};

constexpr Category ElementCategories[] = {
    {"领型", {"衬衫领", "翻领"}, {"尖领", "圆领", "立领", "青果领"}},
    {"口袋", {"贴袋", "挖袋"}, {"方贴袋", "尖底贴袋", "单嵌线袋", "袋盖袋"}},
    {"袖口", {"衬衫袖口", "罗纹袖口"}, {"直角袖头", "圆角袖头", "双层袖头", "罗纹口"}},
    {"装饰", {"蝴蝶结", "贴片"}, {"小蝴蝶结", "大蝴蝶结", "圆贴片", "花形贴片"}}};

// One main part class; subNumbers[i] belongs to subs[i], and the three parts are repeated under
// each sub-class.
struct ResourceClass
{
    const char *name, *number;
    const char *subs[2];
    const char *subNumbers[2];
    const char *parts[3];
};

constexpr ResourceClass ResourceClasses[] = {
    {"上衣", "SY", {"衬衫", "夹克"}, {"SYC", "SYJ"}, {"前片", "后片", "袖片"}},
    {"下装", "XZ", {"西裤", "半裙"}, {"XZK", "XZQ"}, {"前片", "后片", "腰头"}},
    {"部件", "BJ", {"领子", "口袋"}, {"BJL", "BJD"}, {"领面", "领座", "袋布"}}};

} // namespace

bool DemoDesignResources::fillElementRoom()
{
    // An empty colour list counts as nothing to do, not as an error; without this exit the modulo
    // below would divide by zero.
    if (m_colours.isEmpty())
        return true;
    int kind = 0;
    for (const Category &category : ElementCategories) {
        const QString root = DemoRowWriter::newKey();
        if (!m_writer.run(
                u"INSERT INTO ProductElement (MID, LID, cType, cRemark) VALUES (?, '', 'Tree', ?)"_s,
                {root, QString::fromUtf8(category.name)}))
            return false;
        for (int s = 0; s < 2; ++s) {
            const QString sub = DemoRowWriter::newKey();
            if (!m_writer.run(
                    u"INSERT INTO ProductElement (MID, LID, cType, cRemark) VALUES (?, ?, 'Tree', ?)"_s,
                    {sub, root, QString::fromUtf8(category.subs[s])}))
                return false;
            for (int e = 0; e < 4; ++e) {
                // Steps of 31, 13 and 7 spread the picks over the list: kind 1, s 1, e 2 gives 31
                // + 13 + 14 = 58. The largest sum is 93 + 13 + 21 = 127, so the modulo matters
                // only for fewer than 128 colours.
                const QColor colour = m_colours.at((kind * 31 + s * 13 + e * 7) % m_colours.size()).colour;
                if (!m_writer.run(u"INSERT INTO ProductElement (MID, LID, cType, cRemark, iImage) "
                                  "VALUES (?, ?, 'Basic', ?, ?)"_s,
                                  {DemoRowWriter::newKey(), sub,
                                   u"%1%2"_s.arg(QString::fromUtf8(category.elements[e])).arg(s + 1),
                                   DemoLibraryPicture::element(kind + e, colour)}))
                    return false;
            }
        }
        ++kind;
    }
    return true;
}

bool DemoDesignResources::fillResourceBank()
{
    bool ok = false;
    // MIN() without a match still returns one row holding NULL, so a missing root shows as a null
    // value, while ok tells a failed query apart.
    QVariant root = m_writer.first(
        u"SELECT MIN(MID) FROM JqNormalType WHERE cTypeName = 'RESType' AND COALESCE(PreMID, '') = ''"_s, {},
        &ok);
    if (!ok)
        return false;
    // A root already in the table is reused, so the classes join its tree; a new one is made only
    // when there is none.
    if (root.isNull()) {
        root = DemoRowWriter::newKey();
        if (!m_writer.run(u"INSERT INTO JqNormalType (MID, cBranchCode, PreMID, cTypeName) "
                          "VALUES (?, ?, '', 'RESType')"_s,
                          {root, QLatin1String(DemoRowWriter::Branch)}))
            return false;
    }
    for (const ResourceClass &resourceClass : ResourceClasses) {
        const QString main = DemoRowWriter::newKey();
        if (!m_writer.run(u"INSERT INTO JqNormalType (MID, cBranchCode, PreMID, cTypeName, cTypeNo) "
                          "VALUES (?, ?, ?, ?, ?)"_s,
                          {main, QLatin1String(DemoRowWriter::Branch), root,
                           QString::fromUtf8(resourceClass.name), QLatin1String(resourceClass.number)}))
            return false;
        for (int s = 0; s < 2; ++s) {
            const QString sub = DemoRowWriter::newKey();
            const QString code = QLatin1String(resourceClass.subNumbers[s]);
            if (!m_writer.run(u"INSERT INTO JqNormalType (MID, cBranchCode, PreMID, cTypeName, cTypeNo) "
                              "VALUES (?, ?, ?, ?, ?)"_s,
                              {sub, QLatin1String(DemoRowWriter::Branch), main,
                               QString::fromUtf8(resourceClass.subs[s]), code}))
                return false;
            for (int p = 0; p < 3; ++p) {
                // Sibling sub-classes share their part names, so name and code both carry the
                // sub-class: 衬衫 and 前片 give 衬衫前片 with code SYC001, while 夹克 gives 夹克前片 with
                // SYJ001.
                const QString name =
                    QString::fromUtf8(resourceClass.subs[s]) + QString::fromUtf8(resourceClass.parts[p]);
                if (!m_writer.run(u"INSERT INTO ResBank (MID, LID, cCode, cName, cBranchCode, iFile) "
                                  "VALUES (?, ?, ?, ?, ?, ?)"_s,
                                  {DemoRowWriter::newKey(), sub,
                                   code + u"%1"_s.arg(p + 1, 3, 10, QLatin1Char('0')), name,
                                   QLatin1String(DemoRowWriter::Branch),
                                   DemoMaterialLibrary::partContainer({name})}))
                    return false;
            }
        }
    }
    return true;
}

} // namespace qelvo::db
