#include <cstdint>
#include <stdexcept>

#include "play/levels/Layout.h"
#include "runtime/base/AppLocal.h"
#include "runtime/base/Log.h"

using namespace VeskGame;

/// Any text is either refused or read, and what was read can be written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const AppScope scope;
    Log::SetPrinting(false);
    if (const auto placements = Layout::Read({reinterpret_cast<const char*>(data), size})) {
        const auto again = Layout::Read(Layout::Write(*placements));
        if (!again || again->size() != placements->size()) {
            throw std::logic_error("a written layout does not read back");
        }
    }
    return 0;
}
