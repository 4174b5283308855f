#pragma once

#include "runtime/base/Math.h"

/// The part of the window that the game draws in, and the quality with which it does.
namespace VeskGame::Screen {

inline constexpr float CanvasWidth = 1080;
inline constexpr float LeastCanvasHeight = 1920;

/// In pixels of the display.
Vec2 Size();
void SetSize(Vec2 pixels);
/// 1080 wide, and as high as the screen's shape makes it.
Vec2 CanvasSize();

/// What no notch or system bar covers, in pixels from the bottom left.
Rect SafeArea();
void SetInsets(float top, float bottom);

/// Edges are smoothed when this is above 0.
int AntiAliasing();
void SetAntiAliasing(int samples);
/// Always 0: the frame-rate cap paces the game, and not the display.
inline constexpr int VerticalSyncCount = 0;

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace VeskGame::Screen
