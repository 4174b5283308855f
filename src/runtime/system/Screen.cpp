/*
 * Holds the screen's measures and quality settings in one state per app, from which the canvas and
 * the safe area are worked out on each call.
 */
#include "runtime/system/Screen.h"

#include <algorithm>

#include "runtime/base/AppLocal.h"

namespace VeskGame::Screen {
namespace {

struct State {
    Vec2 size{CanvasWidth, LeastCanvasHeight};
    float topInset = 0;
    float bottomInset = 0;
    int antiAliasing = 2;
    int targetFrameRate = 60;
};

}  // namespace

Vec2 Size() {
    return AppLocal<State>().size;
}

void SetSize(Vec2 pixels) {
    // At least one pixel each way, so that `CanvasSize` never divides by 0.
    AppLocal<State>().size = glm::max(pixels, 1.0f);
}

Vec2 CanvasSize() {
    return {CanvasWidth, CanvasWidth * Size().y / Size().x};
}

Rect SafeArea() {
    const auto& state = AppLocal<State>();
    // With 1600 pixels of height and insets of 80 above and 40 below, this spans 40 to 1520.
    return {{0, state.bottomInset}, {state.size.x, state.size.y - state.topInset}};
}

void SetInsets(float top, float bottom) {
    AppLocal<State>().topInset = top;
    AppLocal<State>().bottomInset = bottom;
}

int AntiAliasing() {
    return AppLocal<State>().antiAliasing;
}

void SetAntiAliasing(int samples) {
    AppLocal<State>().antiAliasing = samples;
}

int TargetFrameRate() {
    return AppLocal<State>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    AppLocal<State>().targetFrameRate = std::max(framesPerSecond, 1);
}

}  // namespace VeskGame::Screen
