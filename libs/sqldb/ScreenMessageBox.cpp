/*
 * Turns the flags of a request into a QMessageBox and the pressed button back into an answer
 * number. One list of button and answer pairs serves both directions, and its first entry is also
 * the answer when no box can be shown. The call blocks until the user has answered.
 */
#include "ScreenMessageBox.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>

#include <cstdio>
#include <utility>

namespace {

using ButtonAnswer = std::pair<QMessageBox::StandardButton, int>;

// The order matters for the first pair only, which is the answer without a GUI: Yes for MB_YESNO,
// Abort for MB_ABORTRETRYIGNORE.
QList<ButtonAnswer> buttonsOf(unsigned type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {
            {QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL:
        return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    // Takes MB_OK and every unlisted type, so the list is never empty and first() can be called on
    // it.
    default:
        return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon iconOf(unsigned type)
{
    // The icon is a number within the mask, not single bits: 0x34 gives 0x30, a warning, though
    // 0x30 also contains the bits of 0x10 and 0x20. The low digit 4 selects Yes and No.
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int ScreenMessageBox::show(const MessageBoxRequest &request)
{
    const QList<ButtonAnswer> buttons = buttonsOf(request.type);
    // Widgets need a QApplication; the cast fails for a missing application object and for a plain
    // QCoreApplication or QGuiApplication.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(request.caption), qUtf8Printable(request.text));
        return buttons.first().second;
    }
    QMessageBox box(iconOf(request.type), request.caption, request.text);
    QMessageBox::StandardButtons standard;
    for (const ButtonAnswer &button : buttons)
        standard |= button.first;
    box.setStandardButtons(standard);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const ButtonAnswer &button : buttons) {
        if (button.first == pressed)
            return button.second;
    }
    // Reached when the result matches none of the offered buttons.
    return (request.type & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
}
