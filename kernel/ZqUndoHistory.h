// The undo steps held in memory by snapshot number, within a byte budget: when the held bytes
// pass it, the oldest steps are let go (their files stay).
#pragma once

#include "ZqElementImage.h"
#include "ZqUndoStep.h"

#include <map>
#include <memory>

class ZqUndoHistory
{
public:
    static constexpr qint64 kDefaultBudget = qint64(256) << 20;

    ZqUndoHistory();

    // The counter every image made for this history reports its bytes to.
    const ZqElementImage::Counter &ImageCounter() const { return m_imageBytes; }

    // Holds step as snapshot n (replacing one held as n), then keeps within the budget; the
    // step just put is kept even when it alone passes the budget.
    void Put(int n, std::shared_ptr<const ZqUndoStep> step);
    std::shared_ptr<const ZqUndoStep> Get(int n) const;
    void Drop(int n) { m_steps.erase(n); }
    void DropAbove(int n);
    void Clear() { m_steps.clear(); }
    int HeldSteps() const { return int(m_steps.size()); }

    // Bytes held: every step's own bytes and every live image.
    qint64 HeldBytes() const;
    void SetBudget(qint64 bytes) { m_budget = bytes; }
    qint64 GetBudget() const { return m_budget; }

private:
    std::map<int, std::shared_ptr<const ZqUndoStep>> m_steps;
    ZqElementImage::Counter m_imageBytes;
    qint64 m_budget = kDefaultBudget;
};
