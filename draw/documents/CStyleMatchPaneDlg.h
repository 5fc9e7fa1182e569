// The style-effect combination pane (dialog 1122) that the style-effect bar carries. It shows
// one picture strip per group of a combination drawing (type 10): the picture of the group's
// main drawing and those of the drawings that belong to it. Picking a picture puts that drawing
// into the group's place of the combination; the pane steps through combinations (by hand or
// one a second), locks groups, adds, replaces and deletes groups and saves the combination.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/panes/CPicStrip.h"

#include <QStringList>
#include <QTimer>

#include <functional>
#include <set>
#include <vector>

class CSketchloomApp;
class CSketchloomDoc;
class QPushButton;
class QToolButton;

class CStyleMatchPaneDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1122;
    static constexpr int Groups = 4;
    static constexpr int PreviousButtonId = 1043;
    static constexpr int StartButtonId = 1540;
    static constexpr int StopButtonId = 1541;
    static constexpr int NextButtonId = 1044;
    static constexpr int AddButtonId = 1045;
    static constexpr int SaveButtonId = 1046;
    static constexpr int FirstLockId = 1323;
    static constexpr int FirstReplaceId = 1553;
    static constexpr int FirstDeleteId = 1557;
    static constexpr int FirstCaptionId = 1531;
    static constexpr int FirstFrameId = 1535;
    static constexpr int FirstScrollBarId = 1127;
    static constexpr int FirstPictureWindowId = 6500;
    static constexpr int ShowInterval = 1000;
    static constexpr int CandidateDraws = 1000;

    // Picture-window id of slot s of group g.
    static constexpr int PictureWindowId(int group, int slot)
    {
        return FirstPictureWindowId + 5 * group + slot;
    }

    // A random source for the combination steps: the next number of a generator seeded once per
    // step with the seed given.
    using RandomSource = std::function<std::function<unsigned()>(unsigned seed)>;

    explicit CStyleMatchPaneDlg(CSketchloomApp &app, QWidget *parent = nullptr);
    ~CStyleMatchPaneDlg() override;

    // Loads the groups of the active drawing when it is a combination (type 10).
    void LoadCombination();
    void OnPictureChosen(int windowId);
    // One step forward ("下" and every tick of the slide show).
    void StepCombination();
    void OnPrevious();
    void OnStartShow();
    void OnStopShow();
    void OnLockGroup(int group);
    void OnAddGroups();
    void ReplaceGroup(int group);
    // Group 0 only answers with a message.
    void DeleteGroup(int group);
    void OnSaveCombination();
    void SetRandomSource(RandomSource source) { m_random = std::move(source); }

    CPicStrip &strip(int group) { return m_strips[size_t(group)]; }
    bool isShowRunning() const { return m_showTimer.isActive(); }
    // True when the text is one of the drawing keys of the map's groups.
    static bool IsDrawingCombined(const QString &drawing, const QMap<int, QString> &groups);
    static QString CombinationKey(const std::vector<int> &indexes);

    CSketchloomDoc *m_pMatchDoc = nullptr;
    std::set<QString> m_setComboKeys;
    QStringList m_vecComboHistory;
    int m_nComboPos = 0;
    int m_nGroupCount = 0;

protected:
    bool OnInitDialog() override;
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;

private:
    void MakeControls();
    void BuildGroupStrips();
    void InitButtonLooks();
    void ShowLockLook(int group);
    // The strip shows the drawing's pictures from the first, the first selected.
    void FillStrip(int group, const QString &drawing);
    void ResetCombinations();
    void ResetHistory();
    QString CurrentKey() const;
    void ShowCombination(const QString &key);
    // The combination drawing the group operations act on; none once it was closed.
    CSketchloomDoc *MatchDocument() const;
    // The active drawing when it is a combination.
    CSketchloomDoc *ActiveMatchDocument() const;
    CSketchloomDoc *ScratchDocument() const;
    // Loads the stored drawing into the scratch drawing; false (and the message) when there is
    // none or the drawing does not load.
    bool LoadIntoScratch(CSketchloomDoc *&scratch, const QString &drawing);
    void EmptyScratch(CSketchloomDoc &scratch);
    // Puts picture index's drawing into the group's place; false when it was not put in.
    bool FitDrawingIntoGroup(int group, int index);
    // The stored drawing loaded through the scratch drawing into the group's place; false when
    // it was not put in.
    bool PutStoredDrawingInGroup(int group, const QString &drawing);
    bool ReplacePart(int group, CSketchloomDoc &source);
    // The first stored drawing of each chosen style not yet combined, in style key order.
    QStringList CollectNewDrawings(const QStringList &styles) const;
    QString FirstDrawingOfStyle(const QString &style) const;
    // The new drawings of the styles the style query chose, with the message when they would
    // make more groups than there are; false unless the query ended with 1102.
    bool ChooseNewDrawings(QStringList &drawings);

    CSketchloomApp &m_app;
    std::vector<CPicStrip> m_strips;
    QPushButton *m_btnPrevious;
    QPushButton *m_btnStart;
    QPushButton *m_btnStop;
    QPushButton *m_btnNext;
    QPushButton *m_btnAdd;
    QPushButton *m_btnSave;
    QToolButton *m_btnLock[Groups];
    QToolButton *m_btnReplace[Groups];
    QToolButton *m_btnDelete[Groups];
    QTimer m_showTimer;
    RandomSource m_random;
    // What the scratch drawing was before the pane loaded into it.
    QString m_strScratchKey;
    QString m_strScratchTitle;
};
