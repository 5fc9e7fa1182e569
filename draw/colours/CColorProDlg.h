// The colour-scheme dialog (dialog 539): random colourings of the active drawing's plain fills
// (mode 0) or fabric mixes of its material fills (mode 1), stepped by hand or as a slide show
// and previewed by the kernel; good ones go into a cache labelled with the nearest library
// colour, and the ticked cached ones become colour-scheme drawings of the style task.
#pragma once

#include "ColourContext.h"
#include "ColourSchemeList.h"
#include "SchemeElements.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "kernel/FillColorRegion.h"

#include <QRandomGenerator>
#include <QVector>

#include <array>

class CColorButton;
class CSchemePicButton;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;

// One cached scheme: the scheme's values, its thumbnail and the nearest library colour.
struct StruColorScheme
{
    QVector<int> materialIndexes;
    QVector<int> colours;
    QString thumbnailPath;
    int selected = 0;
    NearestColour nearest;
};

class CColorProDlg : public CBCGPBaseLanguageDlg, public SchemeElements
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 539;
    static constexpr int ResultOk = 1047;
    static constexpr int ResultCancel = 1048;
    static constexpr int PreviousButton = 1042, NextButton = 1043, StartButton = 1044, PauseButton = 1045;
    static constexpr int SaveButton = 1046, CacheButton = 1049, OkButton = 1047, CancelButton = 1048;
    static constexpr int ColourModeRadio = 1260, FabricModeRadio = 1261;
    static constexpr int WorkingScrollBar = 1127, CacheScrollBar = 1560, SpeedSlider = 1335;
    static constexpr int FirstWorkingButton = 130000, WorkingButtons = 12;
    static constexpr int FirstCacheButton = 5600, CacheButtons = 6;
    static constexpr int SlideTimer = 1;
    static constexpr int AddElementMessage = 2031;

    explicit CColorProDlg(ColourContext &context, QWidget *parent = nullptr);
    ~CColorProDlg() override;

    // The source of the shuffles (the process's own unless a test gives a seeded one).
    void SetRandom(QRandomGenerator *random) { m_random = random; }

    // Stepping: the next or previous scheme of the active mode.
    void OnPrevious();
    void OnNext();
    void OnStart();
    void OnPause();
    void OnModeChanged();
    void OnSpeedChanged(int position);
    void OnAddElement();
    // A working colour or fabric appended; the range of the working panel follows the count.
    void AppendWorkingColour(COLORREF colour) override;
    void AppendFabricRegion(const FillColorRegion &region) override;
    void OnDeleteElement(int controlId);
    // The cache: the current scheme into it, a cache button's tick, the ticked ones saved.
    void OnNewCachedScheme();
    void OnToggleCached(int controlId);
    void OnSave();
    // 2032 deletes a working element, 2029 ticks a cached scheme, 2031 adds a working element.
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;

    int m_nMode = 0;
    int m_nLastAdded = -1;
    int m_bBusy = 0;
    int m_nSpeed = 3;
    int m_bRunning = 0;
    int m_nWorkingCount = 0;
    int m_nColourRegions = 0;
    int m_nMaterialSlots = 0;
    QVector<int> m_workingColours;
    ZqList<FillColorRegion> m_materialRegions;
    QVector<int> m_sameColourGroups;
    QVector<int> m_sameMaterialGroups;
    ColourSchemeList m_colourSchemes;
    ColourSchemeList m_fabricSchemes;
    QList<StruColorScheme> m_cache;

    // The preview (none when the program gives none).
    SchemePreview *m_pPreview;
    std::array<CColorButton *, WorkingButtons> m_workingButtons{};
    std::array<CSchemePicButton *, CacheButtons> m_cacheButtons{};
    QScrollBar *m_pWorkingBar;
    QScrollBar *m_pCacheBar;
    QSlider *m_pSpeed;
    QLabel *m_pCurrentIndex;
    QLabel *m_pCount;
    QGroupBox *m_pWorkingGroup;
    QPushButton *m_pCacheButton;
    QRadioButton *m_pFabricMode;

protected:
    bool OnInitDialog() override;
    void timerEvent(QTimerEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    ColourSchemeList &ActiveSchemes() { return m_nMode == 0 ? m_colourSchemes : m_fabricSchemes; }
    void RefreshWorkingPanel();
    void SetWorkingRange();
    // The next (or previous) scheme of the active mode shown; nothing without colours or fabrics.
    void Step(bool forward);
    void ShowCurrentScheme();
    void ShowCurrentIndex();
    void StopSlideShow();
    void ShowWorkingMenu(CColorButton *button, const QPoint &globalPos);
    // Fabric schemes with indexes past the fabrics as -1, for the kernel.
    QVector<int> BoundedIndexes(const QVector<int> &indexes) const;
    void SetCacheRange();
    void RefreshCachePanel();
    void SaveScheme(const StruColorScheme &scheme, const SchemeSource &source, int number);

    ColourContext &m_context;
    QRandomGenerator *m_random;
    int m_nTimer = 0;
};
