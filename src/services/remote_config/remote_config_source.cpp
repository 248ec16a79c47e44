#include "services/remote_config/remote_config_source.h"

#include <cstdlib>

#include "engine/app/dev_settings.h"
#include "engine/core/platform.h"
#include "engine/log.h"
#include "services/remote_config/http_remote_config_service.h"
#include "services/remote_config/local_remote_config_service.h"

namespace services {

namespace {

#ifdef __EMSCRIPTEN__
// In the browser the values come from the page's own origin: a path such as
// /config/remote.json. Another site's address is refused (the page's address can be
// shared with any setting in it).
bool IsWebAddress(const std::string& url) {
    return url.size() > 1 && url[0] == '/' && url[1] != '/' && url.find('\\') == std::string::npos;
}
constexpr const char* ADDRESS_RULE = "must be a path on the page's own site (starting with /)";
#else
bool IsWebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}
constexpr const char* ADDRESS_RULE = "must start with http:// or https://";
#endif

std::unique_ptr<IRemoteConfigService> LocalService() {
    LocalRemoteConfigService::Settings settings;
    if constexpr (!engine::WORKER_THREADS) {
        settings.latencySeconds = 0.0;  // read in place: nothing to wait on but the page
    }
    return std::make_unique<LocalRemoteConfigService>(settings);
}

}  // namespace

std::string RemoteConfigUrl() {
    if (auto setting = engine::DevSettings::Get(REMOTE_CONFIG_URL_SETTING)) {
        return *setting;
    }
    const char* env = std::getenv(REMOTE_CONFIG_URL_ENV);
    return env ? env : "";
}

std::unique_ptr<IRemoteConfigService> MakeRemoteConfigService() {
    const std::string url = RemoteConfigUrl();
    if (url.empty()) {
        return LocalService();
    }
    if (!IsWebAddress(url)) {
        engine::Log::Warning("The remote configuration address ", ADDRESS_RULE,
                             "; the local values are used instead");
        return LocalService();
    }
    HttpRemoteConfigService::Settings settings;
    settings.url = url;
    return std::make_unique<HttpRemoteConfigService>(settings);
}

}  // namespace services
