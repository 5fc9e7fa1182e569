#include "DxfRecordTally.h"

#include <QList>
#include <QStringList>
#include <algorithm>

namespace {

constexpr qsizetype kMaxNameLength = 32;
constexpr qsizetype kMaxKinds = 64;

struct Kind
{
    const char *names;
    const char *words;
};

// In the order a notice names them; the names of one kind are separated by blanks.
constexpr Kind kKinds[] = {
    {"CIRCLE", "个圆"},
    {"ARC", "个圆弧"},
    {"ELLIPSE", "个椭圆"},
    {"SPLINE", "条样条曲线"},
    {"POLYLINE LWPOLYLINE", "条多段线"},
    {"LINE", "条直线"},
    {"MLINE", "条多线"},
    {"RAY", "条射线"},
    {"XLINE", "条构造线"},
    {"POINT", "个点"},
    {"TEXT MTEXT ATTDEF", "个文字"},
    {"ATTRIB", "个属性文字"},
    {"HATCH", "个填充"},
    {"SOLID", "个实心区域"},
    {"TRACE", "条宽线"},
    {"3DFACE", "个三维面"},
    {"DIMENSION", "个尺寸标注"},
    {"LEADER", "条引线"},
    {"MULTILEADER MLEADER", "条多重引线"},
    {"TOLERANCE", "个公差标注"},
    {"IMAGE", "个图像"},
    {"WIPEOUT", "个遮罩"},
    {"REGION", "个面域"},
    {"OLE2FRAME OLEFRAME", "个嵌入对象"},
};

bool IsEntityName(std::string_view name)
{
    return !name.empty() && qsizetype(name.size()) <= kMaxNameLength &&
           std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; });
}

// The kind of a name: its index in kKinds, or -1.
int KindOf(const QByteArray &name)
{
    for (int i = 0; i < int(std::size(kKinds)); ++i) {
        if (QByteArray(kKinds[i].names).split(' ').contains(name))
            return i;
    }
    return -1;
}

QString Counted(qint64 count, const QString &words)
{
    return QString::number(count) + QLatin1Char(' ') + words;
}

} // namespace

void DxfRecordTally::Add(std::string_view name, qint64 count)
{
    if (count <= 0)
        return;
    QByteArray key = IsEntityName(name) ? QByteArray(name.data(), qsizetype(name.size())) : QByteArray();
    if (!m_counts.contains(key) && m_counts.size() >= kMaxKinds)
        key.clear();
    m_counts[key] += count;
}

void DxfRecordTally::Add(const DxfRecordTally &other)
{
    for (auto it = other.m_counts.cbegin(); it != other.m_counts.cend(); ++it)
        m_counts[it.key()] += it.value();
}

qint64 DxfRecordTally::Count(std::string_view name) const
{
    return m_counts.value(QByteArray(name.data(), qsizetype(name.size())));
}

QString DxfRecordTally::Text() const
{
    QList<qint64> known(qsizetype(std::size(kKinds)), 0);
    QStringList unknown;
    qint64 others = 0;
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
        if (it.key().isEmpty()) {
            others += it.value();
        } else if (const int kind = KindOf(it.key()); kind >= 0) {
            known[kind] += it.value();
        } else {
            unknown.append(
                Counted(it.value(), QStringLiteral("个 %1 实体").arg(QString::fromLatin1(it.key()))));
        }
    }
    QStringList parts;
    for (int i = 0; i < known.size(); ++i) {
        if (known[i] > 0)
            parts.append(Counted(known[i], QString::fromUtf8(kKinds[i].words)));
    }
    parts += unknown;
    if (others > 0)
        parts.append(Counted(others, QStringLiteral("个其他实体")));
    return parts.join(QStringLiteral("、"));
}
