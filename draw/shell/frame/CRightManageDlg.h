// The rights dialog (572, "权限分配"): every user of SysUserDef in a grid below a strip of
// four picture buttons, new, modify, delete and exit.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <array>

class QTableWidget;

class CRightManageDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 572;
    static constexpr int GridId = 1126;
    static constexpr int StripHeight = 50;
    static constexpr int ButtonSize = 50;
    static constexpr int StripBitmap = 1001;
    enum Button
    {
        NoButton = 0,
        NewButton = 1,
        ModifyButton = 2,
        DeleteButton = 3,
        ExitButton = 4,
        // DrawToolButton's numbers for the whole strip in its normal look.
        WholeStrip = 5,
        WholeStripAnyState = 6
    };
    enum Look
    {
        Normal = 1,
        Hover = 2,
        Pressed = 3
    };
    static const int GridColumnWidths[9];

    explicit CRightManageDlg(QWidget *parent = nullptr);

    // The button under a point of the client area; a point on a shared border belongs to the
    // button on its left.
    static int ButtonAt(QPoint point);
    // The bitmap of a button in a look.
    static int ButtonBitmap(int button, int look);

    // Runs the dialog; 0 at once when the users could not be loaded.
    int DoModal();
    // Fills the grid from SysUserDef; false (the dialog ended with 0) after a failed read.
    bool LoadUsers();
    void DrawToolButton(int button, int look);
    void OnNewUser();
    void OnModifyUser();
    void OnDeleteUser();

    QTableWidget *m_wndGrid = nullptr;
    QString m_strSelectedCode;
    int m_nSelectedRow = -1;
    bool m_bTrackingLeave = false;
    // The look of each button as drawn over the strip.
    std::array<int, 4> m_looks = {Normal, Normal, Normal, Normal};

protected:
    bool OnInitDialog() override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetUpGrid();
    void ApplyLayout();
    void OnGridClick(int row);
    void OnHeaderClick(int column);
    void EndWithoutUsers();

    bool m_bLoadFailed = false;
    int m_nSortColumn = -1;
    bool m_bSortAscending = true;
};
