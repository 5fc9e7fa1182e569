// What a part preview reaches of the fastener management dialog that owns it: the preview's
// part becomes the current one and its size is shown (0) or applied.
#pragma once

class CZqPartDatas;

class FastenerPartDialog
{
public:
    virtual void SetCurrentPart(CZqPartDatas *part) = 0;
    virtual void ApplyPartSize(int flag) = 0;

protected:
    ~FastenerPartDialog() = default;
};
