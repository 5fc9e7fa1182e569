// The aid-line tool every tool view carries: it sees every mouse point and every message the
// view pre-translates. Its aid lines come with the tool view family.
#pragma once

#include "CZqToolObject.h"

class CZqAidLineTool : public CZqToolObject
{
public:
    void Draw(QPainter *) override {}
};
