// What both dialog bases share: the template number, one initialisation per window (at its
// first show, or by Create for a window that is kept hidden), and the result numbers of
// the buttons that close it.
#pragma once

#include <QDialog>
#include <QString>

class CNumberedDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ResultCancel = 2;

    CNumberedDialog(int templateId, QWidget *parent);

    // Initialises the window once; later calls do nothing.
    void Create();
    // Shows the dialog modally; the number of the button that closed it.
    int DoModal();
    void EndDialog(int result) { done(result); }
    bool isInitialised() const { return m_initialised; }

    // The template number as decimal text: the dialog's section in the language file.
    QString m_strDlgId;

protected:
    // Derived dialogs call the base first, then fill and arrange their controls.
    virtual bool OnInitDialog() = 0;
    // A notification of one of the dialog's owner-drawn controls (ControlNotifyEvent).
    virtual void OnControlNotify(int message, qint64 wParam, qint64 lParam);
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    bool m_initialised = false;
};

// Runs a dialog of that class modally over parent; the number of the button that closed it.
template <typename Dialog> int RunModalDialog(QWidget *parent)
{
    Dialog dialog(parent);
    return dialog.DoModal();
}
