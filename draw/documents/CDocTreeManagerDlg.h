// The document manager (dialog 672). Its record opening opens a drawing row into a new
// document; its window (the tree of stored documents) is not built yet, so running it ends
// at once as by its cancel picture button.
#pragma once

#include <QString>

class CDocTreeManagerDlg
{
public:
    static constexpr int TemplateId = 672;

    virtual ~CDocTreeManagerDlg() = default;

    // TBX_File (or no table): the drawing row of the key into a new document, its type from
    // the row's cFileType; true once the document is bound to the row. FashionThemePlate:
    // the theme plate, true. Other tables, or no row: false, the reason shown.
    bool OpenRecord(const QString &key, const QString &table, const QString &column, const QString &kind,
                    const QString &templateKey);
    // The theme plate of the key, its picture read from the column: "ThemePic" and
    // "ThemeReferencePic" as the one element of a new theme (6) or reference (7) picture,
    // "ThemeMatPic" in the fabric editing dialog, then as a new material. A plate of a theme
    // that an open document shows brings that document to the front. False when the plate is
    // open already or no document could be made.
    bool OpenThemePlateRecord(const QString &key, const QString &table, const QString &column,
                              const QString &kind, const QString &templateKey);
    // Ends as cancelled: the application's cancel marks set; IDCANCEL.
    int DoModal();

    // The document type of a row's cFileType (0 for any kind not named).
    static int DocumentTypeOfFileType(const QString &fileType);

protected:
    // The file panel: its slots reloaded for a kind and shown; one of its upper tabs activated.
    virtual void LoadFilePanel(int kind);
    virtual void ActivateFilePanelTab(int tab);
};
