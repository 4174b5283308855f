#pragma once

#include <memory>
#include <vector>

#include "play/levels/ShapeParamData.h"
#include "runtime/scene/Object.h"

namespace VeskGame {

class WidgetPreyTarget;
class WidgetShapeItem;

/// Owns one group of the shapes on screen, in level play or in the editor.
class GameModeBase {
public:
    using Items = std::vector<Ref<WidgetShapeItem>>;

    virtual ~GameModeBase() = default;

    virtual void Setup() {}
    /// Destroys every shape of the group.
    virtual void Clear();
    /// Takes the shapes out of the physics, and puts them back as dynamic ones.
    virtual void Pause();
    virtual void Resume();
    /// Selects a shape, or none, and tints it.
    virtual void ActiveItem(WidgetShapeItem* item);
    virtual void DeleteActived();
    /// The shape shares the record. Throws when its id has no template.
    virtual WidgetShapeItem& CreateItem(Object& parent, std::shared_ptr<ShapeParamData> record);
    virtual void RestorePreSavePosParam();
    virtual void PreSavePosParam();
    virtual void SavePosParam();

    static std::vector<WidgetPreyTarget*> GetTargetInPreyList(const Items& items);
    /// The targets that these shapes hold.
    static std::vector<WidgetPreyTarget*> GetTargetInHunterList(const Items& items);
    /// The prey rule: whether the hunters hold every target there is among `prey`.
    static bool HoldsEveryTarget(const Items& hunters, const Items& prey);
    bool IsContainEgg() const;
    /// Whether a shape has touched a spike, which fails the level only once it has winced.
    bool IsAnyHurt() const;

    /// In the order in which they were made.
    Items AddedItems;
    Ref<WidgetShapeItem> ActivedItem;

protected:
    /// Whether the group has any shape. When it has none, that is logged under the mode's name.
    bool VerifyHasItems(const std::string& modeName) const;

private:
    void ForEachItem(void (WidgetShapeItem::*operation)());
    void TintActived(Color color);
};

}  // namespace VeskGame
