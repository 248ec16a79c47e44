/*
 * Sends one paid ad impression to two receivers, the analytics service and the attribution SDK,
 * reached through the same analytics manager. The calls run in sequence inside one try block, so
 * an exception from an earlier call skips the later ones, and a std::exception goes no further
 * than the log.
 */
#include "services/ads/ad_revenue_report.h"

#include <charconv>
#include <exception>

#include "engine/log.h"
#include "services/ads/ad_event_names.h"
#include "services/analytics/analytics_manager.h"

namespace services {

namespace {

constexpr const char* CURRENCY = "USD";

}  // namespace

std::string RevenueText(double value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string is cut at the returned end; it also
    // ignores the locale, which keeps the decimal point a dot. A failed conversion gives "0".
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

void ReportAdRevenue(const AdRevenueReport& report) {
    try {
        services::AnalyticsManager* analytics = services::AnalyticsManager::instance();
        if (!analytics) {
            return;  // like the ad events: nothing to report to
        }
        // The value stays a number here, while the attribution record's extra fields below take it
        // as text from RevenueText. Both events share this one set, so their parameters cannot
        // drift apart.
        const services::AnalyticsParameters parameters{{"ad_platform", report.analyticsPlatform},
                                                       {"ad_source", report.source},
                                                       {"ad_unit_name", report.unitName},
                                                       {"ad_format", report.format},
                                                       {"value", report.value},
                                                       {"currency", std::string(CURRENCY)}};
        analytics->Service().LogEvent(AdEventNames::AD_IMPRESSION, parameters);
        analytics->Service().LogEvent(AdEventNames::AD_IMPRESSION_ABI, parameters);
        analytics->Attribution().LogAdRevenue(report.source, report.mediationPlatform, report.value,
                                              CURRENCY,
                                              {{"ad_platform", report.attributionPlatform},
                                               {"ad_source", report.source},
                                               {"ad_unit_name", report.unitName},
                                               {"ad_format", report.format},
                                               {"placement", report.placement},
                                               {"value", RevenueText(report.value)},
                                               {"currency", CURRENCY}});
    } catch (const std::exception& e) {
        engine::Log::Error("Ad revenue report failed: ", e.what());
    }
}

}  // namespace services
