/*
 * Draws lists of textured triangles through an SDL renderer, repainting as little of the screen as
 * it can. Present asks DamageBy which areas changed, has Draw repaint them in a kept target
 * texture, and copies that texture into the window; while no frame is kept, it draws the whole
 * list straight to the window. Draw gets its textures from TextureOf, which uploads a page's level
 * at its first use. Capture and Shown get their pixels back through Read. Whoever sets a render
 * target must set it back, since all later drawing goes to the current one.
 */
#include "runtime/graphics/Renderer.h"

#include "runtime/base/FatalError.h"
#include "runtime/base/Log.h"
#include "runtime/graphics/ScreenDamage.h"
#include "runtime/system/Screen.h"

namespace VeskGame {
namespace {

constexpr SDL_Color BarColor{0x33, 0x25, 0x4F, 0xFF};
// Counted in calls of Draw: a texture last used in draw 100 goes in draw 1301.
constexpr int DrawsToKeepUnusedTexture = 1200;

// Draw hands these vertices to SDL by a reinterpret_cast, so a change of their size or of where
// the texture coordinates lie must stop the build.
static_assert(sizeof(DrawList::ScreenVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawList::ScreenVertex, share) == offsetof(SDL_Vertex, tex_coord));

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

SdlTexture MakeTarget(SDL_Renderer& renderer, int width, int height) {
    return SdlTexture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
}

}  // namespace

Renderer::Renderer(SDL_Window& window) : renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_TARGETTEXTURE)) {
    if (!renderer) {
        throw FatalError(fmt::format("cannot draw: {}", SDL_GetError()));
    }
}

void Renderer::Present(DrawList list, const SDL_Rect& viewport) {
    const glm::ivec2 size{viewport.w, viewport.h};
    // This must come before the move below, since DamageBy compares the new list with the old
    // shownList. It may also create shownFrame, which the next steps test.
    const std::vector<PixelRect> damage = DamageBy(list, size);
    shownList = std::move(list);
    // A viewport that moved without changing size brings no damage, yet the picture must be copied
    // to its new place.
    const bool isSameFrame = damage.empty() && !isShowingAgain && SDL_RectEquals(&viewport, &shownViewport);
    if (shownFrame && isSameFrame) {
        return;
    }
    isShowingAgain = false;
    shownViewport = viewport;

    if (shownFrame) {
        SDL_SetRenderTarget(renderer.get(), shownFrame.get());
        // The kept frame has its own origin, so the viewport's offset comes in only with the copy
        // to the window.
        Draw(shownList, {0, 0, size.x, size.y}, damage, AreaFill::Fill);
        SDL_SetRenderTarget(renderer.get(), nullptr);
    }
    // SDL_RenderCopy measures its rectangle from the current viewport, and a frame drawn straight
    // to the window leaves one set, which would shift the picture twice.
    SDL_RenderSetViewport(renderer.get(), nullptr);
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_SetRenderDrawColor(renderer.get(), BarColor.r, BarColor.g, BarColor.b, BarColor.a);
    SDL_RenderClear(renderer.get());
    if (shownFrame) {
        SDL_RenderCopy(renderer.get(), shownFrame.get(), nullptr, &viewport);
    } else {
        // Filling would only lay down the colour just cleared to, and the software rasteriser readies each way of
        // drawing the first time it is used: the first picture waits for one way fewer.
        Draw(shownList, viewport, {{0, 0, size.x, size.y}}, AreaFill::None);
    }
    SDL_RenderPresent(renderer.get());
}

std::vector<PixelRect> Renderer::DamageBy(const DrawList& list, glm::ivec2 size) {
    const PixelRect screen{0, 0, size.x, size.y};
    if (shownFrame && size == shownSize) {
        return ScreenDamage::Between(shownList, list, screen);
    }
    // The first frame goes straight to the window, since the game's first picture must not wait for anything.
    if (hasPresented && canKeepFrames) {
        // A new kept frame holds no picture yet, so the whole screen is returned with it; only the
        // next frame of that size is compared.
        KeepFrames(size);
    }
    hasPresented = true;
    return {screen};
}

void Renderer::KeepFrames(glm::ivec2 size) {
    shownSize = size;
    shownFrame = MakeTarget(*renderer, size.x, size.y);
    if (!shownFrame) {
        // Nothing sets this back, so the attempt and its warning come once, and later frames go
        // whole to the window.
        canKeepFrames = false;
        Log::Warning("each frame is drawn whole, for none can be kept: {}", SDL_GetError());
        return;
    }
    // It is copied pixel for pixel.
    SDL_SetTextureBlendMode(shownFrame.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(shownFrame.get(), SDL_ScaleModeNearest);
}

Pixels Renderer::Capture(const DrawList& list, int width, int height) {
    const SdlTexture target = MakeTarget(*renderer, width, height);
    bool isGood = target && SDL_SetRenderTarget(renderer.get(), target.get()) == 0;
    if (isGood) {
        Draw(list, {0, 0, width, height}, {{0, 0, width, height}}, AreaFill::Fill);
        SDL_SetRenderTarget(renderer.get(), nullptr);
    }
    if (!isGood) {
        Log::Error("cannot capture the screen: {}", SDL_GetError());
        return {};
    }
    return Read(target.get(), width, height);
}

Pixels Renderer::Shown() {
    return shownFrame ? Read(shownFrame.get(), shownSize.x, shownSize.y) : Pixels{};
}

Pixels Renderer::Read(SDL_Texture* target, int width, int height) {
    // The cast makes the whole product a size_t: 100 by 50 pixels take 20,000 bytes.
    Pixels pixels{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)};
    const bool isGood =
        SDL_SetRenderTarget(renderer.get(), target) == 0 &&
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), width * 4) == 0;
    // Done after a failure too, or later drawing could land in the texture.
    SDL_SetRenderTarget(renderer.get(), nullptr);
    if (!isGood) {
        Log::Error("cannot read the screen: {}", SDL_GetError());
        return {};
    }
    return pixels;
}

glm::ivec2 Renderer::OutputSize() const {
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size;
}

void Renderer::ForgetTextures() {
    textures.clear();
    shownFrame.reset();
}

void Renderer::Draw(const DrawList& list, const SDL_Rect& viewport, const std::vector<PixelRect>& areas,
                    AreaFill fill) {
    ++drawCount;
    // Swept before any lookup, so that the textures handed out below last for this draw.
    std::erase_if(textures, [this](const auto& entry) {
        return entry.second.page.expired() || drawCount - entry.second.lastUse > DrawsToKeepUnusedTexture;
    });

    SDL_RenderSetViewport(renderer.get(), &viewport);
    SDL_SetRenderDrawColor(renderer.get(), BarColor.r, BarColor.g, BarColor.b, BarColor.a);
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    if (fill == AreaFill::Fill) {
        // Batches are blended over what is there, so the old pixels of each area have to go first.
        for (const PixelRect& area : areas) {
            const SDL_Rect rect = ToSdl(area);
            SDL_RenderFillRect(renderer.get(), &rect);
        }
    }
    for (const DrawList::Batch& batch : list.Batches()) {
        // Asked for before clipping, so that a batch outside the damage still counts as used and
        // keeps its texture.
        SDL_Texture* texture = TextureOf(batch);
        const PixelRect bounds = ScreenDamage::BoundsOf(batch, viewport.h);
        for (const PixelRect& area : areas) {
            const SDL_Rect clip = ToSdl(bounds.Intersection(area));
            if (texture && !SDL_RectEmpty(&clip)) {
                SDL_RenderSetClipRect(renderer.get(), &clip);
                SDL_RenderGeometry(renderer.get(), texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                                   static_cast<int>(batch.vertices.size()), batch.indices.data(),
                                   static_cast<int>(batch.indices.size()));
            }
        }
    }
    SDL_RenderSetClipRect(renderer.get(), nullptr);
}

SDL_Texture* Renderer::TextureOf(const DrawList::Batch& batch) {
    // A new key gets an empty Upload, whose weak pointer counts as expired. The same test catches
    // a new page at the address of one that is gone.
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
    // If the query writes nothing, the two are equal and the mode is left alone.
    SDL_ScaleMode present = wanted;
    SDL_GetTextureScaleMode(upload.texture.get(), &present);
    if (present != wanted) {
        SDL_SetTextureScaleMode(upload.texture.get(), wanted);
    }
    return upload.texture.get();
}

}  // namespace VeskGame
