#include "runtime/graphics/Renderer.h"

#include "runtime/base/FatalError.h"
#include "runtime/base/Log.h"
#include "runtime/system/Screen.h"

namespace VeskGame {
namespace {

constexpr SDL_Color BarColor{0x33, 0x25, 0x4F, 0xFF};
constexpr int DrawsToKeepUnusedTexture = 1200;

static_assert(sizeof(DrawList::ScreenVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawList::ScreenVertex, share) == offsetof(SDL_Vertex, tex_coord));

SDL_Rect FromTopLeft(const Rect& clip, int screenHeight) {
    const glm::ivec2 min = glm::round(clip.min);
    const glm::ivec2 max = glm::round(clip.max);
    return {min.x, screenHeight - max.y, max.x - min.x, max.y - min.y};
}

}  // namespace

Renderer::Renderer(SDL_Window& window) : renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_TARGETTEXTURE)) {
    if (!renderer) {
        throw FatalError(fmt::format("cannot draw: {}", SDL_GetError()));
    }
}

void Renderer::Present(const DrawList& list, const SDL_Rect& viewport) {
    Draw(list, viewport);
    SDL_RenderPresent(renderer.get());
}

Pixels Renderer::Capture(const DrawList& list, int width, int height) {
    const SdlTexture target(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    Pixels pixels{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)};
    bool isGood = target && SDL_SetRenderTarget(renderer.get(), target.get()) == 0;
    if (isGood) {
        Draw(list, {0, 0, width, height});
        isGood =
            SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), width * 4) == 0;
        SDL_SetRenderTarget(renderer.get(), nullptr);
    }
    if (!isGood) {
        Log::Error("cannot capture the screen: {}", SDL_GetError());
        return {};
    }
    return pixels;
}

glm::ivec2 Renderer::OutputSize() const {
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size;
}

void Renderer::Draw(const DrawList& list, const SDL_Rect& viewport) {
    ++drawCount;
    std::erase_if(textures, [this](const auto& entry) {
        return entry.second.page.expired() || drawCount - entry.second.lastUse > DrawsToKeepUnusedTexture;
    });

    SDL_RenderSetViewport(renderer.get(), &viewport);
    SDL_SetRenderDrawColor(renderer.get(), BarColor.r, BarColor.g, BarColor.b, BarColor.a);
    SDL_RenderClear(renderer.get());
    for (const DrawList::Batch& batch : list.Batches()) {
        const SDL_Rect clip = FromTopLeft(batch.clip, viewport.h);
        SDL_Texture* texture = TextureOf(batch);
        if (texture && !SDL_RectEmpty(&clip)) {
            SDL_RenderSetClipRect(renderer.get(), &clip);
            SDL_RenderGeometry(renderer.get(), texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                               static_cast<int>(batch.vertices.size()), batch.indices.data(),
                               static_cast<int>(batch.indices.size()));
        }
    }
    SDL_RenderSetClipRect(renderer.get(), nullptr);
}

SDL_Texture* Renderer::TextureOf(const DrawList::Batch& batch) {
    Upload& upload = textures[{batch.page.get(), batch.level}];
    upload.lastUse = drawCount;
    if (upload.page.expired()) {
        upload.page = batch.page;
        const Pixels pixels = batch.page->load(batch.level);
        upload.texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               pixels.width, pixels.height));
        SDL_UpdateTexture(upload.texture.get(), nullptr, pixels.rgba.data(), pixels.width * 4);
        SDL_SetTextureBlendMode(upload.texture.get(), SDL_BLENDMODE_BLEND);
    }

    // Every edge in the game is the soft edge of a picture, so it is the filtering that smooths or roughens them.
    const SDL_ScaleMode wanted = Screen::AntiAliasing() > 0 ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    SDL_ScaleMode present = wanted;
    SDL_GetTextureScaleMode(upload.texture.get(), &present);
    if (present != wanted) {
        SDL_SetTextureScaleMode(upload.texture.get(), wanted);
    }
    return upload.texture.get();
}

}  // namespace VeskGame
