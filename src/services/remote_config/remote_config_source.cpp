#include "services/remote_config/remote_config_source.h"

#include <cstdlib>

#include "engine/app/dev_settings.h"
#include "engine/log.h"
#include "services/remote_config/http_remote_config_service.h"
#include "services/remote_config/local_remote_config_service.h"

namespace {

bool IsWebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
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
        return std::make_unique<LocalRemoteConfigService>();
    }
    if (!IsWebAddress(url)) {
        engine::Log::Warning(
            "The remote configuration address must start with http:// or "
            "https://; the local values are used instead");
        return std::make_unique<LocalRemoteConfigService>();
    }
    HttpRemoteConfigService::Settings settings;
    settings.url = url;
    return std::make_unique<HttpRemoteConfigService>(settings);
}
