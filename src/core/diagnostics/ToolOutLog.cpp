/*
 * Listens to the log and sorts each entry two ways: while copying is on, every message is queued
 * and written to a file once per tick, and exceptions go to a short list that the overlay draws.
 */
#include "core/diagnostics/ToolOutLog.h"

#include "core/events/MessageBus.h"
#include "runtime/graphics/Overlay.h"
#include "runtime/scene/ComponentRegistry.h"

namespace VeskGame {
namespace {

constexpr size_t MostLines = 21;
constexpr Color Backdrop{0, 0, 0, 0.4f};

}  // namespace

REGISTER_COMPONENT(ToolOutLog);

void ToolOutLog::Setup() {
    Log::Info("加载错误Log打印模块");
    IsPrintLogUI = true;
    IsWirteLogFile = false;
    outpath = Files::DataFolder() / "outLog.txt";
    // Append adds to the file, so the lines of an earlier run are removed first.
    Files::Remove(outpath);

    Log::AddListener(Bind(this, &ToolOutLog::HandleLog));
    // Either event hides the lines; exceptions are still collected afterwards.
    AddAction(AppActionId::APP_MAIN_READY, this, &ToolOutLog::UpdatePrintEnable);
    AddAction(AppActionId::SETTING_CHANGED, this, &ToolOutLog::UpdatePrintEnable);
}

void ToolOutLog::OnTick() {
    if (mWriteTxt.empty()) {
        return;
    }
    // A failure is itself logged, so copying stops rather than fail again on that line every frame.
    IsWirteLogFile &= Files::Append(outpath, fmt::format("{}\n", fmt::join(mWriteTxt, "\n")));
    mWriteTxt.clear();
}

void ToolOutLog::OnOverlay(Overlay& overlay) {
    if (IsPrintLogUI) {
        for (const std::string& line : mLines) {
            overlay.AddLine(line, Color::Red(), Backdrop);
        }
    }
}

void ToolOutLog::HandleLog(const LogEntry& entry) {
    if (IsWirteLogFile) {
        mWriteTxt.push_back(entry.message);
    }
    if (entry.type == LogType::Exception) {
        // Inside this class, Log(...) is the static member that adds a drawn line, while Log::
        // still names the logger.
        Log(entry.message);
        Log(entry.trace);
    }
}

void ToolOutLog::AddLine(std::string line) {
    // The oldest line makes room, so at most 21 are kept.
    if (mLines.size() == MostLines) {
        mLines.pop_front();
    }
    mLines.push_back(std::move(line));
}

}  // namespace VeskGame
