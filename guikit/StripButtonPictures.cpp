/*
 * Draws button pictures as SVG text and serves them by number. The first call of numbers() or
 * svg() builds the whole table: one document for each look of each face, and one strip with the
 * faces side by side. Later calls only read that table, which stays unchanged.
 */
#include "StripButtonPictures.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace {

constexpr int FaceSize = 50;
constexpr int StripNumber = 1001;
constexpr QSize StripSize(1150, 50);

// The values index Face::numbers, so their order must match it: Hover of the first face gives 560.
enum class Look
{
    Normal,
    Hover,
    Pressed
};

struct Face
{
    const char *label;
    // The face's glyph inside a 50 x 50 box, above the label.
    const char *glyph;
    int numbers[3]; // normal, hover, pressed
};

const Face Faces[] = {
    {"新建",
     R"svg(<path d="M25 8 v18 M16 17 h18" stroke="#2e7d32" stroke-width="4" stroke-linecap="round"/>)svg",
     {562, 560, 561}},
    {"修改",
     R"svg(<path d="M16 27 l3 -8 l12 -12 l5 5 l-12 12 z" fill="#f0b429" stroke="#8a5a00" stroke-width="1.5"/>)svg",
     {569, 570, 571}},
    {"删除",
     R"svg(<path d="M17 9 l16 16 M33 9 l-16 16" stroke="#c62828" stroke-width="4" stroke-linecap="round"/>)svg",
     {1598, 1596, 1597}},
    {"退出",
     R"svg(<path d="M14 8 h12 v20 h-12 z" fill="none" stroke="#1d4f91" stroke-width="2"/><path d="M24 18 h13 m-5 -5 l5 5 l-5 5" fill="none" stroke="#1d4f91" stroke-width="2.5"/>)svg",
     {1595, 1599, 1600}},
};

// One face at x, in the look.
QByteArray faceSvg(const Face &face, int x, Look look)
{
    const char *ground = look == Look::Normal ? "#eef3fa" : look == Look::Hover ? "#fff4cc" : "#f5d77a";
    const char *border = look == Look::Normal ? "#eef3fa" : "#c9a227";
    // A pressed face moves its glyph and label one unit right and down, while its ground stays
    // put.
    const int shift = look == Look::Pressed ? 1 : 0;
    // The glyph and label go in last and in one call, so a percent sign in them is not taken for a
    // place marker. Both %4 markers are filled by the single shift.
    return QStringLiteral(
               R"svg(<g transform="translate(%1,0)"><rect x="0.5" y="0.5" width="49" height="49" rx="3" )svg"
               R"svg(fill="%2" stroke="%3"/><g transform="translate(%4,%4)">%5)svg"
               R"svg(<text x="25" y="45" font-family="sans-serif" font-size="12" text-anchor="middle" )svg"
               R"svg(fill="#1a1a1a">%6</text></g></g>)svg")
        .arg(x)
        .arg(QLatin1String(ground), QLatin1String(border))
        .arg(shift)
        .arg(QString::fromUtf8(face.glyph), QString::fromUtf8(face.label))
        .toUtf8();
}

QByteArray document(QSize size, const QByteArray &content)
{
    // The content is appended, not passed through arg(), so its own percent signs stay as they
    // are.
    return QStringLiteral(
               R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%2" viewBox="0 0 %1 %2">)svg")
               .arg(size.width())
               .arg(size.height())
               .toUtf8() +
           content + "</svg>";
}

const QHash<int, QByteArray> &pictures()
{
    static const QHash<int, QByteArray> table = [] {
        QHash<int, QByteArray> made;
        // The ground has the colour of a normal face, so the faces show no edges on it.
        QByteArray strip = QStringLiteral(R"svg(<rect width="%1" height="%2" fill="#eef3fa"/>)svg")
                               .arg(StripSize.width())
                               .arg(StripSize.height())
                               .toUtf8();
        for (int index = 0; index < int(std::size(Faces)); ++index) {
            const Face &face = Faces[index];
            // The four faces start at 0, 50, 100 and 150; the strip beyond 200 keeps its plain
            // ground.
            strip += faceSvg(face, index * FaceSize, Look::Normal);
            // Each single picture is drawn at x 0, since it has a document of its own.
            for (const Look look : {Look::Normal, Look::Hover, Look::Pressed})
                made.insert(face.numbers[int(look)],
                            document(QSize(FaceSize, FaceSize), faceSvg(face, 0, look)));
        }
        made.insert(StripNumber, document(StripSize, strip));
        return made;
    }();
    return table;
}

} // namespace

namespace StripButtonPictures {

QList<int> numbers()
{
    // The keys come from a hash, so their order is not defined.
    return pictures().keys();
}

const char *svg(int number)
{
    const auto found = pictures().constFind(number);
    // The text belongs to the static table, so callers must not free it; an unknown number gives
    // null.
    return found == pictures().cend() ? nullptr : found->constData();
}

QSize size(int number)
{
    // An unknown number also gets the face size, so only svg() tells whether a picture exists.
    return number == StripNumber ? StripSize : QSize(FaceSize, FaceSize);
}

} // namespace StripButtonPictures
