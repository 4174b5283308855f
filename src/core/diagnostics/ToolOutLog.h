#pragma once

#include <deque>
#include <string>
#include <vector>

#include <fmt/ranges.h>

#include "core/app/ToolSingletonMono.h"
#include "runtime/base/Files.h"
#include "runtime/base/Log.h"

namespace VeskGame {

/// Draws the exceptions of the start-up over the screen, for a device without a debugger. It can copy the log too.
class ToolOutLog : public ToolSingletonMono<ToolOutLog> {
public:
    /// Adds one line to those that are drawn.
    template <class... Objects>
    static void Log(const Objects&... objects) {
        if (ToolOutLog* log = Instance()) {
            log->AddLine(fmt::format("{}", fmt::join(std::tie(objects...), ", ")));
        }
    }

    void Setup() override;
    void OnTick() override;
    void OnOverlay(Overlay& overlay) override;

    void HandleLog(const LogEntry& entry);
    void UpdatePrintEnable() { IsPrintLogUI = false; }

    const std::deque<std::string>& Lines() const { return mLines; }

    bool IsPrintLogUI = false;
    bool IsWirteLogFile = false;

private:
    void AddLine(std::string line);

    Path outpath;
    std::deque<std::string> mLines;
    std::vector<std::string> mWriteTxt;
};

}  // namespace VeskGame
