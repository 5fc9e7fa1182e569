#include "StoryColors.h"

#include <algorithm>
#include <cstdlib>

namespace {

int Red(StoryColorValue value)
{
    return int(value & 0xFF);
}

int Green(StoryColorValue value)
{
    return int((value >> 8) & 0xFF);
}

int Blue(StoryColorValue value)
{
    return int((value >> 16) & 0xFF);
}

bool Near(StoryColorValue a, StoryColorValue b)
{
    return std::abs(Red(a) - Red(b)) < 40 && std::abs(Green(a) - Green(b)) < 40 &&
           std::abs(Blue(a) - Blue(b)) < 40;
}

} // namespace

std::map<StoryColorValue, int> CountStoryPixels(const QImage &picture)
{
    std::map<StoryColorValue, int> pixels;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < rgb.height(); ++y) {
        const uchar *line = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const uchar *pixel = line + 3 * x;
            ++pixels[StoryColorValue(pixel[0]) | StoryColorValue(pixel[1]) << 8 |
                     StoryColorValue(pixel[2]) << 16];
        }
    }
    return pixels;
}

QList<StoryColorCluster> ClusterStoryColors(const std::map<StoryColorValue, int> &pixels)
{
    // Founded in ascending colour, so the list stays in ascending colour.
    QList<StoryColorCluster> clusters;
    for (const auto &[color, count] : pixels) {
        if (count < 3)
            continue;
        const auto near =
            std::find_if(clusters.begin(), clusters.end(), [color = color](const StoryColorCluster &cluster) {
                return Near(cluster.color, color);
            });
        if (near != clusters.end())
            ++near->count;
        else
            clusters.append({color, count});
    }
    clusters.removeIf([](const StoryColorCluster &cluster) { return cluster.count <= 1; });
    std::stable_sort(
        clusters.begin(), clusters.end(),
        [](const StoryColorCluster &a, const StoryColorCluster &b) { return a.count > b.count; });
    return clusters;
}

void SplitStoryColors(const QList<StoryColorCluster> &clusters, QList<StoryColorItem> &main,
                      QList<StoryColorItem> &other)
{
    main.clear();
    other.clear();
    const qsizetype mainCount = clusters.size() / 2;
    for (qsizetype i = 0; i < clusters.size(); ++i)
        (i < mainCount ? main : other).append(StoryColorItem{clusters[i].color});
}

const LibraryColor *NearestLibraryColor(StoryColorValue color, const QList<LibraryColor> &library)
{
    const LibraryColor *nearest = nullptr;
    int best = 0;
    for (const LibraryColor &entry : library) {
        const int distance = std::abs(Blue(entry.color) - Blue(color)) +
                             std::abs(Green(entry.color) - Green(color)) +
                             std::abs(Red(entry.color) - Red(color));
        if (!nearest || distance < best) {
            nearest = &entry;
            best = distance;
        }
    }
    return nearest;
}
