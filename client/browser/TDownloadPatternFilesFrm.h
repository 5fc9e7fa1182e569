#pragma once

#include "PatternDownloadQuery.h"
#include "PatternFileDownload.h"

#include <QDialog>
#include <QStringList>

class BrowseCardDelegate;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QModelIndex;
class QStackedWidget;
class QTabBar;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDataModule2;

// What the download window takes from the main window: its work folder and its lists.
struct DownloadWindowContext
{
    QString *workFolder = nullptr;
    DownloadedKeyLists lists;
};

// The pattern-file download window: lists the confirmed pattern files (and, when asked, the
// grading files) the user may take, writes the marked ones into the work folder and starts
// the marker program; previews and deletes local copies and clears the work folder.
class TDownloadPatternFilesFrm final : public QDialog
{
    Q_OBJECT
public:
    static constexpr int TextCount = 29;
    static constexpr const char *SettingsSection = "AutoInfo";
    // The file grid's views, in the order of its view bar.
    enum View
    {
        ListView,
        StyleCards,
        PreviewCards
    };

    TDownloadPatternFilesFrm(TDataModule2 &data, DownloadWindowContext context, QWidget *parent = nullptr);
    ~TDownloadPatternFilesFrm() override;

    QStringList Ary_Txt;

    // The list's statement as the window runs it.
    const PatternDownloadQuery &query() const { return m_query; }
    QTreeWidget *fileList() const { return m_list; }
    QListWidget *selectedList() const { return m_selected; }
    QLineEdit *folderBox() const { return m_folder; }
    QTabBar *viewBar() const { return m_viewBar; }
    // The card view of StyleCards or PreviewCards.
    QListView *cardView(View view) const;
    // The field of the card row under pos of the card view's viewport; empty between rows.
    QString cardFieldAt(View view, const QPoint &pos) const;

    void BuildBaseQuery();
    void ReloadList();
    void selectDateItem(PatternDownloadQuery::DateItem item);
    void search(PatternDownloadQuery::SearchWay way);
    void endSearch();
    void ToggleSelection(QTreeWidgetItem *row);
    // The folder picker; stores the folder unless it is the print-output folder.
    void ChooseWorkFolder();
    void cxButton14Click();
    void openFolder();
    void clearFolder();
    void previewLocalCopy();
    void deleteLocalCopy();
    void changeSampleState(int mode);
    void viewTemplateSheet();
    void filterByOwners(const QStringList &owners);
    void showView(View view);
    // A click (or double click) at pos on a card of a card view.
    void cardClicked(View view, const QPoint &pos, bool doubleClick);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Clicks on the card views' viewports.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InitMessages();
    void buildControls();
    void connectControls();
    QTreeWidgetItem *currentRow() const;
    QString rowText(const QTreeWidgetItem *row, int column) const;
    void refreshSelectedList();
    void ShowPreview();
    QListView *makeCardView(const QString &name, const QString &pictureField, QWidget *parent);
    // The thumbnail of the style's picture in the picture catalog; empty without one.
    QByteArray stylePictureOf(const QString &styleKey) const;
    void loadStylePictures();
    void showStylePictures(QTreeWidgetItem *row);
    void fillOwners();
    bool folderExists(bool focusOnMissing);
    void writeSettings() const;

    TDataModule2 &m_data;
    DownloadWindowContext m_context;
    PatternDownloadQuery m_query;
    PatternDownloadQuery::SearchField m_searchField = PatternDownloadQuery::SearchField::FileName;
    bool m_shownBefore = false;
    QLineEdit *m_folder = nullptr;
    QCheckBox *m_previewBox = nullptr;
    QListWidget *m_dates = nullptr;
    QLineEdit *m_searchBox = nullptr;
    QToolButton *m_searchFieldButton = nullptr;
    QListWidget *m_owners = nullptr;
    QTreeWidget *m_list = nullptr;
    QTabBar *m_viewBar = nullptr;
    QStackedWidget *m_views = nullptr;
    QListView *m_styleCards = nullptr;
    QListView *m_previewCards = nullptr;
    bool m_stylePicturesLoaded = false;
    bool m_releaseEndsDoubleClick = false;
    QLabel *m_resultBar = nullptr;
    QPushButton *m_endSearch = nullptr;
    QWidget *m_picturePanel = nullptr;
    QLabel *m_stylePicture = nullptr;
    QLabel *m_preview = nullptr;
    QGroupBox *m_selectedPanel = nullptr;
    QListWidget *m_selected = nullptr;
    QPushButton *m_download = nullptr;
    QCheckBox *m_excludeMarked = nullptr;
    QCheckBox *m_autoClose = nullptr;
    QCheckBox *m_confirmedOnly = nullptr;
    QCheckBox *m_withGrading = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_progressLabel = nullptr;
    QMenu *m_rowMenu = nullptr;
};
