#pragma once

namespace VeskGame {

/// How a movement gathers and loses speed. `Back` overshoots a little; `In` shapes the start and `Out` the end.
enum class Easing { Linear, In, Out, InOut, InBack, OutBack, OutBounce };

/// How far a movement has come after that share of its time: 0 at the start and 1 at the end.
float Ease(Easing easing, float time);

}  // namespace VeskGame
