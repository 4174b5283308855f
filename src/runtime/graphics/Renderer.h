#pragma once

// Private to the runtime.

#include <map>

#include "runtime/graphics/DrawList.h"
#include "runtime/graphics/ScreenDamage.h"
#include "runtime/graphics/SdlHandles.h"

namespace VeskGame {

/// Turns draw lists into pixels, and keeps the textures of the pages that were drawn lately.
///
/// The frame on show is kept in a texture of its own, and the next one draws again only where its list differs.
class Renderer {
public:
    explicit Renderer(SDL_Window& window);

    /// Shows the list in a part of the window, with bars beside it.
    void Present(DrawList list, const SDL_Rect& viewport);
    Pixels Capture(const DrawList& list, int width, int height);
    /// The frame that the last `Present` showed; empty after the first, which goes straight to the window.
    Pixels Shown();

    glm::ivec2 OutputSize() const;
    /// For when the graphics device has lost them.
    void ForgetTextures();
    /// For when the window lost what it showed, which an unchanged frame would not draw again.
    void ShowAgain() { isShowingAgain = true; }
    /// For when the drawing targets lost what they held, as some drivers say after a restore or a resize: the kept
    /// frame would show black where nothing changed, so the next is drawn whole.
    void ForgetFrame() { shownFrame.reset(); }

private:
    struct Upload {
        std::weak_ptr<const Page> page;
        SdlTexture texture;
        std::int64_t lastUse = 0;
    };

    enum class AreaFill { Fill, None };

    /// Draws the parts of the list that fall into the areas of the viewport, which lie apart, over the bars' colour
    /// when they are filled with it first.
    void Draw(const DrawList& list, const SDL_Rect& viewport, const std::vector<PixelRect>& areas, AreaFill fill);
    SDL_Texture* TextureOf(const DrawList::Batch& batch);
    std::vector<PixelRect> DamageBy(const DrawList& list, glm::ivec2 size);
    void KeepFrames(glm::ivec2 size);
    Pixels Read(SDL_Texture* target, int width, int height);

    SdlRenderer renderer;
    std::map<std::pair<const Page*, int>, Upload> textures;
    std::int64_t drawCount = 0;
    SdlTexture shownFrame;
    glm::ivec2 shownSize{0};
    DrawList shownList;
    SDL_Rect shownViewport{0, 0, 0, 0};
    bool isShowingAgain = false;
    bool hasPresented = false;
    bool canKeepFrames = true;
};

}  // namespace VeskGame
