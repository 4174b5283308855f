#pragma once

#include <string>
#include <vector>

#include "core/data/tables/ClientROTableGate.h"
#include "play/levels/ShapeParamData.h"

/// What can be said of levels without playing them.
namespace VeskGame::LevelAudit {

/// The rules of level design that it breaks, a sentence for each.
std::vector<std::string> Faults(const ClientROTableGate& gate);

/// For each level of one chapter, in its order, the rules of teaching that it breaks, a sentence for each. The first
/// level of a chapter with a hazard (a target, a spike or an egg) may be where a player meets it, so it brings no other
/// hazard new to the chapter, and its tray is small enough to leave the hazard plain.
std::vector<std::vector<std::string>> TeachingFaults(const std::vector<ClientROTableGate>& chapter);

/// All of a level's shapes, moved and scaled so that their mean place is the origin and their spread is 1.
using Figure = std::vector<ShapeParamData>;
Figure FigureOf(const ClientROTableGate& gate);
/// Whether one level is the other mirrored, shifted or slightly resized.
bool AreAlike(const Figure& first, const Figure& second);

}  // namespace VeskGame::LevelAudit
