#pragma once

#include <QString>

class QAction;
class QToolButton;
class QWidget;

// The quick operations of the main window's drop-down on the file stored or registered
// last: a backup into its history and the audit lock. The pending file lives in the items:
// the drop-down's hint is its path, each item's data its record key.
class QuickFileOperations
{
public:
    QuickFileOperations(QWidget &owner, QToolButton &subItem, QAction &backUp, QAction &issue,
                        QAction &audit);

    void SetQuickOpsFile(const QString &path, const QString &mid);
    void ResetQuickOps();
    // The image of the data module's ImgLst_MainFrm shown on the drop-down (0 idle, 1 pending).
    void SetQuickOpsGlyph(int index);
    int glyphIndex() const { return m_glyph; }
    QString pendingPath() const;
    QString pendingKey() const;

    // Btn_BackUpClick and Btn_AuditClick.
    void BackUp();
    void AuditLock();

    // The prompt of the operation kind (0 backup, 1 version, 2 audit): true on OK, with the
    // remark typed (empty when the placeholder stayed).
    bool ShowQuickOperationDialog(int kind, QString &memo);

private:
    struct Item
    {
        QAction *action;
        int captionText;
        int pendingImage;
        int idleImage;
    };
    void setPending(const Item &item, const QString &fileName, const QString &mid);
    void setIdle(const Item &item);
    bool hasPendingFile(const Item &item);

    QWidget &m_owner;
    QToolButton &m_subItem;
    Item m_backUp;
    Item m_issue;
    Item m_audit;
    int m_glyph = 0;
    bool m_backUpBusy = false;
    bool m_auditBusy = false;
};
