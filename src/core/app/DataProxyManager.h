#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/app/DataProxyBase.h"
#include "core/app/ToolSingleton.h"
#include "runtime/base/TypeName.h"

namespace VeskGame {

/// Makes the proxies in their fixed order, owns them for the whole run and finds them by class.
class DataProxyManager : public ToolSingleton<DataProxyManager> {
public:
    void Setup() override;

    /// Also runs the proxy's `Setup`. A second proxy of the same name is refused.
    void RegisterProxy(std::unique_ptr<DataProxyBase> proxy);

    template <class T>
    T* GetProxy() const {
        static const std::string name = TypeName(typeid(T));
        return static_cast<T*>(Find(name));
    }

private:
    DataProxyBase* Find(const std::string& name) const;

    std::unordered_map<std::string, std::unique_ptr<DataProxyBase>> Proxys;
};

// The helpers that every feature calls. Each group of them stands beside the class that it fronts.
inline namespace GlobalFunctions {

/// Null until that proxy is registered.
template <class T>
T* GetProxy() {
    return DataProxyManager::Instance().GetProxy<T>();
}

}  // namespace GlobalFunctions
}  // namespace VeskGame
