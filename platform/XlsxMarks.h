#pragma once

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class ZipEntries;

// The marks the imports put on rows of an .xlsx workbook: a font colour for a row and its
// cells, a solid fill of a colour index of the spreadsheet program (4 is bright green), and cell
// comments. They are kept until `save`,
// which writes them into the styles, the worksheet, its comments part and its drawing of
// comment boxes, and leaves every other part of the package as it was.
class XlsxMarks
{
public:
    XlsxMarks(std::unique_ptr<ZipEntries> package, const QStringList &sheetParts);
    ~XlsxMarks();

    void setRowFontColor(int sheet, int row, quint32 colorRef);
    void setRowFill(int sheet, int row, int colorIndex);
    QString comment(int sheet, int row, int column) const;
    // An empty text deletes the comment.
    void setComment(int sheet, int row, int column, const QString &text);
    bool save(const QString &path, QString *error);

private:
    struct RowMark
    {
        std::optional<QString> fontArgb;
        std::optional<int> fill;
    };
    struct Comment
    {
        QString text;
        QString rawXml; // the stored element while it is unchanged
    };
    struct SheetMarks
    {
        bool loaded = false;
        bool commentsChanged = false;
        QString commentsPart;
        QString vmlPart;
        QString authorsXml;
        QMap<quint64, Comment> comments;
        QMap<int, RowMark> rows;
    };

    SheetMarks &marks(int sheet);
    void loadComments(int sheet, SheetMarks &marks) const;
    bool writeSheet(int sheet, SheetMarks &marks, class XlsxStyles &styles, QString *error);
    void writeComments(int sheet, SheetMarks &marks);

    std::unique_ptr<ZipEntries> m_package;
    QStringList m_sheetParts;
    mutable QHash<int, SheetMarks> m_marks;
};
