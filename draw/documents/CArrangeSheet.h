// The new-file sheet "新建文件" (title text 62071) with its pages drawing (0), style task (1)
// and template (2). Its pages are not built yet: it ends with OK on the drawing page, whose
// creation step adds nothing to the new drawing.
#pragma once

class CArrangeSheet
{
public:
    static constexpr int DrawingPage = 0;
    static constexpr int StyleTaskPage = 1;
    static constexpr int TemplatePage = 2;

    int DoModal();
    int GetActivePage() const { return m_nActivePage; }
    // The creation step of the page that was active at OK.
    void RunPageStep(int page);

private:
    int m_nActivePage = DrawingPage;
};
