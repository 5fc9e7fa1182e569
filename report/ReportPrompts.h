#pragma once

#include <QString>

class QWidget;

// The questions and file choices of the report program's windows. The program asks with Qt's
// boxes and file dialogs; headless tests answer from a script.
class ReportPrompts
{
public:
    enum class Buttons
    {
        YesNo,
        YesCancel,
    };

    enum class Choice
    {
        Yes,
        No,
        Cancel,
    };

    virtual ~ReportPrompts() = default;
    // True for Yes; the text follows a line break as in every box of the program.
    virtual bool ask(QWidget *parent, const QString &text, Buttons buttons) = 0;
    // A question answered with Yes, No or Cancel.
    virtual Choice choose(QWidget *parent, const QString &text) = 0;
    // The chosen file, or an empty text when the choice was cancelled.
    virtual QString openFile(QWidget *parent, const QString &folder, const QString &filter) = 0;
    virtual QString saveFile(QWidget *parent, const QString &proposedPath, const QString &filter) = 0;
};

class QtReportPrompts final : public ReportPrompts
{
public:
    bool ask(QWidget *parent, const QString &text, Buttons buttons) override;
    Choice choose(QWidget *parent, const QString &text) override;
    QString openFile(QWidget *parent, const QString &folder, const QString &filter) override;
    QString saveFile(QWidget *parent, const QString &proposedPath, const QString &filter) override;
};
