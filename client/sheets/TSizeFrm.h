#pragma once

#include "RecordStampSave.h"
#include "SheetServices.h"

#include <QDialog>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <functional>

namespace qelvo::ado {
class Connection;
}

class ClientDataSet;
class ColourSizeTab;
class FusingTab;
class MaterialsTab;
class PackingTab;
class ProductPictureMenu;
class SewingProcessTab;
class SewingProjectTab;
class SheetHeaderPickers;
class SheetPicturesTab;
class SizeChartTab;
class QAction;
class QFrame;
class QLabel;
class QTabWidget;
class QToolBar;
class SheetHeaderBoxes;

// "板单信息": the modal window of one template sheet. The header (fields, main tool bar,
// product picture, audit stamp) in cxGroupBox4 above nine tabs of the sheet's child rows;
// the main tool bar adds, edits, deletes, saves, cancels and finds sheets. Every change is
// written at once by the command that made it.
class TSizeFrm final : public QDialog
{
    Q_OBJECT
public:
    static constexpr int TabCount = 9;
    enum Tab
    {
        ColoursAndSizes = 0,
        SizeChart = 1,
        Increments = 2,
        SewingProcess = 3,
        Materials = 4,
        Pictures = 5,
        Packing = 6,
        Fusing = 7,
        SewingProject = 8
    };

    explicit TSizeFrm(SheetServices services, QWidget *parent = nullptr);
    ~TSizeFrm() override;

    // Editor state.
    QString SheetMID;
    int StartTab = 0;
    QString EditMode;
    QString OldStyleNo;
    // Runs with the next save of the colours and sizes ("重置颜色" deletes the sheet's
    // JqsetFabric rows); dropped by cancel.
    std::function<void(qelvo::ado::Connection &)> PendingColourSql;
    bool AllowTabChange = true;
    bool ColourSizeLoaded = false;
    bool SizeChartLoaded = false;
    // The size chart's chosen side: before washing (true) or after.
    bool EditingBeforeWashing = false;
    // QoSetSystem.c15: the size chart shows per size the washing columns and the date.
    bool SizeChartWashColumns = false;
    QStringList Ary_Txt;
    // What each tab loads when it is shown for the open sheet (the tabs' own parts set them).
    std::array<std::function<void()>, TabCount> tabShowHandlers;
    // The JqPicture rows that the product-picture list appended during the running
    // addition; a cancelled addition deletes these and no others.
    QStringList appendedPictureKeys;

    const SheetServices &services() const { return m_services; }
    ClientDataSet &Qry_Template() const { return *m_sheet; }
    ClientDataSet &Qry_TemplatePic() const { return *m_stylePictures; }
    SheetHeaderBoxes *LayoutControl_Helper() const { return m_header; }
    QFrame *cxGroupBox4() const { return m_headerBox; }
    QFrame *Splitter1() const { return m_splitter; }
    QTabWidget *cxPageControl1() const { return m_pages; }
    QTabWidget *materialPages() const { return m_materialPages; }
    QWidget *LayoutControl_TempleteState() const { return m_stateGroup; }
    QLabel *ImageEnDBView3() const { return m_productPicture; }
    QToolBar *ToolBar1() const { return m_toolBar; }
    QAction *command(const QString &name) const;

    // Opened for the drawing program: the header box and its splitter hidden, 955 x 430,
    // captioned with the hint and the suffix.
    void ShowWithoutHeader(const QString &captionSuffix);

    void Qry_TemplateAfterOpen();
    void Qry_TemplateAfterClose();
    // Refuses (message 4, 1 or 44) unless a sheet is open, the header is not being edited
    // and the sheet is not audited.
    void CheckSheetUnlocked();
    // The guard of every change to the colours and sizes, the size chart (kind 0x4000) and
    // the material lines (0x8000): an open sheet whose header is not being edited, not
    // audited and made by the current user (messages 4, 1, 44, 75 naming the tab).
    void CheckSubTableEditable(int kind);
    ColourSizeTab &colourSizes() const { return *m_colourSizes; }
    SizeChartTab &sizeChart() const { return *m_sizeChart; }
    MaterialsTab &materials() const { return *m_materials; }
    SewingProcessTab &sewingProcess() const { return *m_sewing; }
    SheetHeaderPickers &headerPickers() const { return *m_pickers; }
    PackingTab &packing() const { return *m_packing; }
    ProductPictureMenu &productPicture() const { return *m_pictureMenu; }
    SheetPicturesTab &sheetPictures() const { return *m_picturesTab; }
    FusingTab &fusing() const { return *m_fusing; }
    SewingProjectTab &sewingProject() const { return *m_sewingProject; }
    void SetSheetEditMode(bool browse);
    // Loads the active tab for the open sheet.
    void runActiveTabShow();
    // The current row of the product-picture list in the header view.
    void showProductPicture();
    // The product-picture list on the pictures of the style number's styles.
    void loadStylePictures(const QString &styleNo);

    void tbAddClick();
    void tbEditClick();
    void tbDelClick();
    void tbSaveClick();
    void tbCancelClick();
    void tbFindClick();
    // "数据导入": sheets from a workbook's rows, by the import rules of the editor's summary grid.
    void ToolButton1Click();
    // "EXCEL导入规则设定" below "数据导入": whole sheets from a chosen workbook by block rules
    // (TTempleteInput); the last imported sheet is opened afterwards.
    void ExcelRuleSettingClick();
    // Opens a sheet found by the user (picked or imported), the colour and size grid first.
    void openFoundSheet(const QString &key);
    // Raises a stamp of the open sheet (its header, a side of its chart...) in the
    // connection's transaction; another user's save since is refused with their name and the
    // sheet reloaded when the user wants.
    StampClaim claimStamp(qelvo::ado::Connection &connection, const QString &kind, const QString &key,
                          qelvo::ado::RecordStamp &stamp, const QString &record,
                          const std::function<void()> &afterReload = {});
    // Drops the header's edit and opens the open sheet again as stored.
    void reloadSheet();
    // Tells, when a tab shows only the first of the sheet's sizes, that the others' values
    // (what: "数量", "尺寸") are kept as stored.
    void warnPastSizes(int shown, int past, const QString &what);
    // The edit stamp of the header as the sheet was opened or last saved here.
    qelvo::ado::RecordStamp &headerStamp() { return m_headerStamp; }
    static constexpr const char *HeaderStampKind = "JqTemplete";

    // The form's key preview; true when the key was taken.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // Asks for the unsaved header; false keeps the window open.
    bool FormCloseQuery();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InitMessages();
    void FormShow();
    void buildHeader();
    void buildTabs();
    void openSheet(const QString &key);
    // The sheet's header row and its edit stamp.
    void openSheetRow(const QString &key);
    void applyTabSettings();
    void refuseAt(int message, QWidget *box);
    void Qry_TemplateNewRecord();
    void storeNewStyle(const QString &styleNo);
    // What the user typed into the header, to be put back when a save fails.
    struct HeaderEdit
    {
        bool inserting = false;
        QVariantMap values;
    };
    HeaderEdit typedHeader() const;
    void restoreTypedHeader(const HeaderEdit &typed);
    // The header's writes, in one transaction; false when another user's save refused it.
    bool writeHeader(const QString &number, const QString &styleNo, bool &newStyle);
    bool editingHeader() const;
    // Whether the header being edited differs from what it held when the edit began (a
    // product picture appended for a new style counts).
    bool headerChanged() const;
    QList<QVariant> headerValues() const;
    QString boxText(const QString &field) const;
    void runCommand(void (TSizeFrm::*handler)());

    SheetServices m_services;
    ClientDataSet *m_sheet;
    ClientDataSet *m_stylePictures;
    QFrame *m_headerBox;
    QFrame *m_splitter;
    QToolBar *m_toolBar;
    SheetHeaderBoxes *m_header;
    QLabel *m_productPicture;
    QWidget *m_stateGroup;
    QLabel *m_stamp;
    QTabWidget *m_pages;
    QTabWidget *m_materialPages;
    ColourSizeTab *m_colourSizes;
    SizeChartTab *m_sizeChart;
    MaterialsTab *m_materials;
    SewingProcessTab *m_sewing;
    SheetHeaderPickers *m_pickers;
    ProductPictureMenu *m_pictureMenu;
    SheetPicturesTab *m_picturesTab;
    PackingTab *m_packing;
    FusingTab *m_fusing;
    SewingProjectTab *m_sewingProject;
    qelvo::ado::RecordStamp m_headerStamp;
    bool m_closeAccepted = false;
    QList<QVariant> m_headerBegun;
    bool m_shown = false;
};
