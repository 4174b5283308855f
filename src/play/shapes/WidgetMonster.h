#pragma once

#include <string>

#include "runtime/scene/Component.h"

namespace VeskGame {

class ContourPaint;
class Skeleton;

/// A monster that only decorates a screen. It fills its object's box, and wears the player's skins unless it has its
/// own.
class WidgetMonster : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnActivate() override;
    void OnBegin() override;
    void OnLayout() override;

private:
    void Dress();

    Ref<Object> figure;
    Ref<ContourPaint> themeShape;
    Ref<Skeleton> face;
    std::string themeId;
    std::string faceId;
};

}  // namespace VeskGame
