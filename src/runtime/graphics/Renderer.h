#pragma once

// Private to the runtime.

#include <map>

#include "runtime/graphics/DrawList.h"
#include "runtime/graphics/SdlHandles.h"

namespace VeskGame {

/// Turns draw lists into pixels, and keeps the textures of the pages that were drawn lately.
class Renderer {
public:
    explicit Renderer(SDL_Window& window);

    /// Shows the list in a part of the window, with bars beside it.
    void Present(const DrawList& list, const SDL_Rect& viewport);
    Pixels Capture(const DrawList& list, int width, int height);

    glm::ivec2 OutputSize() const;
    /// For when the graphics device has lost them.
    void ForgetTextures() { textures.clear(); }

private:
    struct Upload {
        std::weak_ptr<const Page> page;
        SdlTexture texture;
        std::int64_t lastUse = 0;
    };

    void Draw(const DrawList& list, const SDL_Rect& viewport);
    SDL_Texture* TextureOf(const DrawList::Batch& batch);

    SdlRenderer renderer;
    std::map<std::pair<const Page*, int>, Upload> textures;
    std::int64_t drawCount = 0;
};

}  // namespace VeskGame
