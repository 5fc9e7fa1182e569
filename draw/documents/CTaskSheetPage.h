// A page of a CTaskSheet: initialised once, when it is first activated or created; told each
// time it becomes the active page.
#pragma once

#include <QWidget>

class CTaskSheet;

class CTaskSheetPage : public QWidget
{
    Q_OBJECT

public:
    CTaskSheetPage(int templateId, const QString &caption, QWidget *parent = nullptr);

    // Initialises the page once; later calls do nothing.
    void Create();
    // The page became the active one of its sheet.
    virtual void OnSetActive() {}
    // The sheet that holds the page; null until a sheet adds it.
    CTaskSheet *Sheet() const { return m_pSheet; }

    // The template number as decimal text: the page's section in the language file.
    const QString m_strSection;

protected:
    virtual void OnInitDialog() = 0;

private:
    friend class CTaskSheet;
    CTaskSheet *m_pSheet = nullptr;
    bool m_initialised = false;
};
