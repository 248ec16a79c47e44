/*
 * Turns development settings into the ad mode and the simulated network's configuration. The
 * configuration is layered: the struct's own defaults, then the play values, then each valid
 * setting. A missing or malformed number leaves the layer below in place.
 */
#include "services/ads/ads_settings.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/app/dev_settings.h"
#include "engine/log.h"

namespace services {

namespace AdsSettings {

EAdsMode ParseMode(const std::string& text) {
    if (text == "sim") {
        return EAdsMode::Sim;
    }
    if (text == "off") {
        return EAdsMode::Off;
    }
    // Matching is exact, so "Sim" also ends here, with a warning and debug mode.
    if (text != "debug") {
        engine::Log::Warning("ads=", text, " is not sim, debug or off: ads run in debug mode");
    }
    return EAdsMode::Debug;
}

EAdsMode Mode() {
    const auto text = engine::DevSettings::Get(MODE);
    // An absent setting gives debug mode without the warning that an unknown value gets.
    return text ? ParseMode(*text) : EAdsMode::Debug;
}

}  // namespace AdsSettings

namespace {

std::optional<double> ReadNumber(const char* key) {
    const auto text = engine::DevSettings::Get(key);
    if (!text) {
        return std::nullopt;
    }
    double value = 0.0;
    const char* end = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), end, value);
    // The whole text must be one number: "abc" fails to parse, "0.5s" stops before the end, and
    // "-1" is negative.
    if (ec != std::errc() || ptr != end || value < 0.0) {
        engine::Log::Warning(key, "=", *text, " is not a non-negative number: ignored");
        return std::nullopt;
    }
    return value;
}

void Apply(const char* key, double& field, double max = 1e6) {
    if (auto value = ReadNumber(key)) {
        // Too large a value is lowered, not rejected: ads_fill=1.5 becomes 1.0.
        field = std::min(*value, max);
    }
}

}  // namespace

SimulatedAdConfig SimulatedAdConfig::ForPlay() {
    SimulatedAdConfig config;
    config.fillRate = 0.9;
    config.loadLatency = 1.0;
    config.initDelay = 0.5;
    return config;
}

SimulatedAdConfig SimulatedAdConfig::FromDevSettings() {
    SimulatedAdConfig config = ForPlay();
    Apply("ads_fill", config.fillRate, 1.0);
    Apply("ads_latency", config.loadLatency);
    Apply("ads_display_fail", config.displayFailRate, 1.0);
    Apply("ads_init_delay", config.initDelay);
    Apply("ads_revenue_min", config.revenueMin);
    Apply("ads_revenue_max", config.revenueMax);
    Apply("ads_close_delay", config.interstitialCloseDelay);
    Apply("ads_reward_seconds", config.rewardedSeconds);
    Apply("ads_app_open_close_delay", config.appOpenCloseDelay);
    Apply("ads_collapsible_cap", config.collapsibleCapSeconds);
    // Keeps the range in order once both ends are read. Setting only ads_revenue_min=0.05 lifts
    // the default maximum of 0.02 to 0.05.
    config.revenueMax = std::max(config.revenueMax, config.revenueMin);
    if (auto seed = engine::DevSettings::GetInt("ads_seed")) {
        config.seed = static_cast<uint32_t>(*seed);
    }
    config.consentRequired = engine::DevSettings::GetBool("ads_consent", config.consentRequired);
    return config;
}

}  // namespace services
