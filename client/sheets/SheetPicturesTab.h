#pragma once

#include "SheetTabStamp.h"

#include <QObject>

class ClientDataSet;
class DataSetGrid;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QWidget;
class TSizeFrm;

// The editor's tab "样板图片": the sheet's own picture entries (JqTempletPic), each with one
// picture in the picture catalog (JqPicture, LID = the entry). An entry's picture is
// stored as soon as its file is chosen (or deleted at once); the entry itself on "保存". Each
// of these writes raises the tab's stamp and is refused when another user wrote first.
class SheetPicturesTab final : public QObject
{
    Q_OBJECT
public:
    SheetPicturesTab(TSizeFrm &editor, QWidget *page);
    ~SheetPicturesTab() override;

    // The six kinds (key, caption); the edit panel offers the first five.
    static const QList<std::pair<QString, QString>> &pictureKinds();

    ClientDataSet &ADOQuery4() const { return *m_entries; }
    ClientDataSet &Qry_TempPic() const { return *m_picture; }
    DataSetGrid *cxGrid3DBCardView1() const { return m_grid; }
    QWidget *cxGroupBox5() const { return m_panel; }
    QLineEdit *nameBox() const { return m_name; }
    QComboBox *kindBox() const { return m_kind; }
    QLineEdit *remarkBox() const { return m_remark; }
    QLabel *entryPicture() const { return m_shown; }
    QLabel *ImageEnDBView4() const { return m_panelPicture; }
    QMenu *Pop_TempPic() const { return m_entryMenu; }
    QAction *command(const QString &name) const;

    void cxTabSheet4Show();
    void LoadSheetPictures();
    void SetPictureEditState(bool browse);
    void ToolButton3Click();
    void ToolButton4Click();
    void ToolButton5Click();
    void ToolButton6Click();
    void ToolButton7Click();
    // The edit panel's picture: "添加(&A)..." and "删除(&D)".
    void A2Click();
    void D3Click();
    // A double click on an entry's picture.
    void CardPictureDblClick();

    // The entry name made of a chosen path: without its extension, the last 30 characters.
    static QString EntryNameOf(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refuseWithoutEntries();
    void openEntryPicture();
    void showEntryPicture();
    QString entryKey() const;
    // The picture catalog's table, named from the sheet's connection.
    static QString picturesTable();

    TSizeFrm &m_editor;
    ClientDataSet *m_entries;
    ClientDataSet *m_picture;
    QToolBar *m_bar;
    DataSetGrid *m_grid;
    QLabel *m_shown;
    QWidget *m_panel;
    QLineEdit *m_name;
    QComboBox *m_kind;
    QLineEdit *m_remark;
    QLabel *m_panelPicture;
    QMenu *m_entryMenu;
    QMenu *m_pictureMenu;
    SheetTabStamp m_stamp;
};
