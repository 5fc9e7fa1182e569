// A version-header class of the part files with nothing of its own.
#pragma once

#include "CQoVersionManage.h"

class CQoPartVersionManage : public CQoVersionManage
{
public:
    CQoPartVersionManage() = default;
    ~CQoPartVersionManage() override = default;
};
