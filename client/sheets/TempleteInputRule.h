#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// One block of a template-sheet import rule: rows 1-based (kept as typed; empty when not set)
// and columns as zero-based indexes into "A" … "AZ" (-1 when not chosen).
struct TempleteBlock
{
    QString startRow;
    QString endRow;
    int startColumn = -1;
    int endColumn = -1;

    friend bool operator==(const TempleteBlock &, const TempleteBlock &) = default;
};

// One caption-to-column mapping of a rule.
struct TempleteFieldMapping
{
    int serialNo = 0;
    QString excelField; // the caption without colons; empty: not imported
    QString fieldName;  // the JqTemplete column
    QString fieldValue; // its display caption

    friend bool operator==(const TempleteFieldMapping &, const TempleteFieldMapping &) = default;
};

// A field the rule may map: a JqTemplete column and its caption.
struct TempleteFieldInfo
{
    QString caption;
    QString fieldName;
};

// A template-sheet import rule: where each block lies on a worksheet and which caption feeds
// which sheet column.
struct TempleteInputRule
{
    enum Block
    {
        Main,
        Size,
        Material,
        WorkUpGuide,
        Color,
        Pack,
        BasicStyleImage,
        BlockCount
    };

    QString modelName;
    QString sheetName; // the chosen worksheets joined with ";"
    QString allRows;   // the height of one sheet block in rows
    std::array<TempleteBlock, BlockCount> blocks;
    bool last = false; // saved last with "保存规则"
    QList<TempleteFieldMapping> fields;

    const TempleteBlock &block(Block which) const { return blocks.at(which); }
    friend bool operator==(const TempleteInputRule &, const TempleteInputRule &) = default;
    // The stored column-name prefix of a block ("" for the main block: "_StartRow").
    static QString prefix(Block which);
};

// The column boxes' list "A" … "Z", "AA" … "AZ".
const QStringList &TempleteColumnLetters();
