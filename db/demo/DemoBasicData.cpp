/*
 * Writes the basic data from the constant tables below, row by row through the shared
 * DemoRowWriter. fill() runs the four parts in turn and gives up at the first insert that fails.
 * Parent rows come before their children, because a child carries the key made for its parent:
 * addresses point to their customer, categories to the tree's root. Template lines are the
 * exception and refer to their category by name.
 */
#include "DemoBasicData.h"

#include "DemoRowWriter.h"

#include <QStringList>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace qelvo::db {

namespace {

// The address array has a fixed two places; a place with a null address is unused and yields no
// row.
struct BasicCustomer
{
    const char *number, *shortName, *name;
    struct
    {
        const char *address, *phone;
    } addresses[2];
};

// Listed by number; the first is the one a road picks.
const BasicCustomer BasicCustomers[] = {
    {"C-001",
     "东方制衣",
     "东方制衣有限公司",
     {{"上海市浦东新区张江路 88 号", "021-58880001"}, {"江苏省南通市工业园 6 号仓", "0513-83330002"}}},
    {"C-002", "北岸服饰", "北岸服饰贸易有限公司", {{"广州市海珠区新港西路 135 号", "020-84110003"}, {}}},
    {"C-003", "Nordic Wear", "Nordic Wear AB", {{"Sveavägen 12, Stockholm", "+46 8 123 4567"}, {}}}};

// The kind lands in cMixName and groups the sizes into runs. The description may be null, the
// other two texts may not.
struct BasicSize
{
    const char *size, *kind, *description;
};

// The order here sets iSerialNo, counted from 1: the letter sizes take 1 to 8, the numeric ones 9
// to 14 and the model ones 15 to 20. A size inserted in the middle shifts the numbers of those
// after it.
const BasicSize BasicSizes[] = {
    {"XS", "English", "特小"},     {"S", "English", "小"},        {"M", "English", "中"},
    {"L", "English", "大"},        {"XL", "English", "加大"},     {"2XL", "English", "特大"},
    {"3XL", "English", nullptr},   {"4XL", "English", nullptr},   {"34", "Number", nullptr},
    {"36", "Number", nullptr},     {"38", "Number", nullptr},     {"40", "Number", nullptr},
    {"42", "Number", nullptr},     {"44", "Number", nullptr},     {"150/76A", "Model", nullptr},
    {"155/80A", "Model", nullptr}, {"160/84A", "Model", nullptr}, {"165/88A", "Model", nullptr},
    {"170/92A", "Model", nullptr}, {"175/96A", "Model", nullptr}};

// Number and mark are converted as Latin-1, so they have to stay plain ASCII; only the name is
// read as UTF-8.
struct BasicUnit
{
    const char *number, *name, *mark;
};

const BasicUnit BasicUnits[] = {
    {"01", "件", "pcs"}, {"02", "米", "m"},   {"03", "码", "yd"},   {"04", "粒", "pc"},   {"05", "套", "set"},
    {"06", "CM", "cm"},  {"07", "条", "pcs"}, {"08", "卷", "roll"}, {"09", "公斤", "kg"}, {"10", "对", "pr"}};

// The size-category tree's root, as the size-template window finds it.
constexpr const char *SizeCategoryRoot = "尺寸分类";

// One measuring point of a template. The tolerance is kept as text and written as it stands, such
// as "0.6". The English position goes through Latin-1, the Chinese texts through UTF-8.
struct SizeTemplateLine
{
    const char *number, *positionCN, *positionEN, *tolerance, *description;
};

// A category with room for five lines; shorter ones fill up with null lines, which the insert loop
// skips by their null number. A sixth line needs a larger array.
struct SizeCategory
{
    const char *name;
    SizeTemplateLine lines[5];
};

const SizeCategory SizeCategories[] = {{"上衣",
                                        {{"A", "衣长", "Body length", "1", "后中领下量至下摆"},
                                         {"B", "胸围", "Chest", "2", "袖窿下 2.5 cm 处平量一周"},
                                         {"C", "肩宽", "Shoulder", "0.6", "左右肩点之间"},
                                         {"D", "袖长", "Sleeve length", "1", "肩点量至袖口"},
                                         {"E", "领围", "Neck", "0.5", "领口一周"}}},
                                       {"裤子",
                                        {{"A", "裤长", "Outseam", "1", "腰头上口量至脚口"},
                                         {"B", "腰围", "Waist", "1", "腰头平量一周"},
                                         {"C", "臀围", "Hip", "2", "前浪下 7.5 cm 处平量一周"},
                                         {"D", "脚口", "Leg opening", "0.5", "脚口平量一周"},
                                         {nullptr, nullptr, nullptr, nullptr, nullptr}}},
                                       {"裙装",
                                        {{"A", "裙长", "Length", "1", "后中量至下摆"},
                                         {"B", "胸围", "Chest", "2", "袖窿下平量一周"},
                                         {"C", "腰围", "Waist", "1", "腰节平量一周"},
                                         {nullptr, nullptr, nullptr, nullptr, nullptr},
                                         {nullptr, nullptr, nullptr, nullptr, nullptr}}}};

// A null pointer becomes a null value of string type, so "3XL" gets NULL in cDesc and not an empty
// text.
QVariant basicTextOrNull(const char *text)
{
    return text ? QVariant(QString::fromUtf8(text)) : QVariant(QMetaType(QMetaType::QString));
}

} // namespace

// The && chain skips the remaining parts after a failure. Nothing here takes back rows already
// written, so undoing a partial fill is up to the caller.
bool DemoBasicData::fill()
{
    return fillCustomers() && fillSizes() && fillUnits() && fillSizeTemplates();
}

bool DemoBasicData::fillCustomers()
{
    // Taken once, so all the customers carry the same tMakeDate.
    const QString now = m_writer.now();
    for (const BasicCustomer &customer : BasicCustomers) {
        // Made before the insert because the address rows need it as their LID.
        const QString key = DemoRowWriter::newKey();
        if (!m_writer.run(
                u"INSERT INTO Customers (MID, cCustNo, cShortName, cName, cMaker, tMakeDate, cBranchCode) "
                "VALUES (?, ?, ?, ?, 'admin', ?, ?)"_s,
                {key, QString::fromUtf8(customer.number), QString::fromUtf8(customer.shortName),
                 QString::fromUtf8(customer.name), now, QLatin1String(DemoRowWriter::Branch)}))
            return false;
        // "C-001" gets two address rows, "C-002" and "C-003" one each, since their second place is
        // empty.
        for (const auto &address : customer.addresses) {
            if (!address.address)
                continue;
            if (!m_writer.run(u"INSERT INTO ImportantFile (MID, LID, cAddress, cPhone) VALUES (?, ?, ?, ?)"_s,
                              {DemoRowWriter::newKey(), key, QString::fromUtf8(address.address),
                               QString::fromUtf8(address.phone)}))
                return false;
        }
    }
    return true;
}

bool DemoBasicData::fillSizes()
{
    int serial = 0;
    // The serial is raised before use, so "XS" is stored with 1.
    for (const BasicSize &size : BasicSizes)
        if (!m_writer.run(u"INSERT INTO JqBasicSize (MID, cBranchCode, iSerialNo, cSize, cMixName, cDesc) "
                          "VALUES (?, ?, ?, ?, ?, ?)"_s,
                          {DemoRowWriter::newKey(), QLatin1String(DemoRowWriter::Branch), ++serial,
                           QString::fromUtf8(size.size), QLatin1String(size.kind),
                           basicTextOrNull(size.description)}))
            return false;
    return true;
}

bool DemoBasicData::fillUnits()
{
    for (const BasicUnit &unit : BasicUnits)
        if (!m_writer.run(u"INSERT INTO JqBasicUnit (MID, cUnitNo, cUnitName, cUnitMark, cBranchCode) "
                          "VALUES (?, ?, ?, ?, ?)"_s,
                          {DemoRowWriter::newKey(), QLatin1String(unit.number), QString::fromUtf8(unit.name),
                           QLatin1String(unit.mark), QLatin1String(DemoRowWriter::Branch)}))
            return false;
    return true;
}

bool DemoBasicData::fillSizeTemplates()
{
    bool ok = false;
    // MIN gives a single row even when nothing matches, with NULL in it. A missing root thus shows
    // as a null value with ok true, while ok false means that the query itself failed. Should
    // several roots bear the name, the smallest key is taken.
    QVariant root = m_writer.first(
        u"SELECT MIN(MID) FROM JqNormalType WHERE cTypeName = ? AND COALESCE(PreMID, '') = ''"_s,
        {QString::fromUtf8(SizeCategoryRoot)}, &ok);
    if (!ok)
        return false;
    // An existing root is reused, so the new categories hang under the tree that is already there
    // and no second root appears.
    if (root.isNull()) {
        root = DemoRowWriter::newKey();
        if (!m_writer.run(
                u"INSERT INTO JqNormalType (MID, cBranchCode, cTypeName, iSerialNo) VALUES (?, ?, ?, 1)"_s,
                {root, QLatin1String(DemoRowWriter::Branch), QString::fromUtf8(SizeCategoryRoot)}))
            return false;
    }
    int categorySerial = 0;
    // The category name serves twice: as cTypeName of the tree node and as cType of its template
    // lines. Both come from the one variable, which keeps them equal; the lines hold no key of the
    // node.
    for (const SizeCategory &category : SizeCategories) {
        const QString name = QString::fromUtf8(category.name);
        if (!m_writer.run(u"INSERT INTO JqNormalType (MID, PreMID, cBranchCode, cTypeName, iSerialNo) "
                          "VALUES (?, ?, ?, ?, ?)"_s,
                          {DemoRowWriter::newKey(), root, QLatin1String(DemoRowWriter::Branch), name,
                           ++categorySerial}))
            return false;
        int serial = 0;
        for (const SizeTemplateLine &line : category.lines) {
            if (!line.number)
                continue;
            if (!m_writer.run(u"INSERT INTO JqSizeTemplete (MID, cBranchCode, cType, iSerialNo, cNumber, "
                              "cPositionCN, cPositionEN, cTolerance, cDesc, cKsize, cUnit) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'M', 'CM')"_s,
                              {DemoRowWriter::newKey(), QLatin1String(DemoRowWriter::Branch), name, ++serial,
                               QLatin1String(line.number), QString::fromUtf8(line.positionCN),
                               QLatin1String(line.positionEN), QLatin1String(line.tolerance),
                               QString::fromUtf8(line.description)}))
                return false;
        }
    }
    return true;
}

} // namespace qelvo::db
