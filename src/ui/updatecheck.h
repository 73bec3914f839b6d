#pragma once
// The update entry behind "Check For Updates...": checks the update service
// for a newer version, offers it in the update window and reports the
// outcome in a message box.

class QWidget;

// parent: the window the update window centres on (may be null).
// reporting: when false, an up-to-date result shows no message (a silent
// check); a failed update is always reported. Main thread only; blocks while
// the version file is fetched (at most its read time-out).
void RunUpdateCheck(QWidget* parent, bool reporting = true);
