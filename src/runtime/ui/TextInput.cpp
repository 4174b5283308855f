/*
 * Edits a line of UTF-8 text around a caret that is kept as a byte index. In each tick the focused
 * input takes the typed events in turn; an event changes the text or the input method's
 * composition, and the label then shows the two together. The focus is one reference shared by the
 * application, so at most one input has it, and the caret object is made and destroyed with it.
 * The caret index has to stay at the start of a character or at the end of the text, since
 * inserting and erasing begin there.
 */
#include "runtime/ui/TextInput.h"

#include <algorithm>

#include "runtime/base/AppLocal.h"
#include "runtime/graphics/Sprite.h"
#include "runtime/scene/FieldList.h"
#include "runtime/scene/Time.h"
#include "runtime/ui/UiEvents.h"

namespace VeskGame {
namespace {

constexpr float CaretWidth = 4;
constexpr float BlinkSeconds = 1;

Ref<TextInput>& Focused() {
    return AppLocal<Ref<TextInput>>();
}

bool StartsCharacter(char byte) {
    // A byte of the form 10xxxxxx continues a UTF-8 character; any other counts as the start of
    // one.
    return (byte & 0xC0) != 0x80;
}

size_t NextCharacter(const std::string& text, size_t index) {
    do {
        ++index;
    } while (index < text.size() && !StartsCharacter(text[index]));
    // From the end the loop steps one too far, and this brings it back, so Delete there erases
    // nothing.
    return std::min(index, text.size());
}

size_t PreviousCharacter(const std::string& text, size_t index) {
    // In "aé", which is 3 bytes long, the way back from 3 passes the continuing byte at 2 and
    // stops at 1. From 0 it does not move.
    while (index > 0 && !StartsCharacter(text[--index])) {
    }
    return index;
}

}  // namespace

REGISTER_COMPONENT(TextInput);

void TextInput::Fields(FieldList& fields) {
    HitBox::Fields(fields);
    fields.Add("label", label);
    fields.Optional("placeholder", placeholder);
    fields.Add("text", text);
    fields.Add("limit", limit);
}

void TextInput::OnCreate() {
    // The caret is found and placed by x alone, which needs the text on a single line.
    label->style.wraps = false;
    SetText(text);
}

void TextInput::OnTick() {
    if (!IsFocused()) {
        return;
    }
    const Input& input = Input::Current();
    for (const InputEvent& event : input.Typing()) {
        // An earlier event of the same tick, such as Enter, may have ended the focus; the later
        // ones are then dropped.
        if (IsFocused()) {
            Handle(event);
        }
    }
    if (input.WasPressed() && UiEvents::Current().Pressed() != this) {
        SetFocused(false);
    }
    secondsSinceEdit += Time::UnscaledDelta();
    PlaceCaret();
}

void TextInput::Click() {
    SetFocused(true);
    // While composing, the label also shows bytes that are not in the text, so an index taken from
    // it would not fit.
    if (composition.empty()) {
        const float x = UiEvents::PointerIn(label->Owner()).x - label->TextBox().Centre().x;
        caretIndex = std::min(label->Block().ByteIndexAt(x), text.size());
    }
    HitBox::Click();
}

void TextInput::SetText(const std::string& newText) {
    // A copy, since the text given may be this input's own, which is cleared next.
    const std::string whole = newText;  // NOLINT(performance-unnecessary-copy-initialization)
    text.clear();
    composition.clear();
    caretIndex = 0;
    // By way of Insert, so that the limit and the dropping of control characters hold here too,
    // and the caret ends up behind the text.
    Insert(whole);
    Show();
}

bool TextInput::IsFocused() const {
    return Focused() == this;
}

void TextInput::SetFocused(bool focused) {
    if (focused == IsFocused()) {
        return;
    }
    if (focused) {
        // The former input clears the shared reference and isTakingText as it lets go, so both are
        // set for this one only afterwards.
        if (Focused()) {
            Focused()->SetFocused(false);
        }
        caret = label->Owner().AddChild("Caret");
        auto& bar = caret->AddComponent<Sprite>();
        bar.image = Images::White();
        bar.color = label->style.color;
        caretIndex = text.size();
    } else if (caret) {
        caret->Destroy();
    }
    Focused() = focused ? this : nullptr;
    Input::Current().isTakingText = focused;
    composition.clear();
    Show();
    PlaceCaret();
}

void TextInput::Handle(const InputEvent& event) {
    const std::string before = text;
    if (event.type == InputEvent::Type::Composition) {
        composition = event.text;
    } else if (event.type == InputEvent::Type::Text) {
        composition.clear();
        Insert(event.text);
    } else if (composition.empty()) {
        // While it composes, the keys are the input method's.
        HandleKey(event.key);
    }
    Show();
    // What a submit handler does to the text is no edit of the player's.
    if (text != before && IsFocused()) {
        // A copy, since a handler may call SetText and so change the string that it is reading.
        onChange(std::string(text));
    }
}

void TextInput::HandleKey(Key key) {
    const size_t previous = PreviousCharacter(text, caretIndex);
    const size_t next = NextCharacter(text, caretIndex);
    switch (key) {
        case Key::Backspace:
            text.erase(previous, caretIndex - previous);
            caretIndex = previous;
            break;
        case Key::Delete:
            text.erase(caretIndex, next - caretIndex);
            break;
        case Key::Left:
        case Key::Right:
            caretIndex = key == Key::Left ? previous : next;
            break;
        case Key::Home:
        case Key::End:
            caretIndex = key == Key::Home ? 0 : text.size();
            break;
        case Key::Back:
            Input::Current().Handle(Key::Back);
            SetFocused(false);
            break;
        case Key::Enter:
            // Before the handler runs, so that a handler that gives the focus back has the last
            // word.
            SetFocused(false);
            onSubmit(std::string(text));
            break;
    }
}

void TextInput::Insert(const std::string& typed) {
    // The limit counts characters, not bytes: with a limit of 3, "aé" leaves room for one more
    // although it already takes 3 bytes.
    auto length = std::ranges::count_if(text, StartsCharacter);
    for (size_t index = 0; index < typed.size() && (limit <= 0 || length < limit);) {
        const size_t bytes = NextCharacter(typed, index) - index;
        // Leaves out control characters such as tabs and line breaks. Without the cast, bytes
        // above 127 would be negative where char is signed, and would be dropped too.
        if (static_cast<unsigned char>(typed[index]) >= ' ') {
            text.insert(caretIndex, typed, index, bytes);
            caretIndex += bytes;
            ++length;
        }
        index += bytes;
    }
}

void TextInput::Show() {
    // The composition appears at the caret but joins the text only when it arrives as a Text
    // event.
    VeskGame::SetText(label, std::string(text).insert(caretIndex, composition));
    SetActive(placeholder, text.empty() && composition.empty());
    // Restarts the blinking, so that the caret is visible right after an edit.
    secondsSinceEdit = 0;
}

void TextInput::PlaceCaret() {
    if (IsFocused()) {
        const TextBlock& block = label->Block();
        caret->size = {CaretWidth, block.FontSize() * 1.1f};
        // The label holds the composition from caretIndex on, and the caret stands behind it.
        caret->position = {label->TextBox().Centre() + Vec2(block.CaretX(caretIndex + composition.size()), 0), 0};
        caret->alpha = std::fmod(secondsSinceEdit, BlinkSeconds) < BlinkSeconds / 2 ? 1 : 0;
    }
}

}  // namespace VeskGame
