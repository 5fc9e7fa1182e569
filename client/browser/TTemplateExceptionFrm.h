#pragma once

#include "OperationLogForm.h"

// "异样记录": the sample states of a pattern file (kind 0) or the sample-making exceptions
// of a template sheet (kind 1); the technician column only for kind 1.
class TTemplateExceptionFrm final : public OperationLogForm
{
    Q_OBJECT
public:
    explicit TTemplateExceptionFrm(QWidget *parent = nullptr);

    QString MID;    // the file or sheet concerned
    int iType = -1; // 0 a file's sample states, 1 a sheet's exceptions

protected:
    void showEvent(QShowEvent *event) override;
};
