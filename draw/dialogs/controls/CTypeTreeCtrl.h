// The material category tree. A right click shows the category menu (1709) and leaves, for
// the parent window, the texts of the item the menu acts on and of up to two of its
// ancestors; the chosen command then reaches the parent as a queued WM_COMMAND.
#pragma once

#include <QList>
#include <QTreeWidget>

class CTypeTreeCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    static constexpr int MenuNumber = 1709;
    enum Command
    {
        CommandNewMainType = 33174,
        CommandNewSubType = 33175,
        CommandEdit = 33176,
        CommandDelete = 33177,
        CommandRefresh = 33178,
    };

    explicit CTypeTreeCtrl(QWidget *parent = nullptr);

    QString m_strLevel1;
    QString m_strLevel2;
    QString m_strLevel3;
    QString m_strItemText;
    QString m_strParentText;
    QTreeWidgetItem *m_hSavedItem = nullptr;
    QTreeWidgetItem *m_hParentItem = nullptr;
    int m_bRightDown = 0;
    int m_bShowMenu = 1;
    // The menu's commands that the owner offers; empty offers every one.
    QList<int> m_lstMenuItems;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The item whose icon or label lies under a viewport point; the rest of its row misses.
    QTreeWidgetItem *ItemLabelAt(const QPoint &point) const;
    void OnRButtonDown(const QPoint &point);
    void OnRButtonUp(const QPoint &point);
    void TakeLevelTexts();
};
