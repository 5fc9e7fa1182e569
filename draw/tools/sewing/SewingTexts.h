// The messages of the sewing detail tools by number: the language file first, then these
// fallbacks (a library table of the string resource chain).
#pragma once

// The text of that number in a message box with an OK button; the button pressed.
int SewingToolMessage(int id);
