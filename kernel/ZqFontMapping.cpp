/*
 * Converts logical fonts to Qt fonts and back, choosing the family through SystemFontFamily on the
 * way in. The way back records the family the QFont names, so a text made with "Arial" returns as
 * "DejaVu Sans".
 */
#include "ZqFontMapping.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <cstdlib>

namespace {

constexpr int kBoldWeight = 700;

bool IsWindowsChineseFace(const QString &face)
{
    static const QStringList faces = {QStringLiteral("宋体"),    QStringLiteral("新宋体"),
                                      QStringLiteral("黑体"),    QStringLiteral("仿宋"),
                                      QStringLiteral("楷体"),    QStringLiteral("SimSun"),
                                      QStringLiteral("NSimSun"), QStringLiteral("SimHei")};
    return faces.contains(face, Qt::CaseInsensitive);
}

} // namespace

QString SuiteSansFamily()
{
    return QStringLiteral("DejaVu Sans");
}

QString SystemFontFamily(const QString &faceName)
{
    // Tested before any look at the installed families, so an installed Arial is not used either.
    if (faceName.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return SuiteSansFamily();
    if (!IsWindowsChineseFace(faceName) || QFontDatabase::hasFamily(faceName))
        return faceName;
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    // Without any simplified Chinese family the name stays as it is, and Qt picks its own
    // substitute.
    return chinese.isEmpty() ? faceName : chinese.first();
}

QFont FontFromLogFont(const ZqLogFont &logFont)
{
    QFont font(SystemFontFamily(logFont.faceName));
    if (logFont.height != 0)
        font.setPixelSize(std::abs(logFont.height));
    // Weight is reduced to two steps: 600 gives a regular font, and LogFontFromFont then stores
    // 400.
    font.setBold(logFont.weight >= kBoldWeight);
    font.setItalic(logFont.italic != 0);
    font.setUnderline(logFont.underline != 0);
    font.setStrikeOut(logFont.strikeOut != 0);
    return font;
}

ZqLogFont LogFontFromFont(const QFont &font)
{
    ZqLogFont logFont;
    // pixelSize() is -1 for a font sized in points, so the resolved font supplies the pixels.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    logFont.height = -pixels;
    logFont.weight = font.bold() ? kBoldWeight : 400;
    logFont.italic = font.italic() ? 1 : 0;
    logFont.underline = font.underline() ? 1 : 0;
    logFont.strikeOut = font.strikeOut() ? 1 : 0;
    logFont.faceName = font.family();
    return logFont;
}
