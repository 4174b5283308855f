#pragma once

#include <optional>

#include "core/data/tables/ClientROTableRewardData.h"
#include "runtime/scene/Object.h"

namespace VeskGame {

/// The record that travels with a show request, and comes back with its result.
struct WidgetAdRewardData {
    /// The object whose button asked for the ad.
    Ref<Object> Sender;
    /// What the reward dialog grants after a finished video.
    std::optional<ClientROTableRewardData> BonusRO;
    /// Whether the reward dialog offers another video.
    bool PlayAgainEnable = false;

    static WidgetAdRewardData Create(Ref<Object> sender, std::optional<ClientROTableRewardData> reward,
                                     bool playAgainEnable) {
        return {std::move(sender), std::move(reward), playAgainEnable};
    }
};

}  // namespace VeskGame
