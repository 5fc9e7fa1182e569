#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class BandedHeaderView;
class ClientDataSet;
class ClientDataSetModel;
class QAction;
class QLabel;
class QMenu;
class QPoint;
class QSplitter;
class QTableView;
class QToolBar;

namespace qelvo::ado {
class Connection;
}

// The fabrics and trims of a template sheet: the banded grid cxGrid10 over Qry_Material
// (material columns, then one band of size text, quantity per piece and number of
// pieces per size of the sheet), the tool bar ToolBar1 with its five commands, and the
// picture of the current material (ImgEnView_MatPic over Qry_MatPic) beside the grid in
// the splitter sp_MatPic. One panel, moved between the tab that shows it.
class SheetMaterialPanel final : public QWidget
{
    Q_OBJECT
public:
    // Size bands of the grid; a sheet with more sizes shows these and a note.
    static constexpr int SizeBands = 25;
    static constexpr int FirstSizeBand = 2;

    // formTexts: the data browser's numbered texts (Ary_Txt).
    SheetMaterialPanel(qelvo::ado::Connection &connection, const QStringList &formTexts,
                       QWidget *parent = nullptr);
    ~SheetMaterialPanel() override;

    // The key of the sheet the commands work on, asked afresh by each command.
    std::function<QString()> sheetKey = [] { return QString(); };
    // The sheet that "刷新" of the grid's menu reloads (the four-grid sheet); empty: none.
    std::function<QString()> refreshSheetKey = [] { return QString(); };
    // The question before a delete: true for Yes.
    std::function<bool(const QString &text)> askYesNo;
    // The signed-in user, whom the lines' edit stamp names after a write of the panel.
    std::function<QString()> userCode = [] { return QString(); };

    ClientDataSet &Qry_Material() const { return *m_materials; }
    ClientDataSet &Qry_MatPic() const { return *m_pictures; }
    BandedHeaderView &header() const { return *m_header; }
    QTableView &grid() const { return *m_grid; }
    QAction *action(const QString &name) const;
    // The note shown when the sheet has more sizes than the grid has bands.
    QString note() const;
    bool editMode() const { return m_editMode; }

    // Loads the materials of the sheet with their size bands; an empty key closes the list
    // and gives false.
    bool OpenSheetMaterials(const QString &sheetKey);
    void SetMaterialBrowseMode(bool browse);
    // Whether the picture pane is open (not collapsed to nothing).
    bool picturePaneOpen() const;
    void setPicturePaneOpen(bool open);

    void Material_InsertClick();
    void Material_EditClick();
    void Material_DeleteClick();
    void Material_SaveClick();
    void Material_CancelClick();
    // Qry_MaterialAfterScroll: the current material's pictures.
    void materialRowChanged();
    // "刷新" of the grid's menu Pop_SubTemplete: the list closed and reloaded for the sheet.
    void RefreshMaterials();
    // The menu Pop_SubTemplete, which the accompanying pieces of the four-grid sheet share;
    // opened at the point of the view, on those pieces or on the material grid.
    QMenu *Pop_SubTemplete = nullptr;
    void PopUpPartsMenu(QWidget *view, const QPoint &at, bool onAccompanyingPieces);
    bool partsMenuOnAccompanyingPieces() const { return m_menuOnPieces; }
    // "刷新" opened on the accompanying pieces: they are loaded again.
    std::function<void()> refreshAccompanyingPieces = [] {};
    // The material picture large (double-click of ImgEnView_MatPic).
    void ImgEnView_MatPicDblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildGrid();
    void showPicture();
    void setBandZeroEditable(bool editable);
    QString formText(int index) const { return m_formTexts.value(index); }

    qelvo::ado::Connection &m_connection;
    const QStringList &m_formTexts;
    std::unique_ptr<ClientDataSet> m_materials;
    std::unique_ptr<ClientDataSet> m_pictures;
    ClientDataSetModel *m_model = nullptr;
    class EditableColumnsModel *m_proxy = nullptr;
    BandedHeaderView *m_header = nullptr;
    QTableView *m_grid = nullptr;
    QToolBar *m_bar = nullptr;
    QSplitter *m_splitter = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_note = nullptr;
    QString m_commandSheetKey;
    bool m_handlerDetached = false;
    bool m_editMode = false;
    bool m_menuOnPieces = false;
};
