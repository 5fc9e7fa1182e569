// The standard colour dialog (dialog 1973 "标准颜色"): a grid of every library colour with an
// edit panel to add, change and delete colours. The frame opens it to keep the library; other
// dialogs open it to pick one colour, which it hands back through its result code (1047) and
// the four result members.
#pragma once

#include "LibraryColour.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ColourChooser.h"

#include <array>

class CInfoGridCtrl;
class ColourContext;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QToolButton;
class QWidget;

class CStandardColorDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1973;
    static constexpr int ResultPicked = 1047;
    static constexpr int ResultCancelled = 1048;
    static constexpr int GridId = 298;
    static constexpr int NewButton = 1463;
    static constexpr int EditButton = 1043;
    static constexpr int DeleteButton = 1044;
    static constexpr int SaveButton = 1045;
    static constexpr int CancelEditButton = 1046;
    static constexpr int PickButton = 1102;
    static constexpr int CloseButton = 1189;
    static constexpr int ColourButton = 1474;
    static constexpr int ColourBox = 1476;
    // The nine edit fields in the order of the edited grid columns 1-5 and 7-10.
    static constexpr std::array<int, 9> FieldIds = {1465, 1117, 1118, 1120, 1122, 1126, 1123, 1124, 1125};
    static constexpr int ColumnCount = 13;
    static constexpr int SwatchColumn = 6;
    static constexpr int KeyColumn = 12;

    explicit CStandardColorDlg(ColourContext &context, QWidget *parent = nullptr);

    int DoModal();

    // Results after 1047.
    QString m_strColorNo;
    QString m_strColorEN;
    QString m_strColorSystem;
    COLORREF m_crColor = 0;

    QStandardItemModel *GridModel() const { return m_model; }
    CInfoGridCtrl *Grid() const { return m_grid; }
    bool IsEditPanelShown() const { return m_bPanelShown; }
    COLORREF CurrentColour() const { return m_crCurrent; }
    // The colour picker behind "..."; tests answer it.
    ColourChooserFunction m_chooseColour = &ChooseColour;

    void OnNew();
    void OnEdit();
    void OnDelete();
    void OnSave();
    void OnCancelEdit();
    void OnChooseColour();
    void OnPick();

protected:
    bool OnInitDialog() override;

private:
    void LoadColours();
    // After a refused save: the other user's colour in the row, its stamp kept.
    void ShowStoredColour(int row, const QString &mid);
    void ShowEditPanel(bool show);
    void SetToolButtons(bool panelShown);
    void ShowFields(const LibraryColour &colour);
    LibraryColour ReadFields() const;
    void WriteRow(int row, const LibraryColour &colour);
    void AppendRow(const LibraryColour &colour, bool withSerial);
    void ReturnRow(int row);
    int SelectedRow() const;
    void ApplyFilter(const QString &text);
    void PaintColourBox();

    ColourContext &m_context;
    QStandardItemModel *m_model;
    CInfoGridCtrl *m_grid;
    QLineEdit *m_filter;
    QWidget *m_panel;
    std::array<QLineEdit *, 9> m_fields{};
    QLabel *m_colourBox;
    QToolButton *m_toolButtons[5]{};
    QString m_strEditedMID;
    COLORREF m_crCurrent = 0xFFFFFF;
    int m_nEditedRow = -1;
    // The colours' edit stamps as listed or last saved here.
    QHash<QString, qelvo::ado::RecordStamp> m_stamps;
    bool m_bPanelShown = true;
};
