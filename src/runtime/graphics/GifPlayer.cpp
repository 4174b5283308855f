/*
 * Decodes a GIF into images once, when a different file is asked for, then moves through them by
 * frame time and hands the current one to the target sprite.
 */
#include "runtime/graphics/GifPlayer.h"

#include "runtime/base/Log.h"
#include "runtime/graphics/GifDecoder.h"
#include "runtime/scene/ComponentRegistry.h"
#include "runtime/scene/Time.h"

namespace VeskGame {

REGISTER_COMPONENT(GifPlayer);

void GifPlayer::OnAnimate() {
    if (frames.empty() || !target) {
        return;
    }
    shownSeconds += Time::Delta();
    // Left-over time carries on, so a long update can pass several frames: at 0.1 s each, 0.25 s
    // passes two and leaves 0.05 s.
    while (shownSeconds >= frames[current].seconds) {
        shownSeconds -= frames[current].seconds;
        current = (current + 1) % frames.size();
    }
    target->image = frames[current].image;
}

bool GifPlayer::Play(const Path& file) {
    if (file != playing) {
        Load(file);
    }
    target->image = frames.empty() ? nullptr : frames[current].image;
    return !frames.empty();
}

void GifPlayer::Load(const Path& file) {
    // Kept even when decoding fails, so the same bad file is not decoded again.
    playing = file;
    current = 0;
    shownSeconds = 0;
    frames.clear();
    for (GifFrame& frame : DecodeGif(Files::Read(file).value_or(""))) {
        frames.push_back({Image::FromPixels(std::move(frame.pixels)), frame.seconds});
    }
    if (frames.empty()) {
        Log::Warning("cannot play {} as a GIF", file.string());
    }
}

}  // namespace VeskGame
