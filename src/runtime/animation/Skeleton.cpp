/*
 * Plays animations on numbered tracks and draws the resulting figure. OnAnimate moves the time of
 * each track on and then reports those that reached their end. OnDraw asks CurrentPose for a fresh
 * pose, which starts from the resting bones and slots, applies the tracks in rising order of their
 * numbers, and only then chains bones to their parents. Tracks and skin are plain pointers into
 * the shared data, so they must change together with it.
 */
#include "runtime/animation/Skeleton.h"

#include <algorithm>

#include "runtime/base/Log.h"
#include "runtime/base/Random.h"
#include "runtime/graphics/DrawList.h"
#include "runtime/scene/FieldList.h"
#include "runtime/scene/Time.h"

namespace VeskGame {
namespace {

// A key exactly at `time` counts as already reached, since the comparison is strict.
template <class Value>
auto FirstKeyAfter(const SkeletonData::Timeline<Value>& timeline, float time) {
    return std::find_if(timeline.keys.begin(), timeline.keys.end(), [&](const auto& key) { return key.time > time; });
}

// Holds the first value before the first key and the last value after the last. In between it
// blends with the easing of the key ahead: with 0 at 1 s and 10 at 3 s, Linear, time 2 gives a
// share of 0.5 and so 5.
template <class Value>
Value ValueAt(const SkeletonData::Timeline<Value>& timeline, float time) {
    const auto next = FirstKeyAfter(timeline, time);
    if (next == timeline.keys.begin()) {
        return next->value;
    }
    const auto& last = *std::prev(next);
    if (next == timeline.keys.end()) {
        return last.value;
    }
    return glm::mix(last.value, next->value, Ease(next->easing, (time - last.time) / (next->time - last.time)));
}

void MoveBones(const Skeleton::TrackEntry& entry, std::vector<SkeletonData::Bone>& bones) {
    for (const auto& move : entry.animation->moves) {
        bones[move.target].position += ValueAt(move, entry.time);
    }
    for (const auto& turn : entry.animation->turns) {
        bones[turn.target].angle += ValueAt(turn, entry.time);
    }
    for (const auto& scale : entry.animation->scales) {
        bones[scale.target].scale *= ValueAt(scale, entry.time);
    }
}

const Image* ImageOf(const SkeletonData::Skin& skin, size_t slot, const std::string& attachment) {
    const auto found = skin.images[slot].find(attachment);
    return found == skin.images[slot].end() ? nullptr : found->second.get();
}

void DressSlots(const Skeleton::TrackEntry& entry, const SkeletonData::Skin& skin, Skeleton::Pose& pose) {
    for (const auto& alpha : entry.animation->alphas) {
        pose.alphas[alpha.target] *= ValueAt(alpha, entry.time);
    }
    for (const auto& timeline : entry.animation->attachments) {
        // Before its first key a timeline leaves the image alone, so the resting attachment, or
        // that of a lower track, still shows. The other timelines use their first value early
        // instead.
        if (const auto next = FirstKeyAfter(timeline, entry.time); next != timeline.keys.begin()) {
            pose.images[timeline.target] = ImageOf(skin, timeline.target, std::prev(next)->value);
        }
    }
}

}  // namespace

REGISTER_COMPONENT(Skeleton);

void Skeleton::Fields(FieldList& fields) {
    fields.OnRead("skeleton", [this](const DataNode& node) { SetData(SkeletonData::Load(node.AsText())); });
    fields.OnRead("skin", [this](const DataNode& node) {
        // The name is looked up in the data already set, so this fails unless "skeleton" has been
        // read before it.
        if (!data || !data->FindSkin(node.AsText())) {
            node.Fail("unknown skin '" + node.text + "'");
        }
        SetSkin(node.text);
    });
    fields.OnRead("animation", [this](const DataNode& node) {
        if (!data || !data->FindAnimation(node.AsText())) {
            node.Fail("unknown animation '" + node.text + "'");
        }
        SetAnimation(node.text);
    });
    fields.Add("startsAnywhere", startsAnywhere);
    fields.Add("colour", color);
    fields.Add("speed", speed);
    fields.Keep(data);
    fields.Keep(skin);
    fields.Keep(tracks);
}

void Skeleton::OnCreate() {
    if (TrackEntry* entry = Current(); entry && startsAnywhere) {
        entry->time = Random::Cosmetic().Range(0, entry->animation->duration);
    }
}

void Skeleton::OnAnimate() {
    // Callbacks wait until the loop is over, because a listener may call SetAnimation, and erasing
    // a track there would break the iteration.
    std::vector<int> completed;
    for (auto& [track, entry] : tracks) {
        if (Advance(entry, Time::Delta() * speed)) {
            completed.push_back(track);
        }
    }
    for (const int track : completed) {
        onComplete(track);
    }
}

void Skeleton::OnDraw(DrawList& list) {
    const Pose pose = CurrentPose();
    const Affine toUnits = Affine::From(Vec2(0), 0, Vec2(list.UnitsPerPixel()));
    for (size_t index = 0; index < pose.images.size(); ++index) {
        if (const Image* image = pose.images[index]) {
            const SkeletonData::Slot& slot = data->slots[index];
            list.AddImage(*image, Rect::Around(Vec2(0), image->size), color * Color{.a = pose.alphas[index]},
                          toUnits * pose.bones[slot.bone] * slot.offset);
        }
    }
}

void Skeleton::SetData(std::shared_ptr<const SkeletonData> newData) {
    // The entries point at animations inside the old data, which may be freed by the next line.
    tracks.clear();
    data = std::move(newData);
    skin = &data->skins.front();
}

void Skeleton::SetAnimation(const std::string& name, int track) {
    if (name.empty()) {
        tracks.erase(track);
    } else if (const auto* animation = data ? data->FindAnimation(name) : nullptr) {
        // A fresh entry has time 0 and is not complete, so naming the animation that already plays
        // restarts it.
        tracks[track] = {animation};
    } else {
        Log::Error("unknown animation '{}' for {}", name, Owner().PathInScene());
    }
}

void Skeleton::SetSkin(const std::string& name) {
    if (const auto* found = data ? data->FindSkin(name) : nullptr) {
        skin = found;
    } else {
        Log::Error("unknown skin '{}' for {}", name, Owner().PathInScene());
    }
}

std::string Skeleton::AnimationName(int track) const {
    const auto found = tracks.find(track);
    return found == tracks.end() ? "" : found->second.animation->name;
}

Skeleton::TrackEntry* Skeleton::Current(int track) {
    const auto found = tracks.find(track);
    return found == tracks.end() ? nullptr : &found->second;
}

Skeleton::Pose Skeleton::CurrentPose() const {
    Pose pose;
    if (!data) {
        return pose;
    }
    for (size_t slot = 0; slot < data->slots.size(); ++slot) {
        pose.images.push_back(ImageOf(*skin, slot, data->slots[slot].attachment));
        pose.alphas.push_back(1);
    }
    // A copy, since the tracks change the bones and the data is shared with other figures.
    auto bones = data->bones;
    for (const auto& [track, entry] : tracks) {
        MoveBones(entry, bones);
        DressSlots(entry, *skin, pose);
    }
    for (const SkeletonData::Bone& bone : bones) {
        const Affine local = Affine::From(bone.position, bone.angle, bone.scale);
        // Works in one pass because a parent always has a lower number than its child, so its
        // entry in `pose.bones` is already finished.
        pose.bones.push_back(bone.parent < 0 ? local : pose.bones[bone.parent] * local);
    }
    return pose;
}

// With a duration of 2, a step of 0.3 from 1.9 reaches 2.2: a loop carries on at 0.2, anything
// else stops at 2. A step that spans several rounds still reports one end.
bool Skeleton::Advance(TrackEntry& entry, float seconds) {
    const float duration = entry.animation->duration;
    // A loop of no length is treated as a single play, as std::fmod by zero gives no number.
    const bool isLooping = entry.animation->isLooping && duration > 0;
    // Keeps an animation that does not loop from reporting its end again on later frames.
    if (entry.isComplete && !isLooping) {
        return false;
    }
    entry.time += seconds;
    if (entry.time < duration) {
        return false;
    }
    entry.time = isLooping ? std::fmod(entry.time, duration) : duration;
    entry.isComplete = true;
    return true;
}

}  // namespace VeskGame
