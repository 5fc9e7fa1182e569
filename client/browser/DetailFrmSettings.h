#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The data browser's settings in section [AutoInfo] of softconfig.ini beside the program:
// read at creation with their defaults, written at close in a fixed order.
struct DetailFrmSettings
{
    static constexpr int AllFileRows = 262143; // 0x3FFFF
    static constexpr int DefaultSheetRows = 5095;

    int fileCardMask = AllFileRows;        // CADFileColVis
    int sheetCardMask = DefaultSheetRows;  // TmplateColVis
    bool stylePictureOpen = true;          // ShowTempletePic
    bool materialPictureOpen = true;       // ShowTempleteMatPic
    bool groupResults = false;             // GroupQryResult
    int sheetDetailPage = 1;               // TemplateInfoIndex
    bool viewAsTable = true;               // ViewAsTable
    int cardPictureTag = 0;                // ShowTemplatePicIndex
    int picturesPerPage = 10;              // PicNumPerPage: the page-size label, written only
    std::optional<int> checkedCardPicture; // the Tag written as ShowTemplatePicIndex

    static DetailFrmSettings Read(const QString &programFolder);
    // Writes the keys in the order of the close: TemplateInfoIndex, PicNumPerPage,
    // GroupQryResult, ShowTempletePic, ViewAsTable, ShowTempleteMatPic, CADFileColVis,
    // TmplateColVis, ShowTemplatePicIndex (the last only with a checked card picture).
    void WriteAtClose(const QString &programFolder) const;
    // The keys in the order WriteAtClose writes them.
    QStringList writeOrder() const;
};
