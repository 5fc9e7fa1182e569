// The document manager (dialog 672). Its record operations work without its window: a stored
// drawing row opens into a document of its kind, together with the drawings that belong with
// it. Its window (the tree of stored documents) is not built yet, so running it ends at once
// as by its cancel picture button.
#pragma once

#include <QString>

class CSketchloomDoc;

class CDocTreeManagerDlg
{
public:
    static constexpr int TemplateId = 672;
    // Modes of OpenRelatedDocuments.
    static constexpr int ProductStyleSet = 0;
    static constexpr int ColorSchemeSet = 4;
    // The theme key of a style without a theme.
    static constexpr const char *NoThemeKey = "12345";

    virtual ~CDocTreeManagerDlg() = default;

    // Closes the open documents, then TBX_File (or no table): the drawing row of the key;
    // FashionThemePlate: the theme plate. Other tables open nothing. Always true.
    bool OpenRecord(const QString &key, const QString &table, const QString &column, const QString &kind,
                    const QString &templateKey);
    // The TBX_File row of the key by its cFileType; false when there is no such row.
    bool OpenFileRecord(const QString &key, const QString &table, const QString &column, const QString &kind,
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

    // The openers: each opens the row of the key into a new document of its type, once.
    void OpenPlainDrawing(const QString &key, const QString &ownerKey);
    void OpenProductStyle(const QString &key, const QString &ownerKey);
    void OpenSpecDrawing(const QString &key, const QString &ownerKey);
    void OpenWorkUpDrawing(const QString &key, const QString &ownerKey);
    void OpenProcedureDrawing(const QString &key, const QString &ownerKey);
    void OpenWorkUpSubDrawing(const QString &key, const QString &ownerKey);
    void OpenMatchDrawing(const QString &key, const QString &ownerKey);
    void OpenColorScheme(const QString &key, const QString &ownerKey, bool redrawMainWindow);
    // JqTemplete.StyLid of the template sheet; empty when there is none.
    QString GetTemplateStyleKey(const QString &templateKey);

    // The drawings that belong with a product-style drawing (mode 0: the template sheet's spec
    // and work-up drawings and its colour schemes) or with a colour scheme (mode 4: every
    // scheme of its product-style drawing).
    void OpenRelatedDocuments(const QString &key, const QString &ownerKey, int mode,
                              const QString &templateKey);
    // The companions of a spec or work-up drawing: the other one of its template sheet and the
    // work-up drawing's sub-drawings.
    void OpenCompanionDrawings(const QString &key, const QString &ownerKey, const QString &fileKind);

protected:
    // The main frame's progress bar.
    virtual void ShowProgressBar(bool show, int range);
    virtual void SetProgressPos(int position);
    // The file panel: its slots reloaded for a kind and shown; one of its upper tabs activated.
    virtual void LoadFilePanel(int kind);
    virtual void ActivateFilePanelTab(int tab);

private:
    enum class Loaded
    {
        Drawing,
        Blank,
        Refused
    };

    // The shared first steps: the key registered as open, a new drawing of the type bound to
    // the key. None when the key is open already or no drawing could be made.
    CSketchloomDoc *BeginOpen(const QString &key, int type);
    // LoadFromDB and UpdateTitle with the row's cFileName. A refused working file unbinds the
    // document (plain, no keys) and takes the key off the open list.
    Loaded LoadRecord(CSketchloomDoc &document, const QString &key, const QString &fileName);
    // A plain drawing of no row; the key leaves the open list.
    static void Unbind(CSketchloomDoc &document, const QString &key);
    void OpenTemplateDrawing(const QString &key, const QString &ownerKey, int type);
    void OpenChildDrawing(const QString &key, const QString &ownerKey, int type);
    // The style's drawing as the blank template drawing's working file.
    void SeedFromStyleDrawing(CSketchloomDoc &document, const QString &styleKey);
    // The theme key of a style's theme name.
    static QString ThemeKey(const QString &theme);
};
