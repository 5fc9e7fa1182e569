// The document manager (dialog 672). Its record opening opens a drawing row into a new
// document; its window (the tree of stored documents) is not built yet, so running it ends
// at once as by its cancel picture button.
#pragma once

#include <QString>

class CDocTreeManagerDlg
{
public:
    static constexpr int TemplateId = 672;

    // TBX_File (or no table): the drawing row of the key into a new document, its type from
    // the row's cFileType; true once the document is bound to the row. FashionThemePlate:
    // true, the fabric editing dialog that shows it is not there yet. Other tables, or no
    // row: false, the reason shown.
    bool OpenRecord(const QString &key, const QString &table, const QString &column, const QString &kind,
                    const QString &templateKey);
    // Ends as cancelled: the application's cancel marks set; IDCANCEL.
    int DoModal();

    // The document type of a row's cFileType (0 for any kind not named).
    static int DocumentTypeOfFileType(const QString &fileType);
};
