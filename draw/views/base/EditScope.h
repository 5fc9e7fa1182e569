// One routed message's edits. The view's router opens a scope around each mouse, key and wheel
// message, menu command and quick-input value it hands on; a tool that finishes an edit commits
// its undo step through the view (CQoBaseView::CommitEdit), one snapshot per commit. When the
// outermost scope closes on a drawing that changed since its last snapshot (selection and
// display changes aside, and edits that came to nothing), an edit was left without its undo step: the scope
// stores the snapshot, so the next save carries the edit, and reports it to the view host; a message that
// changed nothing stores nothing. The scope counts the steps its message stored: more than one
// is reported to the view host, as one gesture is one undo step. While undo and redo are blocked (a tool
// holds a temporary edit open, CStorageFormat::SetReDoState), the scope stores nothing: that tool's finish
// does.
#pragma once

class CQoBaseView;

class EditScope
{
public:
    // message names what was routed, for the report ("LButtonDown", "command 33052" …).
    EditScope(CQoBaseView &view, const char *message);
    ~EditScope();
    EditScope(const EditScope &) = delete;
    EditScope &operator=(const EditScope &) = delete;

private:
    CQoBaseView &m_view;
    const char *m_message;
    bool m_bOutermost;
};
