// The style-template strip (dialog 658, "款式模板:"): seven previews of the style templates of
// the type chosen in the combo box, scrolled one template at a time. A clicked preview hands
// its template to the part-load tool (placed element by element with its fills); the popup
// deletes the active preview's template from its file and its library row; dropped drawing
// files become parts for the multi-template save. The templates are the containers of the
// part folder part_dir3, which the strip rewrites from the library rows when it opens.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/resources/PreviewPickTarget.h"
#include "kernel/CZqPartDatas.h"
#include "libs/partfile/CQoPartFile.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CQoPartPreviewView;
class CQoViewHost;
class PaneHost;
class CSQLDataSetBase;
class QComboBox;
class QFrame;
class QLabel;
class QScrollBar;

class CDaoMoBangDlg : public CBCGPBaseLanguageDlg, public PreviewPickTarget
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 658;
    static constexpr int LabelId = 1030;
    static constexpr int TypeBoxId = 1379;
    static constexpr int FrameId = 1240;
    static constexpr int ScrollBarId = 1127;
    static constexpr int FirstPreviewId = 8000;
    static constexpr int PreviewCount = 7;
    static constexpr int PopupMenu = 856;
    static constexpr int DeleteCommand = 33012;

    CDaoMoBangDlg(CQoViewHost &host, PaneHost &panes, QWidget *parent = nullptr);
    ~CDaoMoBangDlg() override;

    // The strip's opening: the type box, the part folder rewritten from the library rows,
    // its containers as the templates, the first type shown. The window's initialisation runs
    // it; the frame runs it again once the program's data set can be reached.
    void OpenTemplates();
    // Refills the type box, gives the containers their types and shows the chosen type.
    void ReloadTemplates();
    void ActivatePartLoadTool() override;
    // The preview at place was clicked: its template goes to the part-load tool.
    void OnLButtonDown(int place) override;
    // Command 33012: deletes the active preview's template after asking.
    void OnDeleteTemplate();
    // The type box's list closed.
    void ShowTemplatesOfType();
    // The scroll bar moved (by one for a line or page, to the thumb when dragged).
    void OnScrollTo(int position);
    // Dropped files: the .qod files become parts for the multi-template save.
    void OnDropFiles(const QStringList &paths);
    // A part named "款式模板" of copies of the drawing's curves, rectangles, circles and texts,
    // based at its middle; none when the file cannot be read.
    static std::unique_ptr<CZqPartDatas> ReadTemplateFile(const QString &path);

    int CountOfType(const QString &type) const;
    // The container at position among those of the type; null when there is none.
    CQoPartFile *NthOfType(int position, const QString &type) const;

    QComboBox *typeBox() const { return m_pTypeBox; }
    QScrollBar *scrollBar() const { return m_pScrollBar; }
    CQoPartPreviewView *preview(int place) const { return m_previews.value(place); }
    const std::vector<int> &zoomSteps() const { return m_zoomSteps; }

    // The type box's entry selected when it is refilled (the save dialogs set it).
    int m_nSelectedCategory = 0;
    // The templates: the containers of part_dir3, each with its type; new ones go at the end.
    std::vector<std::unique_ptr<CQoPartFile>> m_containers;
    // Where the dropped parts go: the multi-template save; none drops them.
    std::function<void(const QList<CZqPartDatas> &parts)> m_saveDroppedTemplates;

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    CQoViewHost &m_host;
    PaneHost &m_panes;
    CSQLDataSetBase *DataSet() const;
    void LoadTemplateTypes();
    void LoadTemplateFiles();
    void CollectTemplates();
    void AssignTemplateTypes();
    void CreatePreviews();
    void LayoutPreviews();
    void FillPreviews();
    void RefreshTips();
    void ShowPopupMenu(const QPoint &globalPos);
    // Counters set to one 0 per template, taken first from any tool that counts on them.
    void ResetZoomSteps();
    QString CurrentType() const;

    QLabel *m_pLabel;
    QComboBox *m_pTypeBox;
    QFrame *m_pFrame;
    QScrollBar *m_pScrollBar;
    QList<CQoPartPreviewView *> m_previews;
    // (name, type) of the template rows read when the strip opened.
    QList<std::pair<QString, QString>> m_typeOfName;
    std::vector<int> m_zoomSteps;
    int m_nLastScrollPos = -1;
};
