#pragma once

#include <string>
#include <vector>

#include "runtime/base/Callback.h"
#include "runtime/ui/ScrollView.h"

namespace VeskGame {

/// The open menu of a `PopupList`. Its object fills the screen, and a choice, Back or a click beside it ends it.
class PopupMenu : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnTick() override;

    /// Opens under or over a box of the world, whichever has the room.
    void Show(const Rect& opener, const std::vector<std::string>& items, const std::string& chosen,
              const Callback<const std::string&>& onChoose);

private:
    void PlaceCard(const Rect& opener, float wantedHeight);

    Ref<Object> card;
    Ref<ScrollView> view;
    /// Cloned for each item. It has a `Toggle`, and a `Label` in it.
    Ref<Object> row;
    /// Between the card's edge and the rows, and between the card and the edges of the screen's safe area.
    float border = 0;
    Vec2 margin{0};
};

}  // namespace VeskGame
