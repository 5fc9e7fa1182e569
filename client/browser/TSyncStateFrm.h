#pragma once

#include "OperationLogForm.h"

// "同步状态记录": the sync-state changes of a file or sheet, newest first.
class TSyncStateFrm final : public OperationLogForm
{
    Q_OBJECT
public:
    explicit TSyncStateFrm(QWidget *parent = nullptr);
};
