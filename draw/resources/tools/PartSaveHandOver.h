// The one way a library panel starts the part-save tool: the active drawing switches to the
// part-save view ("failed to save part" when it cannot), its tool takes the panel's library
// kind when the part-save view is then the active tool view, and the layer's operation type
// becomes 11022. Nothing happens without an active drawing.
#pragma once

class CZqPartSaveTool;
class PaneHost;

// The tool that took the kind; null when none did.
CZqPartSaveTool *StartPartSaveTool(PaneHost &host, int saveKind);
