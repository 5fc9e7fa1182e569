// The pattern-stitch panel (675), the stitch window's first page: colour, line width, line
// spacing and three row lines (line type, spacing, length, angle, stitch list). The twelve row
// numbers can be kept as a named template in the program's template map (key text -> name).
// The pattern-stitch tool reads the settings through GetSettings.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ColourChooser.h"
#include "draw/dialogs/controls/CLineStyleItem.h"

#include <QMap>

#include <array>

class CColorSwatchButton;
class CDrawItemCombo;
class QComboBox;
class QLineEdit;
class QScrollBar;

class CDaoHuaYangXDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 675;
    static constexpr int ColourButtonId = 61676;
    static constexpr int LineWidthId = 1291;
    static constexpr int LineSpacingId = 1293;
    static constexpr int TemplateNameId = 1337;
    static constexpr int SaveButtonId = 1042;
    static constexpr int EmptyNameText = 62106;
    // Per row: the line-type combo, the spacing, length and angle edits, their spin buttons,
    // the stitch button.
    struct RowIds
    {
        int combo, placeholder, spacing, length, angle, spacingSpin, lengthSpin, angleSpin, stitchButton;
        int spacingLabel, lengthLabel, angleLabel;
    };
    static constexpr std::array<RowIds, 3> Rows{{
        {127, 1280, 1286, 1287, 1119, 1288, 1289, 1290, 1043, 1283, 1284, 1285},
        {128, 1281, 1295, 1297, 1120, 1296, 1298, 1299, 1044, 1300, 1301, 1302},
        {129, 1282, 1303, 1305, 1121, 1304, 1306, 1307, 1045, 1308, 1309, 1310},
    }};
    // A typed row value becomes the record's value times this (two thirds, single precision).
    static constexpr float TypedScale = 0.6666667f;

    using TemplateMap = QMap<QString, QString>;

    // templates: the program's template map, kept by the caller (none: templates are off).
    explicit CDaoHuaYangXDlg(QWidget *parent = nullptr, TemplateMap *templates = nullptr);

    // Reads the controls; the three row records, colour, line width and line spacing.
    void GetSettings(std::array<CLineStyleItem, 3> &rows, COLORREF &colour, int &lineWidth, int &lineSpacing);
    // The twelve-number key of the current rows.
    QString TemplateKey() const;
    const std::array<CLineStyleItem, 3> &RowRecords() const { return m_rows; }

    ColourChooserFunction m_chooseColour = ChooseColour;

protected:
    bool OnInitDialog() override;
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;

private:
    struct RowControls
    {
        CDrawItemCombo *combo = nullptr;
        std::array<QLineEdit *, 3> edits{};
        std::array<QScrollBar *, 3> spins{};
        std::array<QWidget *, 3> labels{};
        std::array<int, 3> values{};
    };

    void EnableRow(int row, int lineType);
    void OnRowValueChanged(int row, int field);
    void LookUpTemplate();
    void SaveTemplate();
    void ApplyTemplate(const QString &name);
    void OnColourButton();
    void OnStitchButton(int row);
    void ReadControls();
    void WriteControls();

    TemplateMap *m_pTemplates;
    std::array<CLineStyleItem, 3> m_rows;
    std::array<RowControls, 3> m_rowControls;
    COLORREF m_crColour = 0;
    CColorSwatchButton *m_wndColour = nullptr;
    QLineEdit *m_editLineWidth = nullptr;
    QLineEdit *m_editLineSpacing = nullptr;
    QComboBox *m_wndTemplateName = nullptr;
    bool m_bReady = false;
    bool m_bWriting = false;
    int m_nLineWidth = 0;
    int m_nLineSpacing = 10;
};
