// The messages of the geometry editing tools by number: the language file first, then these
// fallbacks (a library table of the string resource chain).
#pragma once

// Shows message id in a box of that type.
int EditToolMessageBox(int id, unsigned type);
