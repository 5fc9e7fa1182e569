#pragma once

#include <QString>

struct RowCommandContext;

// The drop-down "样品凭证" of the data browser: the sample state of a pattern file
// (confirmed, CAD file exception, reset) from the file list or the sheet list, and the
// record of an exception met while making a sheet's sample. After the user's answer every
// write runs in one transaction; the owner's peer notice follows the commit.
class SampleStateCommand
{
public:
    // The current row of the file list (function 1) or of the sheet list (function 2); an
    // empty key stands for an empty or closed list.
    struct Row
    {
        QString key;
        QString fileType;  // cFileType_ of a file
        QString sheetKey;  // LID of a file
        QString templetNo; // cTempletNo of a file, cTempleteNo of a sheet
    };

    explicit SampleStateCommand(RowCommandContext &context);

    // dxBarLargeButton1Click: tag 0 confirms the sample, 1 marks a CAD file exception,
    // 2 resets the state. Other functions do nothing.
    void SetSampleState(int function, const Row &row, int tag);
    // dxBarLargeButton4Click: the sample-making exception of the row's sheet.
    void RecordTemplateException(int function, const Row &row);

private:
    RowCommandContext &m_context;
};
