#pragma once

class QGuiApplication;

// The benchmarks' one application object, offscreen, with widgets (the document's popups).
QGuiApplication &benchApplication();
