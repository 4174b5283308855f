#include "bake/CopyJobs.h"

#include "runtime/base/DataNode.h"

namespace VeskGame::Bake {

void AddCopyJobs(Bakery& bakery) {
    for (const char* folder : {"scenes", "templates", "styles", "skeletons", "behaviours"}) {
        for (const Path& source : Files::FindAll(bakery.content / folder, ".yaml")) {
            const Path name = source.lexically_relative(bakery.content);
            const auto copy = [source, target = bakery.assets / name] {
                // Parsing it here reports a slip of the pen when building, and not when playing.
                DataNode::Load(source);
                return std::vector{WriteAsset(target, Files::Read(source).value())};
            };
            bakery.Add({name.string(), {source}, copy});
        }
    }
}

}  // namespace VeskGame::Bake
