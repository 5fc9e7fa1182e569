// The document manager (dialog 672, "文档管理"): a tree of the styles with their template
// sheets, searchable by the styles' company style number, and below them the drawings saved
// on their own, searchable by name; the chosen node shows the pictures of its drawings, its
// colour schemes and its matching pictures. Its record operations work
// without the window: a stored drawing row opens into a document of its kind, together with
// the drawings that belong with it.
#pragma once

#include "DocTreeNode.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "libs/sqldb/CSQLDataSetBase.h"

#include <QList>
#include <QString>

#include <array>
#include <map>
#include <memory>
#include <vector>

class CDocPictureBox;
class CSketchloomDoc;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPoint;
class QPushButton;
class QScrollBar;
class QTreeWidget;
class QTreeWidgetItem;

class CDocTreeManagerDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 672;
    // The picture boxes by number: 1 product style, 2 spec, 3 work-up, 4 process, 5 to 8 the
    // colour schemes, 9 to 12 the matching pictures.
    static constexpr int BoxCount = 12;
    static constexpr int FirstColorBox = 5;
    static constexpr int FirstMatchBox = 9;
    static constexpr int StripLength = 4;
    // Control numbers of the boxes, by box number - 1.
    static constexpr std::array<int, BoxCount> BoxControls = {1255, 1256, 1257, 1258, 1251, 1252,
                                                              1253, 1254, 1259, 1260, 1261, 1262};
    // Modes of OpenRelatedDocuments.
    static constexpr int ProductStyleSet = 0;
    static constexpr int ColorSchemeSet = 4;
    // The theme key of a style without a theme.
    static constexpr const char *NoThemeKey = "12345";
    // The heading of the drawings saved on their own, and the title of the first picture box
    // while it shows a style's drawing or such a drawing.
    static constexpr const char *OwnDrawingsTitle = "未归类图纸";
    static constexpr const char *ProductStyleTitle = "款式图";
    static constexpr const char *DrawingTitle = "图纸";

    explicit CDocTreeManagerDlg(QWidget *parent = nullptr);
    ~CDocTreeManagerDlg() override;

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
    // The theme or reference picture's plate read again into its drawing, as it is stored now,
    // the drawing's changes dropped. False, the drawing unchanged, when the plate is gone or
    // the drawing was not opened from one of its picture columns.
    static bool ReopenThemePlate(CSketchloomDoc &document);
    // The window: the search (button 1043), the tree's selection and the refill of the tree.
    void OnSearch();
    void OnTreeSelChanged();
    void RefillTree();
    // A drawing saved on its own opens as a plain drawing and ends the dialog.
    void OnItemActivated(QTreeWidgetItem *item);

    // The menus of the picture boxes (673 "FILEMANAGER", 905) and of the tree (977).
    static constexpr int FileMenu = 673;
    static constexpr int MatchMenu = 905;
    static constexpr int TreeMenu = 977;
    enum Command : int
    {
        CommandOpen = 32997,
        CommandOpenAll = 32998,
        CommandDelete = 32999,
        CommandMatchPicture = 33000,
        CommandNewColorScheme = 33001,
        CommandOpenMatch = 33034,
        CommandDeleteMatch = 33035,
        CommandRenameNode = 33070,
        CommandDeleteNode = 33071
    };
    // The result that tells the opener documents were opened.
    static constexpr int ResultOpened = 4;
    struct BoxMenu
    {
        // 0: the box shows no file and has no menu.
        int number = 0;
        QList<int> commands;
    };
    // The menu of the box (1 to 12) and the commands it shows.
    BoxMenu BoxMenuOf(int box) const;
    // The first box under the screen point that shows a file becomes the clicked box, and
    // its menu is shown; its command runs.
    void ShowBoxMenu(const QPoint &screenPos);
    int ClickedBox() const { return m_nClickedBox; }
    void RunCommand(int command);

    // The box commands, on the clicked box.
    void OnOpenFile();
    void OnOpenAll();
    void OnDeleteFile();
    void OnMatchEffectPicture();
    void OnNewColorScheme();
    void OnOpenMatchFile();
    void OnDeleteMatch();
    void OnAddMatch();
    // The row of the key is audited; made by the current user (code or name, without case).
    bool IsFileAudited(const QString &key);
    bool IsFileMaker(const QString &key);
    // The style row and colour of a colour scheme's JqStyleColor row; 62117 or 62118 when it
    // cannot be traced (found false).
    struct StyleColorRow
    {
        bool found = false;
        QString styleKey;
        QString colorNo;
    };
    StyleColorRow FindStyleColorRow(const QString &schemeKey);
    // The source's elements as one part of the target, beside its last part; false when
    // either has no layer.
    bool AddDrawingAsPart(CSketchloomDoc *target, CSketchloomDoc *source, const QString &sourceKey);

    // The tree commands, on the selected item.
    void OnTreeRClick(const QPoint &screenPos);
    void OnRenameNode();
    // An edited label: the item takes the text once the row took the new number.
    void OnEndLabelEdit(QTreeWidgetItem *item, const QString &text);
    void OnDeleteNode();

    QTreeWidget *tree() const { return m_tree; }
    QLineEdit *searchBox() const { return m_editSearch; }
    QScrollBar *colorBar() const { return m_colorBar; }
    QScrollBar *matchBar() const { return m_matchBar; }
    QPushButton *addMatchButton() const { return m_addMatch; }
    // Box by number (1 to 12), with the key and owner key of the file it shows.
    CDocPictureBox *Box(int box) const { return m_boxes[box - 1]; }
    const QString &FileKey(int box) const { return m_fileKeys[box - 1]; }
    const QString &OwnerKey(int box) const { return m_ownerKeys[box - 1]; }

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
    // The product-style drawing with its related drawings (mode 0), not ready while they
    // open; the product-style document when it is still open.
    CSketchloomDoc *OpenProductStyleSet(const QString &key, const QString &ownerKey,
                                        const QString &templateKey);
    // The companions of a spec or work-up drawing: the other one of its template sheet and the
    // work-up drawing's sub-drawings.
    void OpenCompanionDrawings(const QString &key, const QString &ownerKey, const QString &fileKind);

protected:
    bool OnInitDialog() override;
    // Right clicks on the picture boxes and the tree.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The close button: the application's cancel marks set, IDCANCEL.
    void reject() override;
    // An activation switches the main window's redrawing back on.
    bool event(QEvent *event) override;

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

    void BuildWindow();
    // The state the dialog starts in: key column, colour bar, no filter, the tree refilled.
    void ResetView();
    // No box shows a file any more.
    void ClearBoxes();
    // The TBX_File row may be deleted by the user: not audited, and the user's own (a row
    // without a maker passing when makerless is set); refusals are shown.
    bool MayDeleteFile(const QString &key, bool makerless);
    // The selected node; none, after "Selected no node!" or "error!", when there is none or
    // it has no key.
    const DocTreeNode *SelectedNode();
    // The document that the opener made (active after it and not open before), or none.
    CSketchloomDoc *OpenedSource(const QString &key, const QString &ownerKey);
    void FillStyleLevel(QTreeWidgetItem *parent);
    void FillTemplateLevel(QTreeWidgetItem *styleItem, const QString &styleKey);
    // The drawings of no style or sheet (TBX_File rows of cType 'Draw' without LID) that the
    // user may see, under one heading; no heading when there are none.
    void FillOwnDrawingsLevel();
    // The heading or a drawing under it: the boxes emptied, a drawing's picture in the first
    // box and its texts; any other node (or none) gets the first box's title and empty texts.
    void ShowOwnDrawing(const DocTreeNode *node);
    void ShowDrawingTexts(const QString &key);
    void FreeTreeNodes();
    DocTreeNode *NodeOf(const QTreeWidgetItem *item) const;
    // The first TBX_File row of the owner, type and kind into the box, its keys kept; the
    // no-picture bitmap when there is none.
    void LoadFilePicture(const QString &ownerKey, const QString &fileKind, const QString &type, int box);
    // The box's stream fitted, or the empty box.
    void DrawBoxPicture(int box);
    void ReleaseStream(int box);
    void ReleaseFilePictures();
    void ReleaseMatchPictures();
    // iImage of the row, when it has one.
    std::unique_ptr<MemoryStream> ReadPicture(const QString &key);
    void LoadColorSchemeList(const QString &styleKey);
    void SetColorScrollRange(int count);
    void ShowColorPage(bool reset);
    void LoadMatchList(const QString &styleKey, bool resetBoxes);
    void SetMatchScrollRange(int count);
    void ShowMatchPage();
    static void SetBar(QScrollBar *bar, int maximum);

    QTreeWidget *m_tree = nullptr;
    QLineEdit *m_editSearch = nullptr;
    QScrollBar *m_colorBar = nullptr;
    QScrollBar *m_matchBar = nullptr;
    QPushButton *m_addMatch = nullptr;
    QGroupBox *m_firstDrawingGroup = nullptr;
    std::array<QLabel *, 3> m_infoTexts{};
    std::array<CDocPictureBox *, BoxCount> m_boxes{};
    std::vector<std::unique_ptr<DocTreeNode>> m_nodes;
    // The JqBasicStyle column the style level shows and is ordered by.
    QString m_strKeyColumn;
    // The search text the style level is filtered by; empty: no filter.
    QString m_strFilter;
    std::map<QString, QString> m_colorMap;
    std::map<QString, QString> m_matchMap;
    std::array<QString, BoxCount> m_fileKeys;
    std::array<QString, BoxCount> m_ownerKeys;
    // The box a picture-box menu was opened on (1 to 12), 0 for none.
    int m_nClickedBox = 0;
    std::array<std::unique_ptr<MemoryStream>, BoxCount> m_streams;
};
