#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/animation/Easing.h"
#include "runtime/base/DataNode.h"
#include "runtime/graphics/Image.h"

namespace VeskGame {

/// A cut-out figure as a file of content/skeletons describes it, in canvas pixels with y up.
struct SkeletonData {
    template <class Value>
    struct Key {
        float time;
        Value value;
        /// How the value travels here from the key before.
        Easing easing;
    };

    /// The keys of one property of one bone or slot, in the order of their times.
    template <class Value>
    struct Timeline {
        size_t target;
        std::vector<Key<Value>> keys;
    };

    struct Bone {
        std::string name;
        /// An earlier bone, or -1.
        int parent = -1;
        Vec2 position{0};
        float angle = 0;
        Vec2 scale{1};
    };

    /// A place on a bone that shows one attachment at a time. Later slots are in front.
    struct Slot {
        std::string name;
        size_t bone = 0;
        Affine offset;
        std::string attachment;
    };

    struct Skin {
        std::string name;
        /// For each slot, the image of each attachment that it can show; none when the skin hides the slot.
        std::vector<std::map<std::string, ImagePtr>> images;
    };

    /// Moves and turns add to a bone's own pose, and scales multiply it.
    struct Animation {
        std::string name;
        bool isLooping = false;
        float duration = 0;
        std::vector<Timeline<Vec2>> moves;
        std::vector<Timeline<float>> turns;
        std::vector<Timeline<Vec2>> scales;
        std::vector<Timeline<float>> alphas;
        std::vector<Timeline<std::string>> attachments;
    };

    /// Both throw `DataError` on a faulty file. `Load` reads each file once.
    static std::shared_ptr<const SkeletonData> Load(const std::string& name);
    static std::shared_ptr<const SkeletonData> Read(const DataNode& file);

    /// Null for an unknown name.
    const Animation* FindAnimation(const std::string& name) const;
    const Skin* FindSkin(const std::string& name) const;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    /// Never empty. The first is the default.
    std::vector<Skin> skins;
    std::vector<Animation> animations;
};

}  // namespace VeskGame
