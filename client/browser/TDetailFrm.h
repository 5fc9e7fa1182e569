#pragma once

#include "BrowseStateView.h"
#include "BrowseVariables.h"
#include "DetailFrmSettings.h"
#include "QuickSearch.h"
#include "WorkTask.h"

#include <QMainWindow>
#include <QPoint>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BrowseListPane;
class BrowsePager;
class BrowseSearch;
class BrowserInputHooks;
class BrowserFilters;
class BrowserQueries;
class ClientDataSet;
class DetailFrmControls;
class DetailTabs;
class FilePictureCommands;
class FileRowOpener;
class FourGridMenus;
class FourGridPage;
class ListCellActions;
class StylePicturePane;
class MessageCentre;
class OperationMessages;
class PeerNotifier;
class BrowseGrid;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;
class QToolButton;
class TDataModule2;
class TimerClock;

// What the data browser takes from the main tool-bar window that creates it.
struct DetailFrmContext
{
    QString titlePrefix;                                     // the main window's caption
    std::function<int()> openTaskCount = [] { return 0; };   // the main window's open tasks
    std::function<void(int tag)> setBrowserTag = [](int) {}; // the Tag of "电子文件"
    // A local file dropped on one of the five drop targets (by its object name); none: the
    // window's own uploads over uploadFile and Neighbours().deleteSourcesAfterUpload.
    std::function<void(const QString &target, const QStringList &paths)> filesDropped;
    // The main window stores a file (UploadChangedFile): the row's key, empty when not
    // stored; registered tells a new row.
    std::function<QString(const QString &file, bool makeThumbnail, bool &registered)> uploadFile =
        [](const QString &, bool, bool &registered) {
            registered = false;
            return QString();
        };
    // A stored file was opened for editing: the main window's last operated file and sheet.
    std::function<void(const QString &fileKey, const QString &sheetKey)> fileOpened = [](const QString &,
                                                                                         const QString &) {};
    // The source of the window's timers; the Qt event loop's when none is given.
    TimerClock *clock = nullptr;
    // The main window's work folder for pattern files and its download lists.
    QString *workFolder = nullptr;
    QStringList *lastDownloaded = nullptr;
    QStringList *downloadedSinceStart = nullptr;
    // The main window's current task, to which a new file is bound; nullopt clears it.
    std::function<void(const std::optional<WorkTask> &task)> setCurrentTask =
        [](const std::optional<WorkTask> &) {};
};

// The data browser: the window of the message centre, the stored files, the template
// sheets and the four-grid view, each a function chosen by a large bar button. It lives for
// the client's run; closing hides it and writes its settings.
class TDetailFrm final : public QMainWindow, public BrowseStateView
{
    Q_OBJECT
public:
    static constexpr int TextCount = 253;

    TDetailFrm(TDataModule2 &data, DetailFrmContext context, QWidget *parent = nullptr);
    ~TDetailFrm() override;

    QStringList Ary_Txt;

    DetailFrmControls &controls() const { return *m_controls; }
    // The detail tabs of the current row under the file and sheet lists.
    DetailTabs &detailTabs() const { return *m_detailTabs; }
    FilePictureCommands &pictureCommands() const { return *m_pictureCommands; }
    // The lists' style-picture pane "样板款式图" with the style pictures (ADOQuery1).
    StylePicturePane &ShowTempletePic() const { return *m_stylePictures; }
    // Opening the pane is refused in the sheet cards that show the style picture.
    bool ShowTempletePicBeforeOpen() const;
    // The opened pane loads the style pictures of the current file's or sheet's sheet.
    void ShowTempletePicAfterOpen();
    // The pane's picture large, titled with the sheet number of the shown list's row.
    void ImageEnDBView1DblClick();
    // The sheet of the current row (the file's LID, the sheet, the four-grid sheet) in the
    // sheet editor; refused without a sheet or when it is gone.
    void OpenLinkedSheet(int kind);
    ClientDataSet &ADOQuery3() const { return *m_files; }
    ClientDataSet &Qry_Template() const { return *m_sheets; }
    ClientDataSet &Qry_Msg() const { return *m_messages; }
    ClientDataSet &Qry_MsgHistory() const { return *m_pastMessages; }
    BrowseVariables &variables() { return m_variables; }
    const DetailFrmSettings &settings() const { return m_settings; }

    int currentFunction() const { return m_function; }
    DetailFrmContext &context() { return m_context; }
    bool createdForExportOnly() const { return m_exportOnly; }
    int lastLink() const { return m_lastLink; }

    void ApplyStartFunction();
    void LoadFileTypes();
    void SwitchFunction(const QString &buttonName);
    // The tool switch: the other start mode (pattern side, template side) and its list.
    void btn_SwitchClick();
    void OpenDefaultFilter();
    void dxNavBar1LinkClick(int link);
    // Whether a list is being counted (off the window's thread); its page list follows.
    bool pageCountWaiting() const;
    void ShowTaskCount();
    void ShowAuditButtonState(bool locked);
    void ShowMessageButton();
    // Back to the first row whose MID begins with the key, the row handler run once.
    void LocateFileRow(ClientDataSet &dataSet, const QString &key);
    void LoadCategoryTree();
    void categorySelected(QTreeWidgetItem *item);
    void FillDateTree(QTreeWidget *tree);
    void showPastMessages(int tag);
    void RefreshActiveFilter();
    void ShowColumnChooser();
    void ApplyColumnChooser();
    void ApplyFunctionSettingsMenu();
    void ApplyStateMenu();
    void ApplyFileMenu();
    void ApplySheetMenu();
    void ApplyCategoryMenu();
    // The page-size label's answer (text of the input box).
    void ChangePageSize(const QString &answer);
    void AskPageSize();
    void loadPage(int page);
    QStringList CheckedExtensions() const;
    int pageSizeOfFunction() const;
    bool isGovernor() const { return m_governor; }
    // The current row's double-click.
    void OpenCurrentRow();
    // TDetailFrm.OpenSelectedFile on the file list.
    void OpenSelectedFile();
    FileRowOpener &fileOpener() const { return *m_opener; }
    // A click and a double-click on a cell of the file or sheet list, by the cell's name.
    void fileCellClicked(const QString &name);
    void sheetCellClicked(const QString &name);
    void fileCellDoubleClicked(const QString &name);
    void sheetCellDoubleClicked(const QString &name);
    // Function 3's page: its style tree, cards and panels (LoadStyleTree, SelectStyleNode,
    // RefreshStyleTree).
    FourGridPage &fourGrid() const { return *m_fourGrid; }
    // The context menus of the four-grid panels with their copy sources.
    FourGridMenus &fourGridMenus() const { return *m_fourGridMenus; }
    // "转至四宫格": the current file's sheet (file page) or the current sheet (sheet page) in
    // the four-grid view, the sheet current in its style's sheets.
    void tlBtn_TransferClick();
    void FileToFourGrid();
    void SheetToFourGrid();
    // The links of "文件导航" that only the file list offers.
    static const QStringList &FileFunctionLinks();
    // The jump cells of the four-grid sheet table and pattern files: the sheet in the sheet
    // list, the file in the file list.
    void N86Click();
    void CADCAM3Click();
    // Function 3 with the style of the type, series and number selected.
    void ShowStyleInFourGrid(const QString &type, const QString &series, const QString &styleNo);
    MessageCentre &messageCentre() const { return *m_messageCentre; }
    // The card-picture chooser: the sheet cards show the item's picture, the style-picture
    // pane closed and hidden for the style picture, shown and open for the others; then the
    // card views. On popup the checked item is applied again.
    void N_ViewStylePicClick(QAction *item);
    void Popup_PicViewStylePopup();

    // The quick search of BarFind on Enter with the held keys; nothing for an empty text.
    void BarFindKeyDown(bool shift, bool ctrl);
    void BarFindEnter();
    void BarFindExit();
    // "查找相同系列板单" on the current sheet.
    void N_SearchSameStyleTemplateClick();
    // The locate edit's buttons: 0 find (also Enter), 1 previous match, 2 next match.
    void btn_LocatePropertiesButtonClick(int button);
    // Page buttons by Tag: 0 first, 1 previous, 2 next, 3 last; the page is opened again.
    void Img_FirstClick(int tag);
    void btn_RefreshClick();
    // The return button of the search result bar: the active query type again.
    void cxButton3Click();
    // WM_LOCATE_FILE with the name and key left by the associated-files dialog.
    void setLocateRequest(const QString &fileName, const QString &fileKey);
    void LocateRequestedFile();
    // A click on a date tree: the checked months filter the list.
    void TreeView_DesignClick(QTreeWidget *tree);
    // The lock-state choice: 0 not locked, 1 locked, 2 both.
    void cxRadioGroup1Click(int index);
    // The function of the button (_lbbtn_CAD or _lbbtn_Template) on its first link "全部",
    // at the row with the key.
    void OpenFunctionAtRecord(const QString &buttonName, const QString &key);

    // BrowseStateView
    void setOwnDataBox(bool visible, bool ticked) override;
    void showTab(int index) override;
    void setPageCount(int pageCount, int selected) override;
    void setViewMode(int mode) override;
    void setQueryTypePage(int page) override;
    void setRadioGroup(bool visible, bool enabled, int index) override;
    void setNavigationCaption(const QString &name, const QString &caption) override;
    void selectLink(int index) override;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InitMessageTexts();
    void createCellActions();
    void createFourGridAndMessages();
    void createDetailTabs();
    void createStylePicturePane();
    // The sheet cards show the style picture themselves ("显示款式图" checked).
    bool stylePictureInCards() const;
    // In the sheet list: the pane closed and hidden while the cards show the style picture.
    void applyStylePictureChoice();
    // The sheet cards' picture follows the checked card-picture item.
    void showCheckedCardPicture();
    // The side panels, detail tabs and columns of the file or sheet function: the links and
    // the extension list of the file list, the history tabs, the sync and progress-version
    // columns with system flag "b13", the grading columns with the link "放码文件".
    void SetupFunctionView(int function);
    void showScreenPlaces();
    void connectControls();
    void hookDropTargets();
    void applySettings();
    void SaveViewState();
    void fileRowChanged(ClientDataSet &dataSet);
    void sheetRowChanged(ClientDataSet &dataSet);
    void ApplyResultGrouping(int link);
    void ShowNavItemCount(int rows, int link);
    // A list's new filter: page 1 at once; the count and page cuts follow when counted off the
    // window's thread (QueuePageCount), then counted gets the number of rows. A link of -1 (a
    // search or the date tree) leaves the link captions as they are.
    void applyFileFilter(const SqlFragment &filter, const QString &groupColumns, int link,
                         std::function<void(int)> counted = {});
    void applySheetFilter(const SqlFragment &aliased, const SqlFragment &plain, const QString &groupColumns,
                          int link, std::function<void(int)> counted = {});
    // Counts the kind's list off the window's thread and fills its page list when the answer
    // comes (the kept state's, when the list was left meanwhile); the answer for a list that a
    // newer one of the kind replaced is dropped.
    void QueuePageCount(BrowseVariables::Kind kind, int link, std::function<void(int)> counted);
    // Runs next once the shown list's page list is there: at once, or after its count.
    void AfterPageCount(std::function<void()> next);
    // The page list of a counted list; the number of its rows.
    int ShowPageCount(BrowseVariables::Kind kind, int pageCount, qlonglong rows);
    void reportFailure(const QString &providerText);
    bool seesAllSheets();
    BrowseVariables::Kind kindOfFunction() const;
    ClientDataSet *dataSetOfFunction() const;
    QListWidgetItem *linkItem(const QString &name) const;
    void setViewCards(bool cards);
    // tlBtn_ViewCard / tlBtn_ViewRcrd: the view, and in the sheet list the style-picture pane.
    void viewButtonClicked(bool cards);
    void connectSearchControls();
    void RunListSearch(BrowseVariables::Kind kind, const QuickSearch::Condition &condition,
                       const QString &text);
    void resetNavigationCounts(const SqlFragment &visibleRows, const QString &table);
    void FocusGrid();
    BrowseListPane *paneOfFunction() const;
    std::unique_ptr<BrowseGrid> browseGridOfFunction();
    QString locateColumn() const;
    int lockChoice() const;
    // The checked months of the date tree over the list of its function.
    void applyDateFilter(QTreeWidget *tree);
    SqlFragment withLockClause(const SqlFragment &filter, bool aliased) const;
    void setCardMaskOf(int function, int mask);
    // The current row of a four-grid list in the function of the button (refused with the
    // catalogue text when the button is disabled); the tool switch first in that start mode.
    void jumpFromFourGrid(const ClientDataSet &rows, const QToolButton *button, int refusal,
                          int switchedMode);

    TDataModule2 &m_data;
    DetailFrmContext m_context;
    std::unique_ptr<ClientDataSet> m_files;
    std::unique_ptr<ClientDataSet> m_sheets;
    std::unique_ptr<ClientDataSet> m_messages;
    std::unique_ptr<ClientDataSet> m_pastMessages;
    std::unique_ptr<DetailFrmControls> m_controls;
    BrowseVariables m_variables;
    std::unique_ptr<BrowsePager> m_pager;
    std::unique_ptr<BrowseSearch> m_search;
    std::unique_ptr<BrowserQueries> m_queries;
    std::unique_ptr<BrowserFilters> m_filters;
    std::unique_ptr<PeerNotifier> m_notifier;
    std::unique_ptr<OperationMessages> m_operationMessages;
    std::unique_ptr<FileRowOpener> m_opener;
    std::unique_ptr<ListCellActions> m_cellActions;
    FourGridPage *m_fourGrid = nullptr;
    FourGridMenus *m_fourGridMenus = nullptr;
    std::unique_ptr<MessageCentre> m_messageCentre;
    DetailTabs *m_detailTabs = nullptr;
    StylePicturePane *m_stylePictures = nullptr;
    std::unique_ptr<FilePictureCommands> m_pictureCommands;
    DetailFrmSettings m_settings;
    QString m_titlePrefix;
    int m_function = 3;
    int m_lastLink = -1;
    // Per list kind: the counts asked for and the last answered, and the steps that wait.
    std::array<int, 3> m_pageCountsAsked{};
    std::array<int, 3> m_pageCountsAnswered{};
    std::array<std::vector<std::function<void()>>, 3> m_afterPageCount;
    bool m_layoutApplied = false;
    bool m_refilter = false;
    // A quick search's filter stands in the list (with or without rows): a link replaces it.
    bool m_searchStands = false;
    bool m_skipDefault = false;
    bool m_exportOnly = false;
    bool m_governor = false;
    bool m_visited[4] = {};
    SqlFragment m_lastFileLinkFilter;
    SqlFragment m_fileFilterBase;  // the file filter without its lock clause
    SqlFragment m_sheetFilterBase; // the aliased sheet filter without its lock clause
    bool m_sameStyleSearch = false;
    QString m_sameStyleType;
    QString m_sameStyleSeries;
    QString m_locateName;
    QString m_locateKey;
    QPoint m_dateTreeMouse;
};
