// The combination steps of the style-effect pane: keys of the picture chosen per group, the
// history of the combinations shown, the slide show and the locks.
#include "CStyleMatchPaneDlg.h"

#include "draw/dialogs/controls/CPicTileButton.h"

#include <QDateTime>
#include <QPushButton>

// Each number ends with a comma, so {2, 0, 5} becomes "2,0,5," and different index lists never
// share a key: {1, 2} gives "1,2," while {12} gives "12,".
QString CStyleMatchPaneDlg::CombinationKey(const std::vector<int> &indexes)
{
    QString key;
    for (const int index : indexes)
        key += QString::number(index) + QLatin1Char(',');
    return key;
}

QString CStyleMatchPaneDlg::CurrentKey() const
{
    std::vector<int> indexes;
    for (int g = 0; g < m_nGroupCount; ++g)
        indexes.push_back(m_strips[size_t(g)].m_nSelected);
    return CombinationKey(indexes);
}

void CStyleMatchPaneDlg::ResetHistory()
{
    ResetCombinations();
    const QString key = CurrentKey();
    // The combination on show is entered first, so a later random draw of it counts as already
    // seen.
    m_setComboKeys.insert(key);
    m_vecComboHistory.append(key);
}

// Selects the numbered picture in each group without looking at the locks. A number that cannot be
// read or is out of range leaves its group as it is.
void CStyleMatchPaneDlg::ShowCombination(const QString &key)
{
    const QStringList numbers = key.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int g = 0; g < numbers.size() && g < m_nGroupCount; ++g) {
        bool isNumber = false;
        const int index = numbers[g].toInt(&isNumber);
        if (isNumber && index >= 0 && index < strip(g).pictures().size())
            strip(g).SelectPicture(index);
    }
}

void CStyleMatchPaneDlg::StepCombination()
{
    if (m_nGroupCount <= 0)
        return;
    // Counts the combinations the unlocked groups can form: 3 and 4 pictures beside a locked group
    // of 5 give 12. With every group locked the limit stays 1 and the position returns to 0.
    int limit = 1;
    for (const CPicStrip &row : m_strips)
        if (!row.pictures().isEmpty() && !row.m_bLocked)
            limit *= int(row.pictures().size());
    if (++m_nComboPos >= limit)
        m_nComboPos = 0;
    if (m_nComboPos < m_vecComboHistory.size()) {
        ShowCombination(m_vecComboHistory[m_nComboPos]);
        return;
    }
    const std::function<unsigned()> next = m_random(unsigned(QDateTime::currentMSecsSinceEpoch()));
    // After CandidateDraws tries without a new key the pictures stay as they are, and m_nComboPos
    // is left past the last history entry.
    for (int draw = 0; draw < CandidateDraws; ++draw) {
        std::vector<int> indexes;
        for (int g = 0; g < m_nGroupCount; ++g) {
            const CPicStrip &row = m_strips[size_t(g)];
            const int count = int(row.pictures().size());
            // A locked group repeats its index in the key. An empty one does too, which avoids a
            // modulo by zero.
            indexes.push_back(row.m_bLocked || count == 0 ? row.m_nSelected : int(next() % unsigned(count)));
        }
        const QString key = CombinationKey(indexes);
        if (m_setComboKeys.insert(key).second) {
            m_vecComboHistory.append(key);
            ShowCombination(key);
            return;
        }
    }
}

void CStyleMatchPaneDlg::OnPrevious()
{
    if (m_nGroupCount <= 0 || m_vecComboHistory.isEmpty())
        return;
    // A position past the history (a step that found no new combination) goes to its end.
    const int last = int(m_vecComboHistory.size()) - 1;
    // With last = 2, position 0 wraps round to 2, position 3 steps back to 2, and position 5 is
    // brought back to 2.
    m_nComboPos = m_nComboPos <= 0 || m_nComboPos > last + 1 ? last : m_nComboPos - 1;
    ShowCombination(m_vecComboHistory[m_nComboPos]);
}

void CStyleMatchPaneDlg::OnStartShow()
{
    m_showTimer.start();
    m_btnStart->setEnabled(false);
    m_btnStop->setEnabled(true);
}

void CStyleMatchPaneDlg::OnStopShow()
{
    m_showTimer.stop();
    m_btnStop->setEnabled(false);
    m_btnStart->setEnabled(true);
}

void CStyleMatchPaneDlg::OnLockGroup(int group)
{
    if (group < 0 || group >= m_nGroupCount)
        return;
    CPicStrip &row = strip(group);
    row.m_bLocked = !row.m_bLocked;
    row.HighlightSelection();
    ShowLockLook(group);
    // ShowCombination ignores the locks, so replaying the old history could change the picture of
    // a group that is now locked.
    ResetHistory();
}
