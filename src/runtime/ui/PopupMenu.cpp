/*
 * Fills a card with one clone of `row` for each item and places it beside its opener. `Show`
 * attaches the closing click, places the card, fits the view and the row to it, and then clones. A
 * choice, a click on the root or the back key destroys the menu.
 */
#include "runtime/ui/PopupMenu.h"

#include <algorithm>

#include "runtime/graphics/Camera.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Input.h"
#include "runtime/system/Screen.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Toggle.h"

namespace VeskGame {

REGISTER_COMPONENT(PopupMenu);

void PopupMenu::Fields(FieldList& fields) {
    fields.Add("card", card);
    fields.Add("view", view);
    fields.Add("row", row);
    fields.Add("border", border);
    fields.Add("margin", margin);
}

void PopupMenu::OnTick() {
    if (Input::Current().WasPressed(Key::Back)) {
        Input::Current().Handle(Key::Back);
        Owner().Destroy();
    }
}

void PopupMenu::Show(const Rect& opener, const std::vector<std::string>& items, const std::string& chosen,
                     const Callback<const std::string&>& onChoose) {
    OnClick(Owner(), this, [this] { Owner().Destroy(); });
    // This sets the card's size, from which the view and then the row take theirs. The row needs
    // its width before it is cloned.
    PlaceCard(opener, row->size.y * static_cast<float>(items.size()) + 2 * border);
    view->Owner().size = card->size - 2 * border;
    row->size.x = view->Owner().size.x;

    const Object* chosenRow = nullptr;
    for (const std::string& item : items) {
        Object& clone = row->Clone(*row->Parent());
        clone.name = item;
        clone.SetActive(true);
        clone.GetComponentInChildren<Label>()->SetText(item);
        clone.GetComponent<Toggle>()->SetValue(item == chosen);
        chosenRow = item == chosen ? &clone : chosenRow;
        // The item and callback are captured by copy because the click comes after `Show` has
        // returned.
        OnClick(clone, this, [this, item, onChoose] {
            Owner().Destroy();
            onChoose(item);
        });
    }
    if (chosenRow) {
        view->CentreOn(*chosenRow);
    }
}

void PopupMenu::PlaceCard(const Rect& opener, float wantedHeight) {
    const Rect safe = Camera::Ui()->WorldToScreen().Inverse() * Screen::SafeArea();
    const Rect room{safe.min + margin, safe.max - margin};
    const float below = opener.min.y - room.min.y;
    const float above = room.max.y - opener.max.y;
    // Down is preferred unless up offers more needed room. With 300 below and 500 above, a height
    // of 200 opens down and 400 opens up.
    const bool opensDown = below >= std::min(wantedHeight, above);

    // A menu that is too long ends in half a row, which shows that it scrolls.
    const float mostHeight = std::min(std::max(below, above), room.Size().y);
    // With a height of 500, a border of 10 and rows of 100, 4.8 rows would fit; this gives 4.5,
    // and a card 470 high.
    const float rowsThatFit = std::floor((mostHeight - 2 * border) / row->size.y - 0.5f) + 0.5f;
    const Vec2 size{std::min(std::max(opener.Size().x, card->size.x), room.Size().x),
                    wantedHeight <= mostHeight ? wantedHeight : rowsThatFit * row->size.y + 2 * border};
    const Vec2 centre{opener.Centre().x, opensDown ? opener.min.y - size.y / 2 : opener.max.y + size.y / 2};
    card->size = size;
    // The size was limited to the room above, so the clamp has a valid range and shifts the card
    // inside the margins.
    card->SetWorldPosition({glm::clamp(centre, room.min + size / 2.0f, room.max - size / 2.0f), 0});
}

}  // namespace VeskGame
