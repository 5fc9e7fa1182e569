/*
 * Converts a report to the XML template and back. write() walks pages, bands and objects in their
 * order, and Reader descends the same tree with a method for each level, which takes and checks
 * its attributes before it moves on to its children. The methods share one stream reader, so on
 * success each must leave it at the end tag of its own element. A failure travels up as false with
 * the first reason kept in m_error, and run() then clears the half-filled report. Attribute names
 * and the words for kinds and alignments must match on both sides.
 */
#include "ReportFormat.h"

#include "ReportModel.h"

#include <QBuffer>
#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <optional>

using namespace ReportModel;

namespace {

const QString Root = QStringLiteral("qelvo-report");
constexpr int LargestNumber = 1000000;

QString number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Gives a horizontal and a vertical word, such as "center middle". A direction without a flag
// falls back to left or top, so both words are present. alignmentOf() must know each word used
// here.
QString alignmentText(Qt::Alignment alignment)
{
    QString horizontal = QStringLiteral("left");
    if (alignment & Qt::AlignHCenter)
        horizontal = QStringLiteral("center");
    else if (alignment & Qt::AlignRight)
        horizontal = QStringLiteral("right");
    else if (alignment & Qt::AlignJustify)
        horizontal = QStringLiteral("justify");
    QString vertical = QStringLiteral("top");
    if (alignment & Qt::AlignVCenter)
        vertical = QStringLiteral("middle");
    else if (alignment & Qt::AlignBottom)
        vertical = QStringLiteral("bottom");
    return horizontal + u' ' + vertical;
}

std::optional<Qt::Alignment> alignmentOf(const QString &text)
{
    // Starts without flags and adds one for each word, so the order of the words does not matter:
    // "middle center" equals "center middle". An empty text would give no flags, which is why
    // readObject() calls this only for a text that is not empty.
    Qt::Alignment alignment;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (word == u"left")
            alignment |= Qt::AlignLeft;
        else if (word == u"center")
            alignment |= Qt::AlignHCenter;
        else if (word == u"right")
            alignment |= Qt::AlignRight;
        else if (word == u"justify")
            alignment |= Qt::AlignJustify;
        else if (word == u"top")
            alignment |= Qt::AlignTop;
        else if (word == u"middle")
            alignment |= Qt::AlignVCenter;
        else if (word == u"bottom")
            alignment |= Qt::AlignBottom;
        else
            return std::nullopt;
    }
    return alignment;
}

// Finds a kind by comparing the text with kindName(), the function the writer uses, so the names
// cannot drift apart. A kind missing from the caller's list counts as unknown even if it has a
// name; a new kind must be added there as well.
template <typename Kind> std::optional<Kind> kindOf(const QString &text, std::initializer_list<Kind> kinds)
{
    for (Kind kind : kinds) {
        if (kindName(kind) == text)
            return kind;
    }
    return std::nullopt;
}

void writeObject(QXmlStreamWriter &xml, const Object &object)
{
    // The element is named after the kind, and readBand() picks the object's type from that name.
    // Attributes must all be written before any text or child element, because the stream writer
    // cannot add them to a start tag that is already closed.
    xml.writeStartElement(kindName(object.kind));
    xml.writeAttribute(QStringLiteral("name"), object.name);
    xml.writeAttribute(QStringLiteral("left"), number(object.left));
    xml.writeAttribute(QStringLiteral("top"), number(object.top));
    xml.writeAttribute(QStringLiteral("width"), number(object.width));
    xml.writeAttribute(QStringLiteral("height"), number(object.height));
    switch (object.kind) {
    case ObjectKind::Memo:
        xml.writeAttribute(QStringLiteral("font"), object.font.family());
        // The font needs a size in points: pointSizeF() is -1 for a font sized in pixels, and the
        // reader refuses a size that is not above 0.
        xml.writeAttribute(QStringLiteral("font-size"), number(object.font.pointSizeF()));
        // A bool is written as 1 or 0, and the reader compares with exactly "1".
        xml.writeAttribute(QStringLiteral("bold"), QString::number(object.font.bold()));
        xml.writeAttribute(QStringLiteral("italic"), QString::number(object.font.italic()));
        xml.writeAttribute(QStringLiteral("frame"), QString::number(object.frame));
        xml.writeAttribute(QStringLiteral("align"), alignmentText(object.alignment));
        xml.writeAttribute(QStringLiteral("stretch"), QString::number(object.stretch));
        xml.writeCharacters(object.text);
        break;
    case ObjectKind::Picture:
        xml.writeAttribute(QStringLiteral("field"), object.dataField);
        // A null image writes no element at all. An empty one would make the template unreadable,
        // since the reader refuses an image element that does not decode as a PNG.
        if (!object.image.isNull()) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            object.image.save(&buffer, "PNG");
            // PNG keeps the pixels without loss, and base64 makes the bytes valid as XML text.
            xml.writeTextElement(QStringLiteral("image"), QString::fromLatin1(png.toBase64()));
        }
        break;
    case ObjectKind::Line:
        break;
    case ObjectKind::SubReport:
        // The sub-report is stored as the name of its page; the page itself is written with the
        // other pages of the report.
        xml.writeAttribute(QStringLiteral("page"), object.pageName);
        break;
    case ObjectKind::CheckBox:
        xml.writeCharacters(object.text);
        break;
    case ObjectKind::CrossTab:
        xml.writeAttribute(QStringLiteral("data-set"), object.dataSet);
        xml.writeAttribute(QStringLiteral("row-field"), object.rowField);
        xml.writeAttribute(QStringLiteral("column-field"), object.columnField);
        xml.writeAttribute(QStringLiteral("value-field"), object.valueField);
        xml.writeAttribute(QStringLiteral("cell-width"), number(object.cellWidth));
        xml.writeAttribute(QStringLiteral("cell-height"), number(object.cellHeight));
        xml.writeAttribute(QStringLiteral("font"), object.font.family());
        xml.writeAttribute(QStringLiteral("font-size"), number(object.font.pointSizeF()));
        break;
    }
    xml.writeEndElement();
}

// Reads one template; every failure names its line.
class Reader
{
public:
    Reader(const QByteArray &bytes, Report &report) : m_xml(bytes), m_report(report) {}

    bool run(QString *error)
    {
        if (!readDocument()) {
            // Methods that stop at an XML error may return false without a reason of their own, so
            // the reason is taken from the stream here. The error pointer is written without a
            // test and must not be null.
            if (m_error.isEmpty())
                failXml();
            *error = m_error;
            m_report.clear();
            return false;
        }
        return true;
    }

private:
    bool fail(const QString &reason)
    {
        // Keeps the first failure, since later ones may only follow from it, and takes the line
        // where the stream stands at that moment. Returning false lets callers write "return
        // fail(...)".
        if (m_error.isEmpty())
            m_error = QStringLiteral("第 %1 行：%2").arg(m_xml.lineNumber()).arg(reason);
        return false;
    }

    bool failXml() { return fail(QStringLiteral("文件不是有效的 XML（%1）").arg(m_xml.errorString())); }

    // A number of the template within [-LargestNumber, LargestNumber]: lengths far past any
    // paper, and every one of them converts to a whole number of device pixels.
    std::optional<double> numberOf(const QString &name, double fallback)
    {
        const QStringView text = m_xml.attributes().value(name);
        // A null view means that the attribute is missing, which is no error: the caller's
        // fallback stands in. An empty optional therefore always means a failure that has been
        // recorded.
        if (text.isNull())
            return fallback;
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok || !std::isfinite(value)) {
            fail(QStringLiteral("%1 的值 \"%2\" 不是数字").arg(name, text.toString()));
            return std::nullopt;
        }
        // The limit itself is allowed: 1000000 passes, while 1e7 is a number but is refused.
        if (std::abs(value) > LargestNumber) {
            // The marker %3 stands twice in the text, and the single arg() for the limit fills
            // both.
            fail(QStringLiteral("%1 的值 \"%2\" 超出允许的范围（-%3 到 %3）")
                     .arg(name, text.toString())
                     .arg(LargestNumber));
            return std::nullopt;
        }
        return value;
    }

    // A whole number of the template within [lowest, highest].
    std::optional<int> wholeNumberOf(const QString &name, int fallback, int lowest, int highest)
    {
        const QStringView text = m_xml.attributes().value(name);
        if (text.isNull())
            return fallback;
        bool ok = false;
        const int value = text.toInt(&ok);
        // toInt() fails on a fraction such as "1.5" and on a number too large for an int, so both
        // are refused like a value outside the range.
        if (!ok || value < lowest || value > highest) {
            fail(QStringLiteral("%1 的值 \"%2\" 不是 %3 到 %4 之间的整数")
                     .arg(name, text.toString())
                     .arg(lowest)
                     .arg(highest));
            return std::nullopt;
        }
        return value;
    }

    // A missing attribute reads as an empty text, so callers cannot tell the two apart. It must be
    // called while the stream is still on the start tag; the attributes are gone once it moves on.
    QString textOf(const QString &name) const { return m_xml.attributes().value(name).toString(); }

    bool readDocument()
    {
        if (!m_xml.readNextStartElement())
            return fail(QStringLiteral("没有根元素"));
        if (m_xml.name() != Root)
            return fail(QStringLiteral("根元素是 <%1>，不是 <%2>").arg(m_xml.name().toString(), Root));
        const QString version = textOf(QStringLiteral("version"));
        // Compared as text, so "1.0" is refused just as "2" is.
        if (version != QString::number(ReportFormat::Version))
            return fail(QStringLiteral("不认识的模板版本 \"%1\"").arg(version));
        // From here on the report is filled directly, page by page.
        m_report.clear();
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != u"page")
                return fail(QStringLiteral("<%1> 不是页面").arg(m_xml.name().toString()));
            if (!readPage())
                return false;
        }
        // The loop ends at the end tag of the root and at broken XML alike; the stream's error
        // state tells which it was.
        return !m_xml.hasError() || failXml();
    }

    bool readPage()
    {
        Page &page = m_report.addPage(textOf(QStringLiteral("name")));
        // The page just added supplies the fallbacks, so a missing attribute keeps the value a new
        // page has.
        const auto width = numberOf(QStringLiteral("paper-width"), page.paperWidth);
        const auto height = numberOf(QStringLiteral("paper-height"), page.paperHeight);
        const auto left = numberOf(QStringLiteral("left"), page.leftMargin);
        const auto top = numberOf(QStringLiteral("top"), page.topMargin);
        const auto right = numberOf(QStringLiteral("right"), page.rightMargin);
        const auto bottom = numberOf(QStringLiteral("bottom"), page.bottomMargin);
        // Tests whether the values are there, not whether they are zero: a margin of 0 is a
        // present value and passes.
        if (!width || !height || !left || !top || !right || !bottom)
            return false;
        // Some paper must remain between the margins. With a width of 210, margins of 10 and 10
        // leave 190, while 110 and 100 leave nothing and are refused.
        if (*width <= 0 || *height <= 0 || *left < 0 || *top < 0 || *right < 0 || *bottom < 0 ||
            *left + *right >= *width || *top + *bottom >= *height)
            return fail(QStringLiteral("纸张和页边距没有留下可打印的区域"));
        page.paperWidth = *width;
        page.paperHeight = *height;
        page.leftMargin = *left;
        page.topMargin = *top;
        page.rightMargin = *right;
        page.bottomMargin = *bottom;
        // The attributes are all read by now, as they must be before the stream moves to the first
        // child.
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != u"band")
                return fail(QStringLiteral("<%1> 不是报表带").arg(m_xml.name().toString()));
            if (!readBand(page))
                return false;
        }
        // False without a reason here makes run() report the stream's own error.
        return !m_xml.hasError();
    }

    bool readBand(Page &page)
    {
        // A missing kind reads as an empty text and is refused like an unknown one.
        const auto kind = kindOf(textOf(QStringLiteral("kind")),
                                 {BandKind::ReportTitle, BandKind::PageHeader, BandKind::Header,
                                  BandKind::MasterData, BandKind::GroupHeader, BandKind::PageFooter});
        if (!kind)
            return fail(QStringLiteral("不认识的报表带类型 \"%1\"").arg(textOf(QStringLiteral("kind"))));
        Band &band = page.addBand(*kind, textOf(QStringLiteral("name")));
        band.dataSet = textOf(QStringLiteral("data-set"));
        band.condition = textOf(QStringLiteral("condition"));
        // Anything but "0" is visible, so a template without the attribute shows the band; bold,
        // italic and stretch work the other way round and need a "1".
        band.visible = textOf(QStringLiteral("visible")) != u"0";
        const auto height = numberOf(QStringLiteral("height"), band.height);
        if (!height)
            return false;
        // A height of 0 is allowed; the layout lets a band grow with its objects.
        if (*height < 0)
            return fail(QStringLiteral("报表带的高度不能是 %1").arg(*height));
        band.height = *height;
        while (m_xml.readNextStartElement()) {
            const auto objectKind = kindOf(
                m_xml.name().toString(), {ObjectKind::Memo, ObjectKind::Picture, ObjectKind::Line,
                                          ObjectKind::SubReport, ObjectKind::CheckBox, ObjectKind::CrossTab});
            // One unknown object refuses the whole template instead of being skipped, as the
            // printout would otherwise lack it without notice.
            if (!objectKind)
                return fail(QStringLiteral("本程序不认识报表对象类型 <%1>，无法打印这个模板")
                                .arg(m_xml.name().toString()));
            if (!readObject(band.addObject(*objectKind, textOf(QStringLiteral("name")))))
                return false;
        }
        return !m_xml.hasError();
    }

    bool readObject(Object &object)
    {
        // Position falls back to 0, size to what a new object of the kind has. A position may be
        // negative, a size may not.
        const auto left = numberOf(QStringLiteral("left"), 0);
        const auto top = numberOf(QStringLiteral("top"), 0);
        const auto width = numberOf(QStringLiteral("width"), object.width);
        const auto height = numberOf(QStringLiteral("height"), object.height);
        if (!left || !top || !width || !height)
            return false;
        if (*width < 0 || *height < 0)
            return fail(QStringLiteral("对象的尺寸不能为负"));
        object.left = *left;
        object.top = *top;
        object.width = *width;
        object.height = *height;
        switch (object.kind) {
        case ObjectKind::Memo: {
            const QString family = textOf(QStringLiteral("font"));
            if (!family.isEmpty())
                object.font.setFamily(family);
            const auto size = numberOf(QStringLiteral("font-size"), 10);
            // The frame must lie between NoFrame and FrameAll; a missing one means no frame.
            const auto frame = wholeNumberOf(QStringLiteral("frame"), NoFrame, NoFrame, FrameAll);
            if (!size || !frame)
                return false;
            // The general number limit is far too wide for a font, so sizes are held above 0 and
            // up to 1000 points.
            if (*size <= 0 || *size > 1000)
                return fail(QStringLiteral("%1 不是有效的字号").arg(*size));
            object.font.setPointSizeF(*size);
            object.font.setBold(textOf(QStringLiteral("bold")) == u"1");
            object.font.setItalic(textOf(QStringLiteral("italic")) == u"1");
            object.frame = *frame;
            const QString align = textOf(QStringLiteral("align"));
            // Without the attribute the object keeps the alignment it was created with.
            if (!align.isEmpty()) {
                const auto alignment = alignmentOf(align);
                if (!alignment)
                    return fail(QStringLiteral("不认识的对齐方式 \"%1\"").arg(align));
                object.alignment = *alignment;
            }
            object.stretch = textOf(QStringLiteral("stretch")) == u"1";
            // Moves the stream to the end tag, so it must come after the last attribute. A child
            // element inside the text raises an error instead of losing part of the text.
            object.text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
            return !m_xml.hasError() || failXml();
        }
        case ObjectKind::Picture:
            object.dataField = textOf(QStringLiteral("field"));
            // No image element leaves the image null; if there are several, the last one stays.
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() != u"image")
                    return fail(QStringLiteral("<%1> 不是图片内容").arg(m_xml.name().toString()));
                const QByteArray png = QByteArray::fromBase64(m_xml.readElementText().toLatin1());
                // The format is fixed, so a valid picture of another type, such as a JPEG, is
                // refused too.
                if (!object.image.loadFromData(png, "PNG"))
                    return fail(QStringLiteral("图片内容不是 PNG 图像"));
            }
            return !m_xml.hasError();
        case ObjectKind::Line:
            // A line has nothing beyond its rectangle, but its element must still be consumed, or
            // the band's loop would take the line's end tag for its own.
            m_xml.skipCurrentElement();
            return !m_xml.hasError();
        case ObjectKind::SubReport:
            object.pageName = textOf(QStringLiteral("page"));
            m_xml.skipCurrentElement();
            return !m_xml.hasError();
        case ObjectKind::CheckBox:
            object.text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
            return !m_xml.hasError() || failXml();
        case ObjectKind::CrossTab:
            return readCrossTab(object);
        }
        return false;
    }

    bool readCrossTab(Object &object)
    {
        object.dataSet = textOf(QStringLiteral("data-set"));
        object.rowField = textOf(QStringLiteral("row-field"));
        object.columnField = textOf(QStringLiteral("column-field"));
        object.valueField = textOf(QStringLiteral("value-field"));
        const auto cellWidth = numberOf(QStringLiteral("cell-width"), object.cellWidth);
        const auto cellHeight = numberOf(QStringLiteral("cell-height"), object.cellHeight);
        const auto size = numberOf(QStringLiteral("font-size"), 10);
        if (!cellWidth || !cellHeight || !size)
            return false;
        // Unlike the object's own size, a cell size of 0 is refused.
        if (*cellWidth <= 0 || *cellHeight <= 0)
            return fail(QStringLiteral("交叉表的单元格尺寸必须大于 0"));
        if (*size <= 0 || *size > 1000)
            return fail(QStringLiteral("%1 不是有效的字号").arg(*size));
        object.cellWidth = *cellWidth;
        object.cellHeight = *cellHeight;
        const QString family = textOf(QStringLiteral("font"));
        if (!family.isEmpty())
            object.font.setFamily(family);
        object.font.setPointSizeF(*size);
        // Content of the element is ignored; skipping it brings the stream to the end tag.
        m_xml.skipCurrentElement();
        return !m_xml.hasError();
    }

    QXmlStreamReader m_xml;
    Report &m_report;
    QString m_error;
};

} // namespace

namespace ReportFormat {

QByteArray write(const Report &report)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeStartElement(Root);
    xml.writeAttribute(QStringLiteral("version"), QString::number(Version));
    // The order of pages matters and is kept: the layout prints the first page and reaches the
    // others by name as sub-reports.
    for (const auto &page : report.pages) {
        xml.writeStartElement(QStringLiteral("page"));
        xml.writeAttribute(QStringLiteral("name"), page->name);
        xml.writeAttribute(QStringLiteral("paper-width"), number(page->paperWidth));
        xml.writeAttribute(QStringLiteral("paper-height"), number(page->paperHeight));
        xml.writeAttribute(QStringLiteral("left"), number(page->leftMargin));
        xml.writeAttribute(QStringLiteral("top"), number(page->topMargin));
        xml.writeAttribute(QStringLiteral("right"), number(page->rightMargin));
        xml.writeAttribute(QStringLiteral("bottom"), number(page->bottomMargin));
        for (const auto &band : page->bands) {
            xml.writeStartElement(QStringLiteral("band"));
            xml.writeAttribute(QStringLiteral("kind"), kindName(band->kind));
            xml.writeAttribute(QStringLiteral("name"), band->name);
            xml.writeAttribute(QStringLiteral("data-set"), band->dataSet);
            xml.writeAttribute(QStringLiteral("height"), number(band->height));
            xml.writeAttribute(QStringLiteral("visible"), QString::number(band->visible));
            // Left out when empty, which reads back as the same empty text.
            if (!band->condition.isEmpty())
                xml.writeAttribute(QStringLiteral("condition"), band->condition);
            for (const auto &object : band->objects)
                writeObject(xml, *object);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

bool read(const QByteArray &bytes, Report &report, QString *error)
{
    // The reader lives for this one call and fills the caller's report in place.
    return Reader(bytes, report).run(error);
}

} // namespace ReportFormat
