#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

// The band-report model of the suite's report templates: pages (paper and margins in
// millimetres) hold bands, bands hold objects; places and sizes are pixels at 96 per inch.
namespace ReportModel {

constexpr double PixelsPerInch = 96.0;
constexpr double MillimetresPerInch = 25.4;
inline double pixelsOfMillimetres(double mm)
{
    return mm / MillimetresPerInch * PixelsPerInch;
}

enum class ObjectKind
{
    Memo,
    Picture,
    Line,
    SubReport,
    CheckBox,
    CrossTab,
};

enum FrameSide
{
    NoFrame = 0,
    FrameLeft = 1,
    FrameTop = 2,
    FrameRight = 4,
    FrameBottom = 8,
    FrameAll = 15,
};

struct Object
{
    ObjectKind kind = ObjectKind::Memo;
    QString name;
    double left = 0;
    double top = 0;
    double width = 100;
    double height = 20;
    // Memo.
    QString text;
    QFont font;
    int frame = NoFrame;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool stretch = false;
    // Picture: the blob field as [ds."field"], or the image set in memory.
    QString dataField;
    QImage image;
    // Sub-report: the name of the page it lays out in its place.
    QString pageName;
    // Check box: ticked when its text evaluates to a true value ("1", "true", "是", a number
    // other than 0).
    // Cross table: the rows of a data set summed by a row field and a column field, one cell of
    // the given size per value, the fields' values in the order they first appear.
    QString dataSet;
    QString rowField;
    QString columnField;
    QString valueField;
    double cellWidth = 80;
    double cellHeight = 20;
};

enum class BandKind
{
    ReportTitle,
    PageHeader,
    Header,
    MasterData,
    GroupHeader,
    PageFooter,
};

struct Band
{
    BandKind kind = BandKind::MasterData;
    QString name;
    // The data set whose rows a master data band prints; the header and group headers of
    // a master data band name the same data set.
    QString dataSet;
    double height = 20;
    bool visible = true;
    // Group header: the expression whose change starts a new group.
    QString condition;
    std::vector<std::unique_ptr<Object>> objects;

    Object &addObject(ObjectKind kind, const QString &name);
};

struct Page
{
    QString name;
    double paperWidth = 210;
    double paperHeight = 297;
    double leftMargin = 10;
    double topMargin = 10;
    double rightMargin = 10;
    double bottomMargin = 10;
    std::vector<std::unique_ptr<Band>> bands;

    Band &addBand(BandKind kind, const QString &name);
    // The printable area in pixels.
    double usableWidth() const;
    double usableHeight() const;
};

class Report
{
public:
    Report() = default;
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    std::vector<std::unique_ptr<Page>> pages;

    // A new page: A4 portrait, margins of 10 mm.
    Page &addPage(const QString &name);
    void clear() { pages.clear(); }

    // The object, band or page of that name, without regard to case; null when none.
    Object *Find(const QString &name) const;
    Band *findBand(const QString &name) const;
    Page *findPage(const QString &name) const;
    // The band that holds the object; null when none does.
    Band *bandOf(const Object *object) const;
};

// The names of the template file.
QString kindName(ObjectKind kind);
QString kindName(BandKind kind);
// The names a user reads.
QString kindCaption(ObjectKind kind);
QString kindCaption(BandKind kind);

} // namespace ReportModel
