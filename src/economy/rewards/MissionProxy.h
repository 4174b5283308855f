#pragma once

#include "core/app/DataProxyBase.h"

namespace VeskGame {

/// A proxy without state or operations. The daily missions belong to `DailyMissionProxy`.
class MissionProxy : public DataProxyBase {};

}  // namespace VeskGame
