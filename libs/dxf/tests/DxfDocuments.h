// The documents of the writer's reference files (data/writer), built through the model.
#pragma once

#include "CQoDXFDocument.h"

#include <QString>
#include <functional>

struct DxfSampleDocument
{
    const char *file;
    std::function<void(CQoDXFDocument &)> build;
};

const QList<DxfSampleDocument> &DxfSampleDocuments();
