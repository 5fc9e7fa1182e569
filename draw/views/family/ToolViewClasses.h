// The run-time classes of the tool view framework and the factory a tool view class registers
// with: it makes the view for a document that has a view side and sends it the initial
// update, as the document's tool switch expects of a new view.
#pragma once

#include "CQoBaseView.h"
#include "ToolViewTable.h"
#include "ViewRegistry.h"

template <class View> ViewFactory ToolViewFactory()
{
    return [](ViewDocument &document, QWidget *parent) -> QWidget * {
        auto *viewDocument = dynamic_cast<CQoViewDocument *>(&document);
        if (!viewDocument || !viewDocument->GetViewLayer())
            return nullptr;
        auto *view = new View(viewDocument, parent);
        view->OnInitialUpdate();
        return view;
    };
}

// Registers CQoBaseView, the base of every tool view, and, while no module has registered the
// free pen's view, CZqFreePenView as the select pattern view, so a drawing opens in a tool
// view, then the classes of the view table.
void RegisterToolViewClasses(ViewRegistry &registry, const ToolViewTable &table);
