#pragma once

#include <QDialog>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

class ClientDataSet;
class DataSetGrid;
class QAction;
class QLabel;
class QSplitter;
class QStackedWidget;

// The template sheet a new file is bound to, as the task page hands it back.
struct BoundSheet
{
    QString mid;
    QString sheetNo;     // cTempleteNo
    QString styleNo;     // cCompStyleNo
    QString sizes;       // cSize
    QString styleType;   // cStyleType
    QString styleSeries; // cStyleSeries
};

// "任务绑定": the chooser of a pattern task (page 0, the user's sheets waiting for a pattern
// file, overdue ones red) or of a stored file (page 1, over the opener's statement). It
// only chooses; the opener reads the chosen row after OK.
class TBindFrm final : public QDialog
{
    Q_OBJECT
public:
    enum Message
    {
        OverdueQuestion = 0,
        SheetPictureTitle = 1,
        StylePictureTitle = 2,
        MessageCount
    };

    explicit TBindFrm(QWidget *parent = nullptr);
    ~TBindFrm() override;

    // The page the opener chose before showing: 0 tasks, 1 files.
    int Page = 0;
    QStringList Ary_Txt;
    // The overdue question with Yes and No: true for Yes.
    std::function<bool(const QString &text)> askYesNo;

    ClientDataSet &ADOQuery1() const { return *m_tasks; }
    ClientDataSet &ADOQuery3() const { return *m_files; }
    ClientDataSet &Qry_StylePic() const { return *m_picture; }
    DataSetGrid *cxGrid4DBTableView1() const { return m_taskGrid; }
    DataSetGrid *cxGridDBTableView2() const { return m_fileGrid; }
    QLabel *fileHint() const { return m_fileHint; }
    QSplitter *cxSplitter2() const { return m_splitter; }
    bool pictureShown() const;
    void setPictureShown(bool shown);

    // Loads the task page.
    void cxTabSheet1Show();
    void ADOQuery1AfterScroll();
    // Whether a task row is overdue: due before today.
    bool isOverdue(int row) const;
    void cxGrid4DBTableView1CellDblClick();
    void ImageEnDBView1DblClick();
    void N1Click();
    void cxGridDBTableView2CellDblClick();

    // The task chooser over the user's pattern tasks with the caption; the chosen sheet
    // after OK.
    static std::optional<BoundSheet> ChooseTask(const QString &caption, QWidget *parent);
    // The file chooser over the statement with the caption, the current key preselected and
    // the hint shown: the chosen MID after OK, else empty.
    static QString PickFileRecord(const QString &caption, const QString &statement,
                                  const QVariantList &values, const QString &currentKey, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InitMessages();
    BoundSheet chosenSheet() const;

    ClientDataSet *m_tasks;
    ClientDataSet *m_files;
    ClientDataSet *m_picture;
    QStackedWidget *m_pages;
    DataSetGrid *m_taskGrid;
    DataSetGrid *m_fileGrid;
    QLabel *m_sheetPicture;
    QLabel *m_fileHint;
    QSplitter *m_splitter;
    // Whether the last row change found the picture pane open (and so read the picture).
    bool m_pictureRead = false;
    QAction *m_viewSheet;
    bool m_loading = false;
};
