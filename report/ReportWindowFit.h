#pragma once

class QSize;
class QWidget;

// Gives a window the size it wants, as far as its screen's free area allows once the window
// manager's frame and title bar are added, centred in that area.
void FitReportWindow(QWidget &window, const QSize &wanted);
