/*
 * Fills the demo material tables and remembers what it wrote, because later steps pick from that
 * list. fillMaterials() walks the Leaves table, makes three category levels and hands three
 * materials per leaf to addMaterial(), which writes the colour variants and appends them to
 * m_materials. fillPartGroups() and fillThemeMaterials() read that list, so they have to run
 * afterwards on the same object; with an empty list they bind no trims and add no theme members. A
 * failed write ends the step with false.
 */
#include "DemoMaterialLibrary.h"

#include "DemoLibraryPicture.h"
#include "DemoRowWriter.h"

#include "kernel/CArchive.h"
#include "kernel/CZqCircle.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqPartDatas.h"
#include "libs/partfile/CQoPartFile.h"
#include "platform/Kilobytes.h"

#include <QBuffer>
#include <QImage>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace qelvo::db {

namespace {

// One smallest category and what its materials share. weave is a Weave value kept as an int and
// cast back in addMaterial().
struct Leaf
{
    const char *big, *middle, *small, *kind;
    int weave;
    const char *unit;
    const char *names[3];
    double price;
};

using Weave = DemoLibraryPicture::Weave;

// The order counts: a leaf's position goes into its material numbers and colour choice, so moving
// a row renumbers materials.
constexpr Leaf Leaves[] = {
    {"面料", "梭织", "府绸", "MainMat", int(Weave::Plain), "米", {"全棉府绸", "弹力府绸", "竹节府绸"}, 18.5},
    {"面料", "梭织", "斜纹", "MainMat", int(Weave::Twill), "米", {"全棉斜纹", "牛仔斜纹", "羊毛斜纹"}, 32.0},
    {"面料", "梭织", "格纹", "MainMat", int(Weave::Check), "米", {"苏格兰格", "千鸟格", "细格衬衫布"}, 26.0},
    {"面料", "针织", "汗布", "MainMat", int(Weave::Knit), "米", {"精梳汗布", "莫代尔汗布", "珠地布"}, 22.0},
    {"面料", "针织", "条纹", "MainMat", int(Weave::Stripe), "米", {"海军条纹", "彩条汗布", "提花条纹"}, 24.0},
    {"辅料",
     "扣具",
     "树脂扣",
     "Hardware",
     int(Weave::Button),
     "粒",
     {"四眼树脂扣", "两眼树脂扣", "包边扣"},
     0.3},
    {"辅料",
     "拉链",
     "尼龙拉链",
     "Hardware",
     int(Weave::Zip),
     "条",
     {"3号尼龙拉链", "5号尼龙拉链", "隐形拉链"},
     1.2},
    {"辅料", "标签", "织唛", "Hardware", int(Weave::Label), "个", {"主唛", "尺码唛", "洗水唛"}, 0.15}};

constexpr const char *Suppliers[] = {"华纺面料有限公司", "东海辅料商行", "锦绣纺织厂"};
constexpr int VariantCount = 3;

QByteArray thumbnailOf(const QByteArray &png)
{
    QImage image;
    image.loadFromData(png, "PNG");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.scaledToWidth(64, Qt::SmoothTransformation).save(&buffer, "PNG");
    return bytes;
}

// place, the part's position in its group, sets shape and size: even places give a circle, odd
// ones a rectangle half as high as wide. Places 0, 1 and 2 give a circle of radius 10, a rectangle
// of 24 by 12 and a circle of radius 14.
CZqPartDatas *outlinePart(const QString &name, int place)
{
    auto *part = new CZqPartDatas;
    part->SetPartName(name);
    const double size = 20.0 + 4.0 * place;
    if (place % 2 == 0) {
        part->AddData(new CZqCircle(CZqPoint(0, 0, 0), size / 2));
    } else {
        CZqCurve outline(CZqCurve::StylePolyline, 0, 1.0, 0);
        for (const auto &[x, y] :
             {std::pair{0.0, 0.0}, {size, 0.0}, {size, size / 2}, {0.0, size / 2}, {0.0, 0.0}})
            outline.Add(CZqPoint(x, y, 0), 1);
        part->AddData(outline.Clone());
    }
    // As every library part is stored: a part without a base point cannot be placed.
    part->SetBasePoint(part->DaoGetMiddlePoint());
    return part;
}

} // namespace

QByteArray DemoMaterialLibrary::partContainer(const QStringList &partNames)
{
    CQoPartFile container;
    for (int k = 0; k < partNames.size(); ++k)
        container.AddPart(outlinePart(partNames.at(k), k));
    return containerBytes(container);
}

QByteArray DemoMaterialLibrary::containerBytes(CQoPartFile &container)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    container.Serialize(&ar);
    ar.Close();
    return bytes;
}

// Finds or creates a category and returns its key, or an empty string on failure. Name and parent
// together identify it, so "面料", named by five leaves, needs one row. A row that is found keeps
// its own kind and number.
QString DemoMaterialLibrary::addCategory(const QString &name, const QString &kind, const QString &parent,
                                         const QString &number)
{
    bool ok = false;
    // MIN gives a null value when nothing matches, so ok is what tells a failed query from an
    // unknown category. COALESCE treats a NULL parent and an empty one as the same.
    const QVariant known = m_writer.first(
        u"SELECT MIN(MID) FROM JqMaterialType WHERE cTypeName = ? AND COALESCE(cParentCode, '') = "
        "COALESCE(?, '')"_s,
        {name, parent}, &ok);
    if (!ok)
        return {};
    if (!known.isNull())
        return known.toString();
    const QString key = DemoRowWriter::newKey();
    const QVariant parentValue =
        parent.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(parent);
    return m_writer.run(
               u"INSERT INTO JqMaterialType (MID, cBranchCode, cSerialNo, cTypeNo, cTypeName, cType, "
               "cParentCode) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
               {key, QLatin1String(DemoRowWriter::Branch), number, number, name, kind, parentValue})
               ? key
               : QString();
}

// Writes a material in its colour variants: for each, the main row, then its picture and supplier
// row, which refer to it through LID. Needs at least one colour, since the list size is a divisor;
// fillMaterials() checks that.
bool DemoMaterialLibrary::addMaterial(const QStringList &path, const QString &kind, int weave,
                                      const QString &number, const QString &name, const QString &unit,
                                      double price, int colourPlace)
{
    const QString now = m_writer.now();
    const bool fabric = kind == u"MainMat"_s;
    for (int variant = 0; variant < VariantCount; ++variant) {
        // Steps of 37 spread the variants over the card: place 32 asks for 32, 69 and 106, each
        // reduced by the size of the list.
        const DemoLibraryColour &colour = m_colours.at((colourPlace + variant * 37) % m_colours.size());
        const QString key = DemoRowWriter::newKey();
        const QString code = number + u"%1"_s.arg(variant, 2, 10, QLatin1Char('0'));
        const QString supplier = QString::fromUtf8(Suppliers[(colourPlace + variant) % 3]);
        const double variantPrice = price * (1.0 + 0.05 * variant);
        // Values are bound in the order of the question marks. Colour system, money unit, maker
        // and active flag are literals in the text, so the supplier follows directly after the
        // English colour name.
        if (!m_writer.run(u"INSERT INTO JqMaterial (MID, cMaterialNo, cMaterialName, cBigType, cMiddleType, "
                          u"cSmallType, "
                          "cTypeName, cPrintType, cUnit, cWidth, cWidthUnit, cKWeight, cSpecs, cColorNo, "
                          "cColor, cColorEN, "
                          "cColorSystem, cSupplierName, dPrice, cMoneyUnit, cDescription, cBranchCode, "
                          "cMaker, tMakedate, "
                          "bIsActive) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, ?, ?, "
                          "'元', ?, ?, 'admin', "
                          "?, 1)"_s,
                          {key,
                           code,
                           name,
                           path.at(0),
                           path.at(1),
                           path.at(2),
                           path.at(2),
                           kind,
                           unit,
                           fabric ? u"150"_s : QString(),
                           fabric ? u"cm"_s : QString(),
                           fabric ? QString::number(120 + 15 * weave) : QString(),
                           fabric ? u"40S×40S"_s : u"%1mm"_s.arg(10 + 2 * variant),
                           colour.number,
                           colour.name,
                           colour.english,
                           supplier,
                           variantPrice,
                           u"%1 %2"_s.arg(name, colour.name),
                           QLatin1String(DemoRowWriter::Branch),
                           now}))
            return false;
        const QByteArray picture = DemoLibraryPicture::material(colour.colour, Weave(weave));
        if (!m_writer.run(
                u"INSERT INTO %1 (MID, LID, iPicture, iMinPicture, cPictureName, cFileType, iPicSize, "
                "cBranchCode, cMaker, tMakeDate) VALUES (?, ?, ?, ?, ?, '.png', ?, ?, 'admin', ?)"_s.arg(
                    DemoRowWriter::picturesTable()),
                {DemoRowWriter::newKey(), key, picture, thumbnailOf(picture), code + u".png"_s,
                 KilobytesRoundedUp(picture.size()), QLatin1String(DemoRowWriter::Branch), now}) ||
            !m_writer.run(
                u"INSERT INTO JqSupplierMaterial (MID, LID, cMaterialNo, cMaterialName, cSupplierName, "
                "SupplierNo, cBranchCode, dPrice, iSerialNo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)"_s,
                {DemoRowWriter::newKey(), key, code, name, supplier,
                 u"S%1"_s.arg((colourPlace + variant) % 3 + 1, 3, 10, QLatin1Char('0')),
                 QLatin1String(DemoRowWriter::Branch), variantPrice}))
            return false;
        // Remembered only after its three rows are written, so later steps never refer to a half
        // written material.
        m_materials.append({key, code, name, kind});
    }
    return true;
}

bool DemoMaterialLibrary::fillMaterials()
{
    // Without colours nothing is written and the step still succeeds.
    if (m_colours.isEmpty())
        return true;
    int leafNumber = 0;
    for (const Leaf &leaf : Leaves) {
        const QString kind = QLatin1String(leaf.kind);
        const QStringList path{QString::fromUtf8(leaf.big), QString::fromUtf8(leaf.middle),
                               QString::fromUtf8(leaf.small)};
        // An empty key passes down the chain: if a level fails, the lower ones are not tried and
        // the check on small catches it.
        const QString big = addCategory(path.at(0), kind, {}, kind == u"MainMat"_s ? u"01"_s : u"02"_s);
        const QString middle =
            big.isEmpty() ? QString() : addCategory(path.at(1), kind, big, u"%1"_s.arg(leafNumber));
        const QString small =
            middle.isEmpty() ? QString() : addCategory(path.at(2), kind, middle, u"%1"_s.arg(leafNumber));
        if (small.isEmpty())
            return false;
        for (int k = 0; k < 3; ++k) {
            // The second leaf's second name gives MF-202, a price of 32.0 * 1.2 = 38.4 and colour
            // place 25 + 7 = 32; the variants become MF-20200 to MF-20202. The counter runs on
            // from fabrics to trims, so the first trim is MT-601.
            const QString number = u"%1-%2%3"_s.arg(kind == u"MainMat"_s ? u"MF"_s : u"MT"_s)
                                       .arg(leafNumber + 1)
                                       .arg(k + 1, 2, 10, QLatin1Char('0'));
            if (!addMaterial(path, kind, leaf.weave, number, QString::fromUtf8(leaf.names[k]),
                             QString::fromUtf8(leaf.unit), leaf.price * (1.0 + 0.2 * k),
                             leafNumber * 25 + k * 7))
                return false;
        }
        ++leafNumber;
    }
    return true;
}

// Stores a group with its drawn parts, then binds the trims whose name contains trimKind; an empty
// trimKind binds none.
bool DemoMaterialLibrary::addGroup(const QString &type, const QString &name, const QStringList &parts,
                                   const QString &trimKind)
{
    const QString key = DemoRowWriter::newKey();
    if (!m_writer.run(u"INSERT INTO TBX_Fittings (MID, cName, cType, cKind, cMaker, iFile) "
                      "VALUES (?, ?, ?, 'Draw', 'admin', ?)"_s,
                      {key, name, type, partContainer(parts)}))
        return false;
    int serial = 0;
    for (const Material &material : m_materials) {
        if (trimKind.isEmpty() || material.kind != u"Hardware"_s || !material.name.contains(trimKind))
            continue;
        // Trims are dealt out to the parts in turn. With three button parts, serials 0, 1 and 2 go
        // to "门襟扣", "袖口扣" and "领尖扣", and serial 3 starts again at the first. parts must therefore
        // not be empty once a trim matches.
        if (!m_writer.run(
                u"INSERT INTO JqComplexMat (MID, LID, cMaterialMID, cMaterialNo, cMaterialName, cName, "
                "iSerialNo) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                {DemoRowWriter::newKey(), key, material.key, material.number, material.name,
                 parts.at(serial % parts.size()), serial + 1}))
            return false;
        ++serial;
    }
    return true;
}

// Stops at the first group that fails. The last argument has to occur in the trim names of Leaves,
// as "唛" does in "主唛"; the decorations bind no trims and pass an empty text.
bool DemoMaterialLibrary::fillPartGroups()
{
    return addGroup(u"Fitting"_s, u"衬衫纽扣"_s, {u"门襟扣"_s, u"袖口扣"_s, u"领尖扣"_s}, u"扣"_s) &&
           addGroup(u"Fitting"_s, u"拉链组"_s, {u"前中拉链"_s, u"口袋拉链"_s}, u"拉链"_s) &&
           addGroup(u"Accessory"_s, u"标签"_s, {u"领标"_s, u"侧缝标"_s}, u"唛"_s) &&
           addGroup(u"Accessory"_s, u"装饰件"_s, {u"蝴蝶结"_s, u"圆形贴片"_s, u"方形贴片"_s}, {});
}

bool DemoMaterialLibrary::fillThemeMaterials(const QStringList &themeKeys)
{
    for (int t = 0; t < themeKeys.size(); ++t)
        for (int k = 0; k < 4 && !m_materials.isEmpty(); ++k) {
            // With 72 materials from one full run, the first theme gets places 0, 17, 34 and 51,
            // the second 11, 28, 45 and 62. The modulo keeps a shorter list in range.
            const Material &material = m_materials.at((t * 11 + k * 17) % m_materials.size());
            if (!m_writer.run(u"INSERT INTO FashionThemePlate (MID, LID, TID, cType, cName, cMaker) "
                              "VALUES (?, ?, ?, 'Material', ?, 'admin')"_s,
                              {DemoRowWriter::newKey(), themeKeys.at(t), material.key, material.name}))
                return false;
        }
    return true;
}

} // namespace qelvo::db
