#pragma once

#include "MessageBoxPresenter.h"

#include <QList>
#include <utility>

// Records the boxes a test would have shown; each returns at once as if OK was pressed.
class RecordingBoxPresenter final : public MessageBoxPresenter
{
public:
    void showBox(BoxKind kind, const QString &text) override { boxes.append({kind, text}); }

    QList<std::pair<BoxKind, QString>> boxes;
};
