// What a tool view takes of its document: the kernel layer (owned by the document), the
// mapping that all the document's views share, the page frame, the modified flag and the host
// of the program around the views. The
// drawing document derives from it; tests build one over a plain layer.
#pragma once

#include "CQoViewHost.h"
#include "CViewMapping.h"

#include "draw/views/base/ViewRegistry.h"

class CZqLayer;

class CQoViewDocument : public ViewDocument
{
public:
    explicit CQoViewDocument(CZqLayer *layer = nullptr) : m_pViewLayer(layer) {}
    virtual ~CQoViewDocument() = default;

    // The layer must be set before a view is made for the document.
    CZqLayer &Layer() override { return *m_pViewLayer; }

    CZqLayer *GetViewLayer() const { return m_pViewLayer; }
    void SetViewLayer(CZqLayer *layer) { m_pViewLayer = layer; }
    // The host the document's views and their tools reach the program through: the one the
    // program hands it (the main frame's), else the document's own host without a main window.
    CQoViewHost &Host() const { return m_pHost ? *m_pHost : m_ownHost; }
    void SetHost(CQoViewHost *host) { m_pHost = host; }
    CViewMapping &GetViewMapping() { return m_mapping; }
    const CViewMapping &GetViewMapping() const { return m_mapping; }

    // The page frame in layer units as left, top, right, bottom; shown while the flag is set
    // and any coordinate is not 0.
    struct PageFrame
    {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool IsSet() const { return left != 0 || top != 0 || right != 0 || bottom != 0; }
    };
    void SetPageFrame(int left, int top, int right, int bottom) { m_pageFrame = {left, top, right, bottom}; }
    PageFrame GetPageFrame() const { return m_pageFrame; }
    int m_bPageFrame = 0;
    // The keyword group that the text input dialog last chose (-1 none).
    int m_nKeywordGroup = -1;

    virtual void SetModifiedFlag(bool modified) { m_bViewModified = modified; }
    virtual bool IsModified() const { return m_bViewModified; }

private:
    CZqLayer *m_pViewLayer;
    CQoViewHost *m_pHost = nullptr;
    mutable CQoViewHost m_ownHost;
    CViewMapping m_mapping;
    PageFrame m_pageFrame;
    bool m_bViewModified = false;
};
