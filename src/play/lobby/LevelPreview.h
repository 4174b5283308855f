#pragma once

#include <string>
#include <vector>

#include "core/common/TableConsts.h"
#include "play/levels/ShapeParamData.h"
#include "runtime/base/Ref.h"

namespace VeskGame {

class FieldList;
class Object;
class Sprite;

/// The small picture of a level on an item of a list.
class LevelPreview {
public:
    void Fields(FieldList& fields);

    /// The player's best solution of the level or, without one that can be read, its fixed shapes.
    void ShowLevel(TableConsts::GateTypes type, const std::string& chapterId, int num);
    /// Draws the shapes in the middle of the root's box, as large as fits but no larger than `PreviewScale`.
    void Show(const ShapeParamDatas& shapes);
    void Clear();
    bool IsEmpty() const { return addedPreviewItems.empty(); }

private:
    Ref<Object> goPreviewRoot;
    /// The hidden sprite that is cloned for each shape.
    Ref<Sprite> spritePreview;
    float PreviewScale = 0.4f;
    std::vector<Ref<Object>> addedPreviewItems;
};

}  // namespace VeskGame
