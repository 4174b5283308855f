/*
 * Runs the capture tool in a window and returns its result.
 */
#include "editor/tools/CaptureTool.h"

int main() {
    return VeskGame::Application(VeskGame::CaptureToolInfo()).RunInWindow();
}
