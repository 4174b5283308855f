#include "runtime/graphics/GifPlayer.h"

#include <algorithm>
#include <stdexcept>

#include <SDL_image.h>

#include "runtime/base/Log.h"
#include "runtime/graphics/SdlHandles.h"
#include "runtime/scene/ComponentRegistry.h"
#include "runtime/scene/Time.h"

namespace VeskGame {
namespace {

constexpr size_t MaxSide = 2048;
constexpr size_t MaxFrames = 1000;
constexpr size_t MaxPixelsOfAllFrames = 16 << 20;

/// Walks over the blocks of a GIF without decoding them. Reading past the end throws `std::out_of_range`.
class BlockReader {
public:
    explicit BlockReader(std::string_view bytes) : bytes(bytes) {}

    size_t Byte() { return static_cast<unsigned char>(bytes.at(position++)); }
    size_t Word() {
        const size_t low = Byte();
        return low | Byte() << 8;
    }
    void Skip(size_t count) { position += count; }
    void SkipPalette(size_t flags) { Skip(flags & 0x80 ? size_t{6} << (flags & 7) : 0); }
    void SkipData() {
        while (const size_t length = Byte()) {
            Skip(length);
        }
    }

private:
    std::string_view bytes;
    size_t position = 0;
};

/// A few bytes can describe gigabytes of frames, and the decoder would make them all.
bool IsWholeAndModest(std::string_view gif) try {
    BlockReader reader(gif);
    reader.Skip(6);
    size_t width = reader.Word();
    size_t height = reader.Word();
    reader.SkipPalette(reader.Byte());
    reader.Skip(2);

    size_t frameCount = 0;
    for (size_t kind = reader.Byte(); kind != ';'; kind = reader.Byte()) {
        if (kind == ',') {
            ++frameCount;
            reader.Skip(4);
            width = std::max(width, reader.Word());
            height = std::max(height, reader.Word());
            reader.SkipPalette(reader.Byte());
        } else if (kind != '!') {
            return false;
        }
        reader.Skip(1);
        reader.SkipData();
    }
    return std::max(width, height) <= MaxSide && frameCount <= MaxFrames &&
           width * height * frameCount <= MaxPixelsOfAllFrames;
} catch (const std::out_of_range&) {
    return false;
}

/// Files that ask for no delay, or for next to none, were made for players that take it as a tenth of a second.
float SecondsOf(int delayMilliseconds) {
    return delayMilliseconds < 20 ? 0.1f : static_cast<float>(delayMilliseconds) / 1000;
}

}  // namespace

REGISTER_COMPONENT(GifPlayer);

void GifPlayer::OnAnimate() {
    if (frames.empty() || !target) {
        return;
    }
    shownSeconds += Time::Delta();
    while (shownSeconds >= frames[current].seconds) {
        shownSeconds -= frames[current].seconds;
        current = (current + 1) % frames.size();
    }
    target->image = frames[current].image;
}

bool GifPlayer::Play(const Path& file) {
    if (file != playing) {
        playing = file;
        frames = Decode(Files::Read(file).value_or(""));
        current = 0;
        shownSeconds = 0;
        if (frames.empty()) {
            Log::Warning("cannot play {} as a GIF", file.string());
        }
    }
    target->image = frames.empty() ? nullptr : frames[current].image;
    return !frames.empty();
}

std::vector<GifPlayer::Frame> GifPlayer::Decode(const std::string& gif) {
    if (!IsWholeAndModest(gif)) {
        return {};
    }
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(gif.data(), static_cast<int>(gif.size())), &SDL_RWclose);
    const std::unique_ptr<IMG_Animation, decltype(&IMG_FreeAnimation)> animation(IMG_LoadGIFAnimation_RW(source.get()),
                                                                                 &IMG_FreeAnimation);
    std::vector<Frame> decoded;
    for (int index = 0; animation && index < animation->count; ++index) {
        const SdlSurface frame(SDL_ConvertSurfaceFormat(animation->frames[index], SDL_PIXELFORMAT_RGBA32, 0));
        if (!frame || frame->w == 0 || frame->h == 0) {
            return {};
        }
        const auto* bytes = static_cast<const std::uint8_t*>(frame->pixels);
        Pixels pixels{frame->w, frame->h, {bytes, bytes + static_cast<size_t>(frame->pitch) * frame->h}};
        decoded.push_back({Image::FromPixels(std::move(pixels)), SecondsOf(animation->delays[index])});
    }
    return decoded;
}

}  // namespace VeskGame
