/*
 * Fills the three questions with the client's own prompts when the context is built; each can be
 * replaced afterwards, and the input box looks up its parent window when asked, not at
 * construction.
 */
#include "RowCommandContext.h"

#include "InformationPrompt.h"
#include "InputTextBox.h"
#include "NeighbourWindows.h"

#include <QApplication>

#include <utility>

RowCommandContext::RowCommandContext(TDataModule2 &data, QStringList formTexts)
    : data(data), formTexts(std::move(formTexts)), confirm([](const QString &text, const QString &caption) {
          return ShowInformationPrompt(text, 2, caption, 0);
      }),
      askText([](const QString &caption, const QString &prompt, QString &text) {
          return InputTextBox(caption, prompt, text, InputFilter::FileName, QApplication::activeWindow());
      }),
      askYesCancel([](const QString &text) { return Neighbours().askYesCancel(text); })
{
}
