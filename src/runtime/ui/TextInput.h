#pragma once

#include <string>

#include "runtime/system/Input.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

/// One line of text that the player edits. A click gives it the keyboard; Enter or a press elsewhere takes it away.
class TextInput : public HitBox {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnDeactivate() override { SetFocused(false); }
    void OnTick() override;
    void Click() override;

    /// Without what the input method is still composing.
    const std::string& Text() const { return text; }
    /// No handler runs.
    void SetText(const std::string& newText);

    bool IsFocused() const;
    void SetFocused(bool focused);

    /// The most characters that it takes; 0 for no limit.
    int limit = 0;
    /// These run on the player's edits, and on Enter.
    Event<const std::string&> onChange;
    Event<const std::string&> onSubmit;

private:
    void Handle(const InputEvent& event);
    void HandleKey(Key key);
    void Insert(const std::string& typed);
    void Show();
    void PlaceCaret();

    Ref<Label> label;
    /// Shown while there is no text.
    Ref<Object> placeholder;
    std::string text;
    std::string composition;

    Ref<Object> caret;
    size_t caretIndex = 0;
    float secondsSinceEdit = 0;
};

}  // namespace VeskGame
