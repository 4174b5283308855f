#pragma once

#include "runtime/ui/PopupList.h"

namespace VeskGame {

/// Makes the pop-up list of its object offer the known languages, and select the one that is chosen.
class LanguageChooser : public Component {
public:
    void OnCreate() override;

private:
    void ShowLanguages();

    Ref<PopupList> list;
};

}  // namespace VeskGame
