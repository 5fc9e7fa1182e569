// The theme reference pane (dialog 660) of the theme reference bar: a column of the pictures
// of one theme that are not reference sources, stacked 80 pixels a picture, over a tree of
// the themes under their types. "主题参考" takes the theme chosen in the tree, "当前主题" the
// theme of the active drawing's design task. Clicks on the pictures work as in the style
// reference strip; the lock button only changes its look.
#pragma once

#include "ThemePictureCells.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/DialogUnits.h"

#include <QStringList>

class CQoViewHost;
class PaneHost;
class QFrame;
class QRadioButton;
class QScrollBar;
class QToolButton;
class QTreeWidget;

class CDaoReferenceDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 660;
    // Its template is 100 dialog units wide; the pane takes that width when first shown.
    static constexpr int PaneWidth = DialogUnitsX(100);
    static constexpr int FrameId = 1302;
    static constexpr int ScrollBarId = 1127;
    static constexpr int ThemeReferenceId = 1318;
    static constexpr int CurrentThemeId = 1319;
    static constexpr int LockId = 1042;
    static constexpr int TreeId = 1317;
    static constexpr int CellHeight = 80;
    static constexpr int LockedBitmap = 871;
    static constexpr int LockedHotBitmap = 872;
    static constexpr int UnlockedBitmap = 873;
    static constexpr int UnlockedHotBitmap = 874;

    CDaoReferenceDlg(CQoViewHost &host, PaneHost &panes, QWidget *parent = nullptr);

    // The tree rebuilt from the themes, nothing selected.
    void FillThemeTree();
    // The pictures of the chosen theme, when it is another than the listed one.
    void ReloadPictures();
    void OnThemeReferenceRadio();
    void OnCurrentThemeRadio();
    void OnLockButton();

    ThemePictureCells &Cells() { return m_cells; }
    QFrame &Frame() const { return *m_frame; }
    QScrollBar &ScrollBar() const { return *m_scroll; }
    QTreeWidget &Tree() const { return *m_tree; }
    QToolButton &LockButton() const { return *m_btnLock; }
    QRadioButton &ThemeReferenceRadio() const { return *m_themeReference; }
    QRadioButton &CurrentThemeRadio() const { return *m_currentTheme; }
    int Mode() const { return m_nMode; }
    bool SyncTheme() const { return m_bSyncTheme; }
    const QStringList &Types() const { return m_arrTypes; }
    const QStringList &ThemeKeys() const { return m_arrThemeKeys; }

protected:
    bool OnInitDialog() override;
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CQoViewHost &m_host;
    PaneHost &m_panes;
    void InitLockButton();
    void ShowLockLook();

    QStringList m_arrTypes;
    QStringList m_arrThemeKeys;
    bool m_bSyncTheme = false;
    int m_nMode = -1;
    QFrame *m_frame;
    QScrollBar *m_scroll;
    QRadioButton *m_themeReference;
    QRadioButton *m_currentTheme;
    QToolButton *m_btnLock;
    QTreeWidget *m_tree;
    ThemePictureCells m_cells;
};
