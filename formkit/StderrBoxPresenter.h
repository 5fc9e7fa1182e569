#pragma once

#include "MessageBoxPresenter.h"

// Writes each box to the standard error stream and answers it with OK at once: the
// client's boxes when it runs without a screen for tests (QELVO_BOXES_TO_STDERR=1).
class StderrBoxPresenter final : public MessageBoxPresenter
{
public:
    static constexpr const char *Switch = "QELVO_BOXES_TO_STDERR";
    static bool requested();

    void showBox(BoxKind kind, const QString &text) override;
};
