#pragma once
// The interactive road: the application object, the main window and the
// message loop until the window closes.

int RunInteractive(int argc, char** argv);
