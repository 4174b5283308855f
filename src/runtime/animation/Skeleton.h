#pragma once

#include <map>
#include <string>

#include "runtime/animation/SkeletonData.h"
#include "runtime/base/Callback.h"
#include "runtime/scene/Component.h"

namespace VeskGame {

/// Plays and draws a cut-out figure. Each track plays one animation, and the tracks add up.
class Skeleton : public Component {
public:
    struct TrackEntry {
        const SkeletonData::Animation* animation = nullptr;
        float time = 0;
        /// Set when the end is first reached. A loop then goes on; anything else stays wherever `time` is put.
        bool isComplete = false;
    };

    struct Pose {
        /// In the figure's pixels.
        std::vector<Affine> bones;
        /// Null where a slot shows nothing.
        std::vector<const Image*> images;
        std::vector<float> alphas;
    };

    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnAnimate() override;
    void OnDraw(DrawList& list) override;

    void SetData(std::shared_ptr<const SkeletonData> newData);
    /// Starts the animation from its beginning; the empty name clears the track. An unknown name is logged and
    /// changes nothing, as it is for a skin.
    void SetAnimation(const std::string& name, int track = 0);
    void SetSkin(const std::string& name);

    /// Empty for a track that plays nothing.
    std::string AnimationName(int track = 0) const;
    const std::string& SkinName() const { return skin->name; }
    /// Null for a track that plays nothing.
    TrackEntry* Current(int track = 0);
    Pose CurrentPose() const;

    /// Runs with the track's number each time an animation reaches its end.
    Event<int> onComplete;
    Color color;
    float speed = 1;

private:
    /// True when the entry reaches its end.
    static bool Advance(TrackEntry& entry, float seconds);

    std::shared_ptr<const SkeletonData> data;
    const SkeletonData::Skin* skin = nullptr;
    std::map<int, TrackEntry> tracks;
    /// Begins the first animation anywhere in its course, so that a crowd does not move in step.
    bool startsAnywhere = false;
};

}  // namespace VeskGame
