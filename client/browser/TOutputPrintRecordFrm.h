#pragma once

#include "OperationLogForm.h"

// "打印输出记录": the print outputs of a file, one group per progress version (cSort).
class TOutputPrintRecordFrm final : public OperationLogForm
{
    Q_OBJECT
public:
    explicit TOutputPrintRecordFrm(QWidget *parent = nullptr);
};
