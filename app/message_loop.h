#pragma once

// Runs until WM_QUIT and returns its wParam, the exit code.
int RunMessageLoop();
