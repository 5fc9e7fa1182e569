#pragma once
// DocumentFrameFixture with answers for the modal dialogs the file commands open and the
// files the chooser returns.
#include "DocumentFrameFixture.h"

#include "draw/dialogs/ControlId.h"
#include "draw/documents/CDocTreeManagerDlg.h"
#include "draw/documents/CTaskSheet.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

class FileCommandsFixture : public DocumentFrameFixture
{
protected:
    void TearDown() override
    {
        theApp.m_chooseFiles = m_chooser;
        DocumentFrameFixture::TearDown();
    }

    // Answers the next modal dialog: fills the edit and clicks the button.
    static void Answer(int edit, const QString &text, int button)
    {
        QTimer::singleShot(0, [=] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            if (auto *field = qobject_cast<QLineEdit *>(FindControl(dialog, edit)))
                field->setText(text);
            static_cast<QPushButton *>(FindControl(dialog, button))->click();
        });
    }
    // The document manager closed by its close button once it shows.
    static void CloseDocumentManager()
    {
        QTimer::singleShot(0, [] {
            if (auto *manager = qobject_cast<CDocTreeManagerDlg *>(QApplication::activeModalWidget()))
                static_cast<QPushButton *>(FindControl(manager, IDCANCEL))->click();
        });
    }
    // The new-file sheet answered with OK on its first page, a new drawing, once it shows.
    // OK on the sheet with the tab of that index shown (the first, the new-file page, by default).
    static void ConfirmNewFileSheet(int tab = 0)
    {
        QTimer::singleShot(0, [tab] {
            auto *sheet = qobject_cast<CTaskSheet *>(QApplication::activeModalWidget());
            if (!sheet)
                return;
            sheet->SetActivePage(tab);
            static_cast<QPushButton *>(FindControl(sheet, IDOK))->click();
        });
    }
    void ChooseFiles(const QStringList &files)
    {
        theApp.m_chooseFiles = [files](const QString &, const QString &, bool) { return files; };
    }

    decltype(theApp.m_chooseFiles) m_chooser = theApp.m_chooseFiles;
};
