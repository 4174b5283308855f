/*
 * Judges levels from their layouts alone, without running the game. Faults checks one level
 * against fixed rules, while TeachingFaults walks a chapter in order and remembers which hazards
 * came before. FigureOf strips a level of its place and size, so that AreAlike can compare two of
 * them shape by shape. A layout that cannot be read is reported by Faults alone: TeachingFaults
 * gives that level an empty list, and FigureOf takes no shapes from that layout.
 */
#include "levels/LevelAudit.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "core/common/GlobalConsts.h"
#include "play/levels/Layout.h"

namespace VeskGame::LevelAudit {
namespace {

using TableConsts::BodyTypes;

constexpr size_t TrayCapacity = 12;
constexpr size_t TeachingTrayCapacity = 4;
constexpr int HardestShower = 3;
constexpr const char* SpikeId = "30400002";

// Two shapes stand for each other within these: a share of the level's own spread, a ratio of sizes, and degrees.
constexpr float AlikeDistance = 0.2f;
// Sizes 1 and 1.25 still count as alike, 1 and 1.3 do not.
constexpr float AlikeSizeRatio = 1.25f;
constexpr float AlikeAngle = 10;

bool Has(const ShapeParamDatas& shapes, std::string_view id) {
    return std::ranges::any_of(shapes, [&](const auto& shape) { return shape->Id == id; });
}

bool HasEgg(const ShapeParamDatas& shapes) {
    return Has(shapes, GlobalConsts::Battle_Shape_ID_Egg);
}

// True for an empty list as well, so a level without pre-placed shapes keeps the rule on their
// body type.
bool AllAre(const ShapeParamDatas& shapes, BodyTypes type) {
    return std::ranges::all_of(shapes, [&](const auto& shape) { return shape->BodyType == type; });
}

bool HasPrey(const ShapeParamDatas& shapes) {
    return Has(shapes, GlobalConsts::Battle_Shape_ID_Target) || Has(shapes, SpikeId);
}

/// What a level can teach. Targets and spikes are pre-placed; an egg comes from the tray, and the meteorites with it.
struct Hazard {
    // Goes into the sentences, and is also the key by which TeachingFaults remembers the hazard,
    // so each name must be different.
    std::string_view name;
    std::string_view id;
    // Tells which of the two layouts is searched for the id.
    bool isInTray = false;
};
constexpr std::array Hazards{Hazard{"a target", GlobalConsts::Battle_Shape_ID_Target}, Hazard{"a spike", SpikeId},
                             Hazard{"an egg", GlobalConsts::Battle_Shape_ID_Egg, true}};

bool IsNumberedInOrder(const ShapeParamDatas& shapes) {
    int next = 0;
    // The count moves on with each shape, so 0, 1, 3 fails at the third, where 2 is due.
    return std::ranges::all_of(shapes, [&](const auto& shape) { return shape->Index == next++; });
}

/// The two right triangles, whose ids end in 4 and 5, are each other's mirror image; every other kind is its own.
Figure Mirrored(Figure figure) {
    for (ShapeParamData& shape : figure) {
        // A figure is centred on the origin, so changing the sign of x mirrors it about its own
        // middle. Turning reverses with it.
        shape.Pos.x = -shape.Pos.x;
        shape.Rotate = -shape.Rotate;
        if (shape.Id.ends_with('4') || shape.Id.ends_with('5')) {
            shape.Id.back() = shape.Id.ends_with('4') ? '5' : '4';
        }
    }
    return figure;
}

bool StandsFor(const ShapeParamData& first, const ShapeParamData& second) {
    // Taking the larger of both quotients makes the order of the two sizes irrelevant: 1 and 1.2
    // give 1.2 either way.
    const auto isNear = [](float one, float other) { return std::max(one / other, other / one) <= AlikeSizeRatio; };
    return first.Id == second.Id && first.BodyType == second.BodyType &&
           glm::distance(first.Pos, second.Pos) <= AlikeDistance && isNear(first.Width, second.Width) &&
           isNear(first.Height, second.Height) &&
           std::abs(std::remainder(first.Rotate - second.Rotate, 360.0f)) <= AlikeAngle;
}

// Pairs the shapes off one to one. The second figure is a copy, from which each twin is removed
// once found, so that two shapes cannot both claim the same one.
bool Matches(const Figure& first, Figure second) {
    for (const ShapeParamData& shape : first) {
        const auto twin = std::ranges::find_if(second, [&](const auto& other) { return StandsFor(shape, other); });
        if (twin == second.end()) {
            return false;
        }
        second.erase(twin);
    }
    return second.empty();
}

}  // namespace

std::vector<std::string> Faults(const ClientROTableGate& gate) {
    const auto fixed = Layout::Read(gate.OrderFixed);
    const auto tray = Layout::Read(gate.OrderCand);
    // Everything below dereferences both layouts, so neither may be missing.
    if (!fixed || !tray) {
        return {"a layout cannot be read"};
    }
    std::vector<std::string> faults;
    // Takes the condition that should hold and notes the rule when it does not. It does not stop
    // there, so one call reports every broken rule.
    const auto require = [&](bool isMet, std::string rule) {
        if (!isMet) {
            faults.push_back(std::move(rule));
        }
    };
    // Only normal levels are held back by their number; for other types the rule on where eggs
    // begin does not apply.
    const bool isBeforeEggs =
        gate.GateWithType() == TableConsts::GateTypes::Normal && gate.Num < GlobalConsts::TutorialLevelMeteorite;
    require(AllAre(*fixed, BodyTypes::Fixed), "every pre-placed shape must be Fixed (BodyType 1)");
    require(AllAre(*tray, BodyTypes::Dynamic), "every shape of the tray must be Dynamic (BodyType 2)");
    require(IsNumberedInOrder(*tray), "the tray's Index must count 0, 1, 2 ... in the order of dropping");
    require(tray->size() <= TrayCapacity, fmt::format("the tray holds {} shapes at most", TrayCapacity));
    require(!HasPrey(*tray), "targets and spikes must be pre-placed");
    require(!HasEgg(*fixed), "eggs must come from the tray");
    require(!isBeforeEggs || !HasEgg(*tray),
            fmt::format("eggs begin at level {}", GlobalConsts::TutorialLevelMeteorite));
    // Reads as "if there are meteorites, there is an egg"; a level without meteorites meets it
    // either way.
    require(!gate.IsContainMeteorite() || HasEgg(*tray), "meteorites need an egg to threaten");
    require(gate.MeteoriteHard >= 0 && gate.MeteoriteHard <= HardestShower,
            fmt::format("MeteoriteHard goes from 0 to {}", HardestShower));
    return faults;
}

std::vector<std::vector<std::string>> TeachingFaults(const std::vector<ClientROTableGate>& chapter) {
    std::vector<std::vector<std::string>> faults;
    std::set<std::string_view> met;
    for (const ClientROTableGate& gate : chapter) {
        // The entry is added before anything can skip the level, so that result i belongs to level
        // i of the chapter. Callers index it that way.
        auto& ofLevel = faults.emplace_back();
        const auto fixed = Layout::Read(gate.OrderFixed);
        const auto tray = Layout::Read(gate.OrderCand);
        if (!fixed || !tray) {
            continue;
        }
        std::vector<std::string_view> fresh;
        for (const Hazard& hazard : Hazards) {
            // The insertion succeeds only the first time a name is seen. If level 1 has a target
            // and level 2 a target and a spike, only the spike is fresh in level 2. The search
            // comes first, so that an absent hazard is not marked as met.
            if (Has(hazard.isInTray ? *tray : *fixed, hazard.id) && met.insert(hazard.name).second) {
                fresh.push_back(hazard.name);
            }
        }
        if (fresh.size() > 1) {
            ofLevel.push_back(fmt::format("it is the first of its chapter with {}: it should bring one at a time",
                                          fmt::join(fresh, " and ")));
        }
        // Checked apart from the rule above, so a level can break both.
        if (!fresh.empty() && tray->size() > TeachingTrayCapacity) {
            ofLevel.push_back(fmt::format("it is the first of its chapter with {}, so its tray holds {} shapes at most",
                                          fmt::join(fresh, " and "), TeachingTrayCapacity));
        }
    }
    return faults;
}

// Works in passes, because the centre must be complete before distances are taken from it, and the
// spread before anything is divided by it. With no shapes the later loops do not run, so nothing
// is divided by zero.
Figure FigureOf(const ClientROTableGate& gate) {
    Figure figure;
    Vec2 centre{0};
    for (const std::string& layout : {gate.OrderFixed, gate.OrderCand}) {
        for (const auto& shape : Layout::Read(layout).value_or(ShapeParamDatas())) {
            figure.push_back(*shape);
            centre += Vec2(shape->Pos);
        }
    }
    const auto count = static_cast<float>(figure.size());
    float spread = 0;
    for (ShapeParamData& shape : figure) {
        shape.Pos = {Vec2(shape.Pos) - centre / count, 0};
        // The mean of distance plus width. Shapes of width 1 at x = -1 and x = 3 have their centre
        // at 1 and a spread of 2 + 1 = 3, and end at -0.67 and 0.67 with width 0.33. Counting the
        // width keeps the spread above zero for a lone shape that has one.
        spread += (glm::length(shape.Pos) + shape.Width) / count;
    }
    for (ShapeParamData& shape : figure) {
        shape.Pos /= spread;
        shape.Width /= spread;
        shape.Height /= spread;
    }
    return figure;
}

// Both figures must come from FigureOf, since the allowed distance is a share of a spread of 1.
// Mirroring one of them is enough to cover both directions.
bool AreAlike(const Figure& first, const Figure& second) {
    return first.size() == second.size() && (Matches(first, second) || Matches(Mirrored(first), second));
}

}  // namespace VeskGame::LevelAudit
