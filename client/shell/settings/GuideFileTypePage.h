#pragma once

#include "FileTypeRows.h"
#include "GuideContext.h"
#include "GuidePage.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QStandardItemModel;
class QTableView;

// Page 8 of the settings centre: the file types of the installation with their icons and
// the program of each extension on this workstation ("文件类型预设", editing), or the
// types the logged-in user enables ("文件类型设置", enabling).
class GuideFileTypePage final : public GuidePage
{
public:
    enum class Presentation
    {
        Enabling,
        Editing
    };
    enum Column
    {
        UseColumn,
        IconColumn,
        NameColumn,
        TypeColumn,
        MemoColumn,
        SystemColumn,
        ProgramColumn
    };

    explicit GuideFileTypePage(const GuideContext &context, QWidget *parent = nullptr);

    void setPresentation(Presentation presentation);
    Presentation presentation() const { return presentation_; }
    void open() override;
    bool leave() override;
    bool isEditing() const { return editing_; }

    void AddType();
    void EditType();
    void DeleteType();
    void SaveType();
    void CancelType();
    void AssignProgram();
    void CancelProgram();
    void RefreshIcons();
    void ExtractIcon();
    void UploadIcon();
    void DeleteIcon();
    // Files dropped onto the grid (editing presentation only).
    void DropFiles(const QStringList &files);
    // Makes the type row of the key current; false when there is none.
    bool selectType(const QString &mid);
    QString currentMid() const;

    QLabel *heading;
    QLabel *instructions;
    QTableView *typeGrid;
    QStandardItemModel *types;
    QLabel *programLabel;
    QAction *addAction;
    QAction *editAction;
    QAction *deleteAction;
    QAction *saveAction;
    QAction *cancelAction;
    QAction *refreshIconsAction;
    QWidget *editPanel;
    QLineEdit *extensionEdit;
    QCheckBox *enableBox;
    QComboBox *typeBox;
    QLabel *iconPicture;
    QLineEdit *memoEdit;
    QMenu *iconMenu;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadTypes();
    void appendRow(const FileTypeRow &row);
    void setEditMode(bool editing);
    void showIcon(const QByteArray &icon);
    void refreshProgramLabel();
    void proposeProgram(const QString &key);
    void writeProgram(const QString &key, const QString &program);
    int currentRow() const;
    // The current row when there is one and it is not a system row; otherwise -1 after
    // the warning (text 24, or systemRefusal).
    int changeableRow(const QString &systemRefusal) const;
    QString rowKey(int row) const;
    bool rowIsSystem(int row) const;
    QByteArray rowIcon(int row) const;
    QStringList tickedMids() const;
    QString programFolder() const;
    FileTypeRows rows() const;

    GuideContext context_;
    Presentation presentation_ = Presentation::Enabling;
    bool editing_ = false;
    bool newRow_ = false;
    QString editMid_;
    QByteArray editIcon_;
    QString iconSource_;
};
