// One row of the style-effect combination pane: a caption, five picture windows, a scroll
// bar and the lock, replace and delete buttons. It shows the pictures of one drawing record
// and of the records that belong to it, five at a time, and frames the selected one. A plain
// object: the pane creates the controls and hands them over.
#pragma once

#include "kernel/ZqTypes.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <array>

class CPicTileButton;
class CSQLDataSetBase;
class QAbstractButton;
class QLabel;
class QScrollBar;
class QWidget;

class CPicStrip
{
public:
    static constexpr int Windows = 5;

    explicit CPicStrip(CSQLDataSetBase &dataSet) : m_dataSet(dataSet) {}

    // The row's controls, as the pane made them.
    QLabel *m_pCaption = nullptr;
    QWidget *m_pPlaceholder = nullptr;
    QScrollBar *m_pScrollBar = nullptr;
    QAbstractButton *m_pLockButton = nullptr;
    QAbstractButton *m_pReplaceButton = nullptr;
    QAbstractButton *m_pDeleteButton = nullptr;
    std::array<CPicTileButton *, Windows> m_pWindows{};

    // The strip refilled: the record's picture and those of the records that belong to it
    // (oldest first).
    void AddDrawingPicture(const QString &key);
    void LoadStyleNumber(const QString &key);
    bool UpdateScrollBar();
    void ShowControls(bool show);
    void SelectPicture(int index);
    bool ShowFrom(int first);
    void HighlightSelection();
    void Clear();
    void CopyFrom(const CPicStrip &other);

    const QList<QByteArray> &pictures() const { return m_pictures; }
    const QStringList &keys() const { return m_keys; }
    CPicTileButton *selectedWindow() const { return m_pSelected; }
    int m_nSelected = 0;
    bool m_bLocked = false;

private:
    QByteArray ReadPicture(const QString &key);
    void Unframe();
    void Frame(CPicTileButton *window);

    CSQLDataSetBase &m_dataSet;
    QList<QByteArray> m_pictures;
    QStringList m_keys;
    CPicTileButton *m_pSelected = nullptr;
};
