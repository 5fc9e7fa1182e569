/*
 * Finds a picture's main colour and looks up the nearest entry of a colour table. GetMainColor
 * counts pixels by exact colour, gathers the colours into clusters through IsSimilarColor and
 * returns the opening colour of the cluster with the highest count as opaque ARGB.
 * QueryNearestColor reads red from bits 16 to 23, the order GetMainColor returns; FindNearestColor
 * is the same query with a message box on failure.
 */
#include "SchemeColours.h"

#include "CHslColor.h"

#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QImage>

#include <cmath>
#include <map>

namespace {

constexpr uint32_t OpaqueBlack = 0xFF000000u;

} // namespace

bool IsSimilarColor(CHslColor candidate, CHslColor representative)
{
    const float hue = candidate.GetHue() - representative.GetHue();
    const float saturation = candidate.GetSaturation() - representative.GetSaturation();
    const float lightness = candidate.GetLightness() - representative.GetLightness();
    // The hue difference is cut to a whole number first, so 2.9 passes as 2 and 3.0 fails.
    return std::abs(int(hue)) < 3 && std::fabs(saturation) < 0.2f && std::fabs(lightness) < 0.2f;
}

uint32_t GetMainColor(const QString &path, uint32_t background)
{
    if (path.isEmpty())
        return OpaqueBlack;
    QImage picture(path);
    if (picture.isNull())
        return OpaqueBlack;
    picture = picture.convertToFormat(QImage::Format_RGB888);
    // Pixel counts by packed colour, in ascending packed order.
    std::map<uint32_t, int> histogram;
    for (int y = 0; y < picture.height(); ++y) {
        // Fetched anew for each row, as QImage pads its rows to 4 bytes.
        const uchar *pixel = picture.constScanLine(y);
        for (int x = 0; x < picture.width(); ++x, pixel += 3) {
            // Red lands in the low byte and blue in the third, so background must come packed the
            // same way to be left out.
            const uint32_t packed = uint32_t(pixel[2]) << 16 | uint32_t(pixel[1]) << 8 | pixel[0];
            if (packed != background)
                ++histogram[packed];
        }
    }
    if (histogram.empty()) {
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("m_mapCr is empty"), MB_OK);
        return 0;
    }
    // The first colour opens a cluster with its pixels; a later one similar to a cluster adds
    // one to it, else opens a cluster of its own.
    std::map<uint32_t, int> clusters;
    // Colours are compared with the clusters' opening colours, which stay fixed, so the ascending
    // order decides which colours stand for a cluster.
    for (const auto &[packed, pixels] : histogram) {
        auto joined = clusters.begin();
        for (; joined != clusters.end(); ++joined)
            if (IsSimilarColor(CHslColor(packed), CHslColor(joined->first)))
                break;
        if (joined != clusters.end())
            ++joined->second;
        else
            clusters.emplace(packed, pixels);
    }
    auto winner = clusters.begin();
    // Only a higher count takes over, so of equal clusters the smallest packed colour wins.
    for (auto cluster = clusters.begin(); cluster != clusters.end(); ++cluster)
        if (cluster->second > winner->second)
            winner = cluster;
    const uint32_t packed = winner->first;
    // Swaps red and blue: packed 0x4080FF becomes 0xFFFF8040.
    return OpaqueBlack | (packed & 0xFFu) << 16 | (packed & 0xFF00u) | (packed >> 16 & 0xFFu);
}

bool FindNearestColor(CSQLDataSetBase &data, uint32_t colour, NearestColour &nearest)
{
    if (QueryNearestColor(data, colour, nearest))
        return true;
    AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("can't get the nearest color from JqBasicColor!"),
                      MB_OK);
    return false;
}

bool QueryNearestColor(CSQLDataSetBase &data, uint32_t colour, NearestColour &nearest)
{
    // Reset first, so a failed query leaves no older values.
    nearest = NearestColour();
    const int red = int(colour >> 16 & 0xFFu);
    const int green = int(colour >> 8 & 0xFFu);
    const int blue = int(colour & 0xFFu);
    // The stored packed colour's blue, green and red bytes against the same channels.
    const QString distance = QStringLiteral("(ABS(iColType / 65536 - ?) + ABS((iColType % 65536) / 256 - ?) "
                                            "+ ABS((iColType % 65536) % 256 - ?))");
    const QVariantList channels{blue, green, red};
    // The distance brings its own parentheses, which also serve as those of MIN; ties go to the
    // lowest iSerialNo, then MID.
    const QString sql =
        QStringLiteral(
            "SELECT iSerialNo, cColorNo, cColor, cColorEN, cColorSystem, iColType FROM JqBasicColor WHERE "
            "iColType IS NOT NULL AND %1 = (SELECT MIN%1 FROM JqBasicColor WHERE iColType IS NOT "
            "NULL) ORDER BY iSerialNo, MID")
            .arg(distance);
    // The distance stands twice in the statement with three placeholders each time, so the
    // channels are bound twice, blue first.
    if (!data.ExecSql(sql, SqlParameters(channels + channels)))
        return false;
    nearest.serialNo = data.GetFieldValue(QStringLiteral("iSerialNo"));
    nearest.colorNo = data.GetFieldValue(QStringLiteral("cColorNo"));
    nearest.color = data.GetFieldValue(QStringLiteral("cColor"));
    nearest.colorEn = data.GetFieldValue(QStringLiteral("cColorEN"));
    nearest.colorSystem = data.GetFieldValue(QStringLiteral("cColorSystem"));
    nearest.colType = data.GetFieldValue(QStringLiteral("iColType")).toInt();
    data.Close();
    return true;
}
