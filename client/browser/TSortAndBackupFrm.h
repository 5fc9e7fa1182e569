#pragma once

#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class TDataModule2;

// "进度与备份": gives a file a new progress version (its previous state kept as a version)
// or takes a change backup of its current state. The opener sets the file, its progress
// version and the mode (0 progress, 1 backup; for backup only it also disables the radio
// group and hides Panel2) and shows it modally; it closes with OK only after it did
// something, with the kind done in DoneKind.
class TSortAndBackupFrm final : public QDialog
{
    Q_OBJECT
public:
    explicit TSortAndBackupFrm(TDataModule2 &data, QWidget *parent = nullptr);

    QString FileMID;
    QString CurrentSort;
    int Mode = 0;
    int DoneKind = 0;
    QStringList Ary_Txt;

    // The backup-only form of the opener: mode 1, radio group disabled, Panel2 hidden.
    void setBackupOnly();

    // What showing does: the button "C" by right 0x8, the picks, the mode, the focus.
    void FormShow();
    void cxRadioGroup1Click();
    void cxButton1Click();
    void btn_OKClick();
    void LoadProgressVersions();

    QGroupBox *cxRadioGroup1;
    QButtonGroup *radioItems;
    QWidget *Panel2;
    QComboBox *cxComboBox1;
    QPushButton *cxButton1;
    QPlainTextEdit *cxMemo1;
    QPushButton *btn_OK;
    QPushButton *btn_Cancel;

private:
    void showEvent(QShowEvent *event) override;
    void setProgressVersion();
    void takeBackup();

    TDataModule2 &m_data;
};
