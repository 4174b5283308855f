#pragma once

namespace VeskGame {

/// Gives the running application a stand-in for each outside service. Nothing that they do leaves the machine.
void ProvideStandIns();

}  // namespace VeskGame
