// Base of the kernel's command helpers: they work on the layer given to Init. Copies share
// the layer.
#pragma once

class CZqLayer;

class CZqCmdBase
{
public:
    CZqCmdBase() = default;
    virtual ~CZqCmdBase() = default;

    void Init(CZqLayer *layer) { m_pLayer = layer; }
    CZqLayer *GetLayer() const { return m_pLayer; }

protected:
    CZqLayer *m_pLayer = nullptr;
};
