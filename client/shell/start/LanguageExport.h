#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class TDataModule2;

// The language export: with the data module in export mode every form is created once and
// disposed of again, so that its creation writes its language file with every built-in text.
// The client keeps running: the export mode and the login are as before afterwards.
class LanguageExport
{
public:
    // Creates one form; the run disposes of it at once.
    using FormMaker = std::function<std::unique_ptr<QWidget>(TDataModule2 &)>;

    // The forms by class name in the order the run creates them (the main window follows).
    static const QStringList &FormOrder();

    // Knows the makers of the shell's own forms.
    explicit LanguageExport(TDataModule2 &module);

    // The maker of a form of FormOrder(), given by the part of the client that owns the form.
    void setMaker(const QString &className, FormMaker maker);
    // The forms of FormOrder() that the run creates.
    QStringList formsWithMaker() const;

    // Shows the waiting window, makes the language folder, writes the message catalogue's
    // file, creates every form with a maker and, with nobody logged in, the main window.
    void run();

    // The run over every form of the client that has a maker (shell, data browser, sheets).
    static void WriteEveryForm(TDataModule2 &module);

private:
    TDataModule2 &module_;
    QHash<QString, FormMaker> makers_;
};
