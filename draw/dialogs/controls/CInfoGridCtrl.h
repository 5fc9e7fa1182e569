// The grid of the information panes: column and row headers, a corner cell (0, 0, 30, 20)
// that shows or hides the column chooser (with a tip saying so), and the column layout kept
// under a name and number for the rest of the run once a pane loaded it.
#pragma once

#include <QTableView>

class CColumnChooser;
class QLabel;
class QToolButton;

class CInfoGridCtrl : public QTableView
{
    Q_OBJECT

public:
    static constexpr int TipText = 62286;

    explicit CInfoGridCtrl(QWidget *parent = nullptr);
    // Saves the column layout when one was loaded.
    ~CInfoGridCtrl() override;

    // Remembers name and number and restores the layout kept under them; false when none.
    bool LoadColumnState(const QString &name, int number);
    bool SetWholeRowMode(bool wholeRow);
    // Whether the header allows hiding columns through the chooser (on by default).
    void SetColumnHidingAllowed(bool allowed) { m_bHidingAllowed = allowed; }

    bool IsColumnChooserVisible() const;
    void ToggleColumnChooser();
    CColumnChooser *ColumnChooser() const { return m_chooser; }
    QToolButton *CornerCell() const { return m_corner; }
    // The corner's own tip window.
    QLabel *CornerTip() const { return m_tip; }
    const QRect &CornerRect() const { return m_rcCorner; }

    QString m_strStateName;
    int m_nStateId = 0;
    bool m_bStateLoaded = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect m_rcCorner{0, 0, 30, 20};
    QToolButton *m_corner;
    QLabel *m_tip;
    CColumnChooser *m_chooser = nullptr;
    bool m_bHidingAllowed = true;
};
