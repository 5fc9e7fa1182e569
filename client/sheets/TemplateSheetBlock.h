#pragma once

#include "SpreadsheetPictures.h"
#include "TempleteInputRule.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class Spreadsheet;

// Reads one sheet block of a worksheet by an import rule: the block lies `offset` rows below
// the rule's row numbers, and each column index i of the rule is spreadsheet column i + 1.
// A cell that cannot be read (a row or column before the first) or a value that is not of
// its kind makes the part fail (false).
class TemplateSheetBlock
{
public:
    // One colour line: its name and a quantity for each size, in size order.
    struct ColourLine
    {
        QString colour;
        QList<qint64> quantities;
    };
    // One measurement position: its name and the value of each size, in size order.
    struct ChartPosition
    {
        QString name;
        QList<double> values;
    };

    static constexpr int MaxSizes = 50;

    TemplateSheetBlock(Spreadsheet &book, const TempleteInputRule &rule, int offset);

    // The main block's mapped values in scan order (row by row, then column): for each caption
    // cell that equals a mapping's caption, the mapping's column and the text to its right.
    bool mainValues(QList<std::pair<QString, QString>> &values);
    // The first picture whose top-left cell lies in the block (end row and column excluded);
    // null without one.
    const SpreadsheetPictureRow *firstPicture(const QList<SpreadsheetPictureRow> &pictures,
                                              TempleteInputRule::Block which) const;
    // The non-empty texts in the column after the block's first, over the block's rows.
    bool texts(TempleteInputRule::Block which, QStringList &lines);
    // The last of them.
    bool lastText(TempleteInputRule::Block which, QString &text);
    // The value right of the last caption cell (a text with a colon) of the fabric block.
    bool fabricValue(QString &value);
    // The sizes of the header row and the colour lines below it; more than MaxSizes fail.
    bool colours(QStringList &sizes, QList<ColourLine> &lines);
    // The positions of the size chart, their values under the headers that name the sizes.
    bool chart(const QStringList &sizes, QList<ChartPosition> &positions);

private:
    int row(TempleteInputRule::Block which, bool end) const;
    int column(TempleteInputRule::Block which, bool end) const;
    bool text(int row, int column, QString &value);

    Spreadsheet &m_book;
    const TempleteInputRule &m_rule;
    int m_offset;
};

// A caption cell's text without any ":" or "：".
QString CaptionWithoutColons(QString text);
bool HasColon(const QString &text);
