/*
 * Opens a library and looks up its functions, keeping the text of the first failure only, so that
 * later lookups that fail do not hide the original cause.
 */
#include "runtime/base/SharedLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>

namespace VeskGame {

SharedLibrary::SharedLibrary(const char* fileName)
    : fileName(fileName), handle(dlopen(fileName, RTLD_LAZY | RTLD_LOCAL)) {
    if (!handle) {
        fault = dlerror();
    }
}

void* SharedLibrary::FindSymbol(const char* name) {
    if (!handle) {
        return nullptr;
    }
    void* symbol = dlsym(handle, name);
    if (!symbol && fault.empty()) {
        fault = fmt::format("{} has no {}", fileName, name);
    }
    return symbol;
}

}  // namespace VeskGame
