#include "standins/StandIns.h"

namespace VeskGame {

void ProvideStandIns() {}

}  // namespace VeskGame
