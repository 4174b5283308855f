/*
 * Reads a skeleton file into bones, slots, animations and skins, and keeps the result by name.
 * Names in the file become indices as they are read, so the order is fixed: slots look up bones,
 * animations look up both, and skins come last because they gather the attachments that slots and
 * animations mention. A fault anywhere fails the whole file, so that playback can index without
 * checking.
 */
#include "runtime/animation/SkeletonData.h"

#include <algorithm>
#include <functional>
#include <set>

#include <fmt/format.h>

#include "runtime/base/AppLocal.h"
#include "runtime/base/EnumNames.h"

namespace VeskGame {
namespace {

using Animation = SkeletonData::Animation;

struct LoadedSkeletons {
    std::map<std::string, std::shared_ptr<const SkeletonData>> byName;
};

// std::invoke lets `read` be either a member function of DataNode or a free function such as
// AttachmentName.
template <class Value, class Reader>
Value ReadOr(const DataNode& map, std::string_view key, Reader read, Value absent) {
    const DataNode* member = map.Find(key);
    return member ? std::invoke(read, *member) : absent;
}

// A null node gives the empty name, which stands for a slot that shows nothing.
std::string AttachmentName(const DataNode& node) {
    return node.IsNull() ? "" : node.AsText();
}

template <class Named>
const Named* FindNamed(const std::vector<Named>& all, const std::string& name) {
    const auto found = std::find_if(all.begin(), all.end(), [&](const Named& one) { return one.name == name; });
    return found == all.end() ? nullptr : &*found;
}

/// The numbers of the bones or slots of that name. A final star stands for any ending.
template <class Named>
std::vector<size_t> Matching(const std::vector<Named>& all, const std::string& pattern, const DataNode& user) {
    // "arm*" gives the stem "arm", which matches "arm" as well as "armLeft". The stem is used only
    // when there is a star; for an empty pattern the length wraps round and substr just returns an
    // empty string.
    const std::string stem = pattern.substr(0, pattern.size() - 1);
    std::vector<size_t> matches;
    for (size_t index = 0; index < all.size(); ++index) {
        if (pattern.ends_with('*') ? all[index].name.starts_with(stem) : all[index].name == pattern) {
            matches.push_back(index);
        }
    }
    if (matches.empty()) {
        user.Fail(fmt::format("unknown bone or slot '{}'", pattern));
    }
    return matches;
}

SkeletonData::Bone ReadBone(const DataNode& node, const SkeletonData& data) {
    node.AllowOnly({"name", "parent", "at", "angle", "scale"});
    const DataNode* parent = node.Find("parent");
    // `data` holds only the bones read so far, so a parent must stand earlier in the file.
    // CurrentPose depends on this order. If a star matches several, the first is taken.
    return {.name = node["name"].AsText(),
            .parent = parent ? static_cast<int>(Matching(data.bones, parent->AsText(), *parent).front()) : -1,
            .position = ReadOr(node, "at", &DataNode::AsVec2, Vec2(0)),
            .angle = ReadOr(node, "angle", &DataNode::AsFloat, 0.0f),
            .scale = ReadOr(node, "scale", &DataNode::AsVec2, Vec2(1))};
}

SkeletonData::Slot ReadSlot(const DataNode& node, const SkeletonData& data) {
    node.AllowOnly({"name", "bone", "shows", "at", "mirrored"});
    const std::string& name = node["name"].AsText();
    // A negative x scale flips the image left to right about the slot's origin.
    const Vec2 scale{ReadOr(node, "mirrored", &DataNode::AsBool, false) ? -1 : 1, 1};
    // Without "bone", the slot sits on the bone that has its own name.
    return {.name = name,
            .bone = Matching(data.bones, ReadOr(node, "bone", &DataNode::AsText, name), node).front(),
            .offset = Affine::From(ReadOr(node, "at", &DataNode::AsVec2, Vec2(0)), 0, scale),
            .attachment = ReadOr(node, "shows", AttachmentName, std::string())};
}

template <class Value, class Reader>
std::vector<SkeletonData::Key<Value>> ReadKeys(const DataNode& list, Reader read) {
    std::vector<SkeletonData::Key<Value>> keys;
    for (const DataNode& key : list.AsList()) {
        const auto& parts = key.AsList();
        // The third part is touched only when there are exactly three. An easing name that is not
        // known leaves this empty and fails below, along with a wrong number of parts.
        const auto easing = parts.size() == 3 ? ParseEnum<Easing>(parts[2].AsText()) : Easing::InOut;
        if (parts.size() < 2 || parts.size() > 3 || !easing) {
            key.Fail("a key is [time, value] or [time, value, easing]");
        }
        const float time = parts[0].AsFloat();
        // Equal times are refused too, because ValueAt divides by the gap between neighbouring
        // keys.
        if (time < 0 || (!keys.empty() && time <= keys.back().time)) {
            key.Fail("the times of keys must rise from 0");
        }
        keys.push_back({time, std::invoke(read, parts[1]), *easing});
    }
    // ReadTimelines takes the last key, and ValueAt the first or last, without checking for an
    // empty list.
    if (keys.empty()) {
        list.Fail("a timeline needs a key");
    }
    return keys;
}

void ReadTimelines(const DataNode& part, const SkeletonData& data, Animation& animation) {
    part.AllowOnly({"move", "turn", "scale", "alpha", "shows"});
    // The key of `part` is the name or star pattern of the targets, and each match gets its own
    // copy of the keys. It is looked up among bones for the first three properties and among slots
    // for the other two, so a part that mixes them must match in both.
    const auto add = [&]<class Value>(const char* property, std::vector<SkeletonData::Timeline<Value>>& timelines,
                                      const auto& targets, auto read) {
        if (const DataNode* list = part.Find(property)) {
            const auto keys = ReadKeys<Value>(*list, read);
            // The animation lasts until its latest key: timelines ending at 0.5 and 1.2 give 1.2.
            animation.duration = std::max(animation.duration, keys.back().time);
            for (const size_t target : Matching(targets, part.key, part)) {
                timelines.push_back({target, keys});
            }
        }
    };
    add("move", animation.moves, data.bones, &DataNode::AsVec2);
    add("turn", animation.turns, data.bones, &DataNode::AsFloat);
    add("scale", animation.scales, data.bones, &DataNode::AsVec2);
    add("alpha", animation.alphas, data.slots, &DataNode::AsFloat);
    add("shows", animation.attachments, data.slots, AttachmentName);
}

Animation ReadAnimation(const DataNode& node, const SkeletonData& data) {
    Animation animation{.name = node.key};
    for (const DataNode& member : node.AsMap()) {
        // This key is reserved, so a bone or slot called "loop" cannot be addressed by its exact
        // name.
        if (member.key == "loop") {
            animation.isLooping = member.AsBool();
        } else {
            ReadTimelines(member, data, animation);
        }
    }
    return animation;
}

// Collects the resting attachment and whatever the animations switch to, so that each image is
// found at load and not while playing. The set drops repeats.
std::set<std::string> AttachmentsOf(size_t slot, const SkeletonData& data) {
    std::set<std::string> names{data.slots[slot].attachment};
    for (const Animation& animation : data.animations) {
        for (const auto& timeline : animation.attachments) {
            if (timeline.target == slot) {
                for (const auto& key : timeline.keys) {
                    names.insert(key.value);
                }
            }
        }
    }
    // The empty name has no image to look up; ImageOf finds no entry for it and returns null.
    names.erase("");
    return names;
}

SkeletonData::Skin ReadSkin(const DataNode& node, const SkeletonData& data) {
    node.AllowOnly({"folder", "hides"});
    std::set<size_t> hidden;
    for (const DataNode& slot : ReadOr(node, "hides", &DataNode::AsList, std::vector<DataNode>())) {
        const auto matches = Matching(data.slots, slot.AsText(), slot);
        hidden.insert(matches.begin(), matches.end());
    }
    const std::string folder = ReadOr(node, "folder", &DataNode::AsText, std::string());
    SkeletonData::Skin skin{.name = node.key};
    for (size_t slot = 0; slot < data.slots.size(); ++slot) {
        // Hidden slots get an empty map rather than none, which keeps `images` in step with the
        // slot numbers.
        auto& images = skin.images.emplace_back();
        for (const std::string& name : hidden.contains(slot) ? std::set<std::string>() : AttachmentsOf(slot, data)) {
            // The folder is put straight in front of the name, so it must bring its own separator:
            // "red/" and "arm" make "red/arm".
            images[name] = Images::Find(folder + name);
            if (!images[name]) {
                node.Fail(fmt::format("unknown sprite '{}{}'", folder, name));
            }
        }
    }
    return skin;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name) {
    // A read that throws leaves a null entry behind, and the next call reads the file again.
    auto& data = AppLocal<LoadedSkeletons>().byName[name];
    if (!data) {
        data = Read(DataNode::Load(Files::AssetFolder() / "skeletons" / (name + ".yaml")));
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Read(const DataNode& file) {
    file.AllowOnly({"bones", "slots", "skins", "animations"});
    auto data = std::make_shared<SkeletonData>();
    for (const DataNode& bone : file["bones"].AsList()) {
        data->bones.push_back(ReadBone(bone, *data));
    }
    for (const DataNode& slot : file["slots"].AsList()) {
        data->slots.push_back(ReadSlot(slot, *data));
    }
    for (const DataNode& animation : file["animations"].AsMap()) {
        data->animations.push_back(ReadAnimation(animation, *data));
    }
    for (const DataNode& skin : ReadOr(file, "skins", &DataNode::AsMap, std::vector<DataNode>())) {
        data->skins.push_back(ReadSkin(skin, *data));
    }
    if (data->skins.empty()) {
        // An empty map reads as a skin that hides nothing and has no folder, so attachment names
        // are used as they stand. This keeps `skins` from being empty, which Skeleton::SetData
        // relies on.
        data->skins.push_back(ReadSkin({.kind = DataNode::Kind::Map, .file = file.file, .line = file.line}, *data));
    }
    return data;
}

const Animation* SkeletonData::FindAnimation(const std::string& name) const {
    return FindNamed(animations, name);
}

const SkeletonData::Skin* SkeletonData::FindSkin(const std::string& name) const {
    return FindNamed(skins, name);
}

}  // namespace VeskGame
