#pragma once

#include <memory>
#include <string>

#include "services/remote_config/remote_config_service.h"

namespace services {

// Where the remote values come from. A configuration server's address selects the HTTP
// service: the development setting (--set remote_config_url=URL) or, without it, the
// environment variable ELEMIX_REMOTE_CONFIG_URL. No address (or an empty one) keeps
// the local file stand-in for development.
inline constexpr const char* REMOTE_CONFIG_URL_SETTING = "remote_config_url";
inline constexpr const char* REMOTE_CONFIG_URL_ENV = "ELEMIX_REMOTE_CONFIG_URL";

std::string RemoteConfigUrl();
std::unique_ptr<IRemoteConfigService> MakeRemoteConfigService();

}  // namespace services
