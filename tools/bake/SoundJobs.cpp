/*
 * Turns sound recipes into Ogg files and an index of them. A group with a tune becomes one music
 * loop; any other is an effect, whose layers are made, mixed once and then shifted into its
 * variations. Recipes are checked in part while jobs are added, and the rest when the jobs run on
 * the Bakery's threads. The jobs and the index both take their file names from Variations, so they
 * agree.
 */
#include "bake/SoundJobs.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "bake/MonsterVoice.h"
#include "bake/Performance.h"
#include "bake/Sox.h"
#include "runtime/base/DataNode.h"

namespace VeskGame::Bake {
namespace {

// Encoding moves the peaks a little, and so do the filters and the reverb of sox.
constexpr float PeakDecibels = -3;
// The level of a mix between its two steps, 15 decibels below the final peak, which leaves room
// for what sox adds.
constexpr float WorkingDecibels = -18;
constexpr float DefaultAttackSeconds = 0.002f;

float NumberOr(const DataNode& recipe, std::string_view key, float fallback) {
    return recipe.Find(key) ? recipe[key].AsFloat() : fallback;
}

/// Gives a failure of `make` the file and the line of the recipe.
Waveform Blaming(const DataNode& recipe, const std::function<Waveform()>& make) {
    // A DataError passes unchanged, so the fault of a layer keeps the layer's place although
    // MixLayers itself runs inside the blaming of the group.
    try {
        return make();
    } catch (const DataError&) {
        throw;
    } catch (const std::exception& error) {
        recipe.Fail(error.what());
    }
}

Waveform SynthLayer(const DataNode& layer) {
    layer.AllowOnly({"synth", "filter", "attack", "at", "gain"});
    const std::string filter = layer.Find("filter") ? layer["filter"].AsText() : "";
    // The gain stands before the filter to leave it headroom. It does not set the loudness of the
    // layer, as MakeLayer normalises afterwards.
    Waveform sound = Sox::Generate(fmt::format("synth {} gain -9 {}", layer["synth"].AsText(), filter));
    sound.Strike(NumberOr(layer, "attack", DefaultAttackSeconds));
    return sound;
}

Waveform NotesLayer(const DataNode& layer) {
    layer.AllowOnly({"notes", "instrument", "step", "at", "gain"});
    // The step is the length of a quarter note in seconds, so 0.125 gives 480 a minute. The tempo
    // is rounded to a whole number: a step of 0.07 plays at 857.
    const long notesPerMinute = std::lround(60 / layer["step"].AsFloat());
    // With no metre there are no bars to fill, and since the unit length is a quarter, a plain
    // letter in the notes lasts one step.
    const std::string abc =
        fmt::format("X:1\nM:none\nL:1/4\nQ:1/4={}\nK:C\n%%MIDI program {}\n%%MIDI nobeataccents\n{}\n", notesPerMinute,
                    layer["instrument"].AsInt(), layer["notes"].AsText());
    Waveform sound = Performance::Play(abc).sound;
    // Performance plays in stereo. Its written length is not used here, so the ringing of the last
    // note stays in the effect.
    sound.MakeMono();
    sound.TidyEnds();
    return sound;
}

Waveform VoiceLayer(const DataNode& layer) {
    layer.AllowOnly({"voice", "hertz", "seconds", "wobble", "at", "gain"});
    return SingSyllable(layer);
}

Waveform MakeLayer(const DataNode& layer) {
    // Notes go before voice, and synth is what remains. A layer with both notes and a voice is not
    // mixed: NotesLayer refuses the key it does not know.
    const auto make = layer.Find("notes") ? NotesLayer : layer.Find("voice") ? VoiceLayer : SynthLayer;
    Waveform sound = make(layer);
    // The gain sets the level of the finished layer and is not added to what it had, so layers at
    // 0 and -6 differ by 6 decibels however loud their sources were.
    sound.Normalise(NumberOr(layer, "gain", 0));
    return sound;
}

Waveform MixLayers(const DataNode& group) {
    Waveform mix;
    for (const DataNode& layer : group["layers"].AsList()) {
        mix.MixIn(Blaming(layer, [&] { return MakeLayer(layer); }), NumberOr(layer, "at", 0));
    }
    mix.Normalise(WorkingDecibels);
    return mix;
}

Waveform MakeVariation(const Waveform& mix, float semitones) {
    // Sox counts in cents, so 2 semitones become 200. Its speed effect changes the length along
    // with the pitch: 12 semitones up halve the sound.
    Waveform sound = Sox::Process(mix, fmt::format("speed {}c highpass 50", semitones * 100));
    sound.TidyEnds();
    // Last, so that each variation peaks at the same level whatever the shift and the filter did.
    sound.Normalise(PeakDecibels);
    return sound;
}

Waveform MakeLoop(const Path& tune) {
    const auto abc = Files::Read(tune);
    if (!abc) {
        throw std::runtime_error("cannot read " + tune.string());
    }
    Performance performance = Performance::Play(*abc);
    // The written length and not that of the recording decides where the loop turns. The level is
    // set after the folding, which can change the peak.
    performance.sound.FoldIntoLoop(performance.seconds);
    performance.sound.Normalise(PeakDecibels);
    // A member is not moved by itself on return, and without the move all the samples would be
    // copied.
    return std::move(performance.sound);
}

/// The shift of each variation in semitones, by the name of its file.
std::map<std::string, float> Variations(const DataNode& group) {
    std::map<std::string, float> variations;
    if (const DataNode* pitches = group.Find("pitches")) {
        for (const DataNode& pitch : pitches->AsList()) {
            // Numbered from one: a group pop with pitches [0, 2] gives pop.1.ogg and pop.2.ogg.
            // The map sorts by text, so a pop.10.ogg would come before pop.2.ogg.
            variations[fmt::format("{}.{}.ogg", group.key, variations.size() + 1)] = pitch.AsFloat();
        }
    }
    // Without pitches, or with an empty list, there is one unshifted file. The result is therefore
    // never empty, which MusicJob needs to take its first entry.
    if (variations.empty()) {
        variations[group.key + ".ogg"] = 0;
    }
    return variations;
}

Job EffectJob(const DataNode& group, const Path& recipes, const Path& folder) {
    group.AllowOnly({"volume", "layers", "pitches"});
    // Holds its own copy of the group, as it runs after the loop in AddSoundJobs has let go of the
    // loaded recipes.
    const auto bake = [group, folder] {
        const Waveform mix = Blaming(group, [&] { return MixLayers(group); });
        std::vector<Path> files;
        for (const auto& variation : Variations(group)) {
            const Waveform sound = Blaming(group, [&] { return MakeVariation(mix, variation.second); });
            files.push_back(WriteAsset(folder / variation.first, Sox::Encode(sound)));
        }
        return files;
    };
    // The input is the whole recipe file, so a change to one group bakes all the effects of that
    // file again.
    return {"sounds/" + group.key, {recipes}, bake};
}

Job MusicJob(const DataNode& group, const Path& recipes, const Path& folder) {
    group.AllowOnly({"volume", "tune"});
    // The tune is looked up beside the recipe file that names it.
    const Path tune = recipes.parent_path() / group["tune"].AsText();
    const auto bake = [tune, file = folder / Variations(group).begin()->first] {
        try {
            return std::vector{WriteAsset(file, Sox::Encode(MakeLoop(tune)))};
        } catch (const std::exception& error) {
            // The slip lies in the tune, so the message names that file and not the recipe.
            throw DataError(fmt::format("{}: {}", tune.string(), error.what()));
        }
    };
    // The recipe file is no input: a new volume touches only the index. Naming another tune still
    // bakes again, since the fingerprint holds the path of each input.
    return {"sounds/" + group.key, {tune}, bake};
}

std::string IndexLine(const DataNode& group) {
    // Checked while adding the jobs, so a bad volume stops the bake before any job runs. It goes
    // into the index and leaves the samples alone.
    const float volume = group["volume"].AsFloat();
    if (volume <= 0 || volume > 1) {
        group["volume"].Fail("a volume is above 0 and at most 1");
    }
    std::vector<std::string> files;
    for (const auto& [file, semitones] : Variations(group)) {
        files.push_back(file);
    }
    // Gives a line such as pop: {volume: 0.8, loop: false, files: [pop.1.ogg, pop.2.ogg]}.
    return fmt::format("{}: {{volume: {}, loop: {}, files: [{}]}}\n", group.key, volume, group.Find("tune") != nullptr,
                       fmt::join(files, ", "));
}

}  // namespace

void AddSoundJobs(Bakery& bakery) {
    const Path folder = bakery.assets / "sounds";
    const std::vector<Path> sources = Files::FindAll(bakery.content / "sounds", ".yaml");
    std::set<std::string> names;
    std::string index;
    for (const Path& source : sources) {
        const DataNode recipes = DataNode::Load(source);
        for (const DataNode& group : recipes.AsMap()) {
            // The name serves as a file name and as a YAML key, so it must need no quoting. The
            // unsigned parameter matters, as isalnum is undefined for negative values.
            const bool isPlain = std::ranges::all_of(group.key, [](unsigned char c) { return std::isalnum(c); });
            // The set spans all the recipe files, because their sounds end up in one folder and
            // one index.
            if (!isPlain || !names.insert(group.key).second) {
                group.Fail("a sound needs a name of its own, in letters and digits");
            }
            bakery.Add(group.Find("tune") ? MusicJob(group, source, folder) : EffectJob(group, source, folder));
            index += IndexLine(group);
        }
    }
    // Depends on every recipe file, as each adds lines. The text is complete by now, and the job
    // carries a copy of it.
    bakery.Add({"sounds/index.yaml", sources, [=] { return std::vector{WriteAsset(folder / "index.yaml", index)}; }});
}

}  // namespace VeskGame::Bake
