/*
 * Smooths the frame time and tells the caller when an interval is over.
 */
#include "core/diagnostics/FrameRateMeter.h"

#include "runtime/scene/Time.h"

namespace VeskGame {
namespace {

constexpr float NewFrameWeight = 0.1f;

}  // namespace

bool FrameRateMeter::Measure(float interval) {
    if (Time::Scale() != 1) {
        return false;
    }
    // Moves a tenth of the way to the new frame: from 0.15, a frame of 0.05 gives 0.14.
    mFpsDeltaTime += (Time::Delta() - mFpsDeltaTime) * NewFrameWeight;
    mRefreshElapse += Time::Delta();
    if (mRefreshElapse <= interval) {
        return false;
    }
    mRefreshElapse = 0;
    return true;
}

}  // namespace VeskGame
