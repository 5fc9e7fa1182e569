#pragma once
// A presenter for headless tests: keeps every box shown and answers with a set button.
// It installs itself for its lifetime and restores the presenter before it when it ends.
#include "AfxMessageBox.h"

#include <QList>

class MessageBoxRecorder : public AfxMessageBoxPresenter
{
public:
    explicit MessageBoxRecorder(int answer = IDOK);
    ~MessageBoxRecorder() override;
    MessageBoxRecorder(const MessageBoxRecorder &) = delete;
    MessageBoxRecorder &operator=(const MessageBoxRecorder &) = delete;

    int show(const MessageBoxRequest &request) override;

    const QList<MessageBoxRequest> &boxes() const { return m_boxes; }
    void clear() { m_boxes.clear(); }
    void setAnswer(int answer) { m_answer = answer; }

private:
    QList<MessageBoxRequest> m_boxes;
    int m_answer;
    AfxMessageBoxPresenter *m_previous;
};
