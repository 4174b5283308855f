/*
 * Turns a text or a localized key into a laid-out block, and the block into a picture that suits
 * the current scale. `Block` lays out again when anything it depends on has changed, and drops the
 * picture with the old block. `OnDraw` goes through `TextBox`, and so `Block`, before it chooses a
 * picture, because `ChoosePicture` uses the stored block as it is.
 */
#include "runtime/ui/Label.h"

#include <algorithm>

#include "runtime/graphics/Camera.h"
#include "runtime/graphics/DrawList.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/system/Screen.h"

namespace VeskGame {
namespace {

/// A picture that is shown within this share of its own size is sharp enough.
constexpr float DensityTolerance = 0.12f;

float UnitsPerPixel(const Object& object) {
    const Camera* camera = Camera::Of(object);
    return camera ? camera->UnitsPerPixel() : 1;
}

// Fails the reading of a scene or template on an unknown key. An empty key passes, and nothing is
// checked while `loadFunctionVesk` is unset.
void CheckKey(const DataNode& key) {
    Localization& localization = Localization::Current();
    if (localization.loadFunctionVesk && !key.AsText().empty() && !localization.Has(key.text)) {
        key.Fail("unknown text key '" + key.text + "'");
    }
}

/// The nearest point that lies on a corner of the screen's pixels.
Vec2 Snapped(Vec2 point, const Affine& toScreen) {
    return toScreen.Inverse() * glm::round(toScreen * point);
}

}  // namespace

REGISTER_COMPONENT(Label);

Label::Label() : style(TextStyle::Named("body")) {}

void Label::Fields(FieldList& fields) {
    fields.Add("text", text);
    fields.OnRead("key", CheckKey);
    fields.Add("key", key);
    fields.Add("style", style);
    fields.Add("size", style.size);
    fields.Add("colour", style.color);
    fields.Add("outlineColour", style.outlineColor);
    fields.Add("wrap", style.wraps);
    fields.Add("align", align);
}

std::string Label::Text() const {
    Localization& localization = Localization::Current();
    return key.empty() ? localization.WithNumbers(text) : localization.Get(key);
}

void Label::SetText(std::string newText) {
    text = std::move(newText);
    // A key takes precedence in `Text`, so one left here would hide the new text.
    key.clear();
}

void Label::SetKey(std::string newKey) {
    key = std::move(newKey);
    text.clear();
}

const TextBlock& Label::Block() {
    Localization& localization = Localization::Current();
    // The request holds everything that affects the layout, with the box converted to pixels.
    // Comparing it whole catches direct changes to the public `style` and `align`, as well as a
    // new language or box size.
    TextBlock::Request request{Text(),
                               style,
                               localization.LanguageTag(),
                               Owner().size / UnitsPerPixel(Owner()),
                               ShareOf(align).x,
                               localization.LineBreaks()};
    // Opacity is applied in drawing, so that a fade makes no new pictures.
    request.style.color.a = 1;
    if (!block || block->request != request) {
        block = TextBlock::Of(request);
        picture.reset();
    }
    return *block;
}

Rect Label::TextBox() {
    const Vec2 size = Block().Size() * UnitsPerPixel(Owner());
    const Vec2 corner = Owner().Box().At(ShareOf(align)) - size * ShareOf(align);
    return {corner, corner + size};
}

Rect Label::InkBox() {
    const Rect ink = Block().InkBounds();
    const Vec2 centre = TextBox().Centre();
    const float unitsPerPixel = UnitsPerPixel(Owner());
    // The ink is measured in pixels from the middle of the block, hence the scaling and the shift
    // to the centre.
    return {centre + ink.min * unitsPerPixel, centre + ink.max * unitsPerPixel};
}

void Label::OnDraw(DrawList& list) {
    const bool hasBox = !Owner().Box().IsEmpty();
    const float unitsPerPixel = list.UnitsPerPixel();
    const Vec2 densities = list.ToScreen().Scale() * unitsPerPixel;
    const float density = std::max(densities.x, densities.y);
    // A label without a box has nothing to test against the visible area, so it is not skipped on
    // that ground. Stopping at a density of 0 also keeps it out of the divisions below.
    if ((hasBox && !list.Shows(Owner().Box())) || density <= 0 || Text().empty()) {
        return;
    }
    Vec2 centre = TextBox().Centre();
    ChoosePicture(Screen::Size().x / Screen::CanvasWidth, density);
    // Snapping sharpens a picture drawn pixel for pixel. At another scale it is left out, as it
    // would make a moving label jump between pixels.
    if (std::abs(density / pictureDensity - 1) < 0.001f) {
        centre = Snapped(centre, list.ToScreen());
    }
    list.AddImage(picture->image, picture->where, {.a = style.color.a}, Affine::From(centre, 0, Vec2(unitsPerPixel)));
}

// While the scale is changing the picture stays; a label that is popping in starts with the one that it will end with.
void Label::ChoosePicture(float screenDensity, float density) {
    // Equal densities in two successive draws count as rest. `lastDensity` starts at 0, so the
    // first draw counts as changing.
    const bool isAtRest = density == lastDensity;
    if (!picture || screenDensity != lastScreenDensity) {
        // With a screen density of 2, a label growing from 0.5 gets its picture at 2, while one
        // already at 2.3, beyond 2.24, gets it at 2.3.
        pictureDensity = isAtRest || density > screenDensity * (1 + DensityTolerance) ? density : screenDensity;
        picture = block->PictureAt(pictureDensity);
    } else if (isAtRest && std::abs(density / pictureDensity - 1) > DensityTolerance) {
        pictureDensity = density;
        picture = block->PictureAt(pictureDensity);
    }
    lastDensity = density;
    lastScreenDensity = screenDensity;
}

void SetText(const Ref<Label>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

}  // namespace VeskGame
