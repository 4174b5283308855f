#pragma once

#include <memory>
#include <string>

#include "runtime/graphics/TextBlock.h"
#include "runtime/scene/Component.h"
#include "runtime/ui/Anchor.h"

namespace VeskGame {

/// Shows a text in its object's box, wrapped and shrunk to fit. The text is never markup.
class Label : public Component {
public:
    Label();

    void Fields(FieldList& fields) override;
    void OnDraw(DrawList& list) override;

    /// What is shown now.
    std::string Text() const;
    void SetText(std::string newText);
    /// Shows the text of a key, in whichever language is selected.
    void SetKey(std::string newKey);
    const std::string& TextKey() const { return key; }

    /// The text as it is laid out, which tells its size, the font size it shrank to, and whether it overflows.
    const TextBlock& Block();
    /// The room that the lines take, in the object's own space.
    Rect TextBox();
    /// What the drawn letters cover, in the object's own space.
    Rect InkBox();

    TextStyle style;
    Side align = Side::Centre;

private:
    void ChoosePicture(float screenDensity, float density);

    std::string text;
    std::string key;

    std::shared_ptr<TextBlock> block;
    std::shared_ptr<const TextBlock::Picture> picture;
    float pictureDensity = 0;
    float lastDensity = 0;
    float lastScreenDensity = 0;
};

/// Sets the text of a label that a template may leave out.
void SetText(const Ref<Label>& label, std::string text);

}  // namespace VeskGame
