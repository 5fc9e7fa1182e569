#pragma once

#include "WorkTask.h"

#include <QDate>
#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>

class ClientDataSet;
class DataSetGrid;
class FileTypeTable;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QStackedWidget;
namespace qelvo::ado {
class Connection;
}

// The dates and masters of the scheduling page; a date box may be empty.
struct SheetSchedule
{
    std::optional<QDate> patternDate;  // "纸样交板期"
    std::optional<QDate> sampleDate;   // "车板交板期"
    std::optional<QDate> requiredDate; // "要求交板期"
    QString patternMaster;             // "纸样师傅"
    QString sampleMaster;              // "车板师傅"
};

// "公用窗体2": one of three pages chosen by the opener: the user's follow-up pattern tasks,
// the tasks free to take, each with a new file made for the task, or the scheduling form of
// one template sheet.
class TPublicFrm2 final : public QDialog
{
    Q_OBJECT
public:
    enum class Page
    {
        Scheduling, // cxTabSheet1 "样板排期"
        FollowUp,   // cxTabSheet3 "后续工作项"
        SelfPick,   // cxTabSheet4 "自取工作 - 板单信息"
    };
    enum Message
    {
        NoPicture = 18,
        SheetGone = 21,
        SheetHasFile = 23,
        MasterChanged = 24,
        MessageCount = 25
    };

    explicit TPublicFrm2(QWidget *parent = nullptr);
    ~TPublicFrm2() override;

    Page page = Page::FollowUp;
    QStringList Ary_Txt;
    // The user's file types (entry 0 the drawing file), for the new-file submenus.
    const FileTypeTable *fileTypes = nullptr;
    // Seams: the main window's current task, the new file of the extension, the user picker
    // (mode, caption) and the sheet editor.
    std::function<void(const WorkTask &task)> setCurrentTask = [](const WorkTask &) {};
    std::function<void(const QString &extension)> createAndOpenFile;
    std::function<QString(const QString &mode, const QString &caption)> pickUser;

    ClientDataSet &Qry_TemplateTask() const { return *m_tasks; }
    ClientDataSet &Qry_Picture() const { return *m_picture; }
    DataSetGrid *taskGrid() const { return m_grid; }
    QMenu *newFileMenu() const { return m_newFileMenu; }

    // The task page's rows again.
    void loadTasks();
    void Qry_TemplateTaskAfterScroll();
    void ImageEnDBView1DblClick();
    // Refuses (and reloads the page) when the task is gone, has a pattern or grading file, or,
    // on the follow-up page, has another pattern master.
    void CheckTaskUsable(const QString &taskKey);
    void CreateFileForTask(const QString &extension);
    void N_ViewTemplateInfoClick();
    bool pictureShown() const;

    // The scheduling page.
    void setSchedule(const SheetSchedule &schedule);
    SheetSchedule schedule() const;
    void cxButtonEdit1PropertiesButtonClick();
    void cxButtonEdit2PropertiesButtonClick();
    void Btn_OkClick();

    // The number of the user's follow-up work items.
    static int CountFollowUpWorkItems(qelvo::ado::Connection &connection, const QString &userCode);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InitMessages();
    void buildFileKindMenu();
    void refuse(int message, const QString &detail = {});
    QString taskText(const QString &field) const;

    ClientDataSet *m_tasks;
    ClientDataSet *m_picture;
    QStackedWidget *m_pages;
    DataSetGrid *m_grid;
    QLabel *m_stylePicture;
    QSplitter *m_splitter;
    // Whether the last row change found the picture pane open (and so read the picture).
    bool m_pictureRead = false;
    QMenu *m_taskMenu;
    QMenu *m_newFileMenu;
    QDateEdit *m_patternDate;
    QDateEdit *m_sampleDate;
    QDateEdit *m_requiredDate;
    QLineEdit *m_patternMaster;
    QLineEdit *m_sampleMaster;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QWidget *m_buttonBar;
    bool m_loading = false;
};
