/*
 * Swaps itself in as the presenter and records requests instead of showing them.
 */
#include "MessageBoxRecorder.h"

MessageBoxRecorder::MessageBoxRecorder(int answer)
    : m_answer(answer), m_previous(AfxSetMessageBoxPresenter(this))
{
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    // Nested recorders must end in reverse order, or an ended one could be installed again.
    AfxSetMessageBoxPresenter(m_previous);
}

int MessageBoxRecorder::show(const MessageBoxRequest &request)
{
    m_boxes.append(request);
    return m_answer;
}
