// The colours a storyboard proposes: pixel counts of its picture, clustered into colours at
// least 40 apart in one channel, split into main and other colours by cluster size, and the
// nearest library colour of each.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <map>

// red + 256 * green + 65536 * blue.
using StoryColorValue = quint32;

struct StoryColorItem
{
    StoryColorValue color = 0;
    bool selected = false;
    QString colorNo{};
    QString colorName{};
};

struct StoryColorCluster
{
    StoryColorValue color = 0;
    int count = 0;
};

struct LibraryColor
{
    StoryColorValue color = 0;
    QString colorNo;
    QString colorName;
};

// Pixels per colour of the picture read as 24-bit RGB.
std::map<StoryColorValue, int> CountStoryPixels(const QImage &picture);
// The clusters of the colours with 3 pixels or more, those of more than one member or pixel,
// largest first (equal counts in ascending colour).
QList<StoryColorCluster> ClusterStoryColors(const std::map<StoryColorValue, int> &pixels);
// The first n / 2 clusters become the main list, the rest the other list.
void SplitStoryColors(const QList<StoryColorCluster> &clusters, QList<StoryColorItem> &main,
                      QList<StoryColorItem> &other);
// The library colour of the smallest channel distance sum, the first on a tie; none for an
// empty library.
const LibraryColor *NearestLibraryColor(StoryColorValue color, const QList<LibraryColor> &library);
