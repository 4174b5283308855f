#pragma once

namespace VeskGame {

/// Keeps a busy stretch of play from piling effect upon effect, as somebody mixing by hand would: it remembers the
/// sound of the effects of the last several seconds, and once that passes what the mix has room for, it lowers each
/// new effect, the further the more it passes. An effect after a quiet stretch sounds as it was made, and keeps its
/// gain to its end, so that nothing rides on a sound that is playing; the tune is not its concern.
class EffectLeveller {
public:
    /// Seconds in which what was heard fades to a third in the leveller's memory.
    static constexpr double MemorySeconds = 15;
    /// The sound that the memory may hold before new effects are lowered, in seconds at full scale: what a level
    /// played at a thinking pace, a drop every ten seconds, leaves there.
    static constexpr double RoomSeconds = 0.005;
    /// Past the room, each decibel more in memory lowers a new effect by this many decibels, so that a busy stretch
    /// settles a little over the room, as under a limiter with a ratio of four.
    static constexpr double Slope = 3;

    /// The gain for an effect that starts at that moment of the game's own time, with the sound that it will make
    /// at full gain: the square of its samples, summed over its time, in seconds at full scale.
    float Admit(double seconds, double sound);

private:
    double remembered = 0;
    double rememberedAt = 0;
};

}  // namespace VeskGame
