/*
 * Keeps three layers of values under one mutex: a successful fetch replaces fetched_,
 * ActivateFetched copies that into active_, and GetDouble reads active_ first, then defaults_,
 * then gives 0. New values therefore stay unseen until they are activated.
 */
#include "services/remote_config/fetched_values_service.h"

#include "engine/core/platform.h"

namespace services {

FetchedValuesService::~FetchedValuesService() {
    Stop();
    WaitIdle();
}

void FetchedValuesService::WaitIdle() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        // The threads are taken out under the lock and joined without it, since a worker that ends
        // in EndFetch needs the same lock. A second call finds the list empty.
        workers.swap(workers_);
    }
    for (auto& worker : workers) {
        worker.join();
    }
}

void FetchedValuesService::StartWorker(std::function<void()> work) {
    if constexpr (!engine::WORKER_THREADS) {
        work();  // completions reach the game through its dispatcher all the same
        return;
    }
    std::lock_guard lock(mutex_);
    workers_.emplace_back(std::move(work));
}

void FetchedValuesService::SetDefaults(const std::map<std::string, int64_t>& defaults) {
    std::lock_guard lock(mutex_);
    for (const auto& [key, value] : defaults) {
        // A double holds every whole number exactly only up to 2^53.
        defaults_[key] = static_cast<double>(value);
    }
}

void FetchedValuesService::EndFetch(const FetchInfo& info, std::map<std::string, double> values) {
    std::lock_guard lock(mutex_);
    last_ = info;
    if (info.status == LastFetchStatus::Success) {
        fetched_ = std::move(values);
    }
}

void FetchedValuesService::SetLastFetch(const FetchInfo& info) {
    std::lock_guard lock(mutex_);
    last_ = info;
}

FetchInfo FetchedValuesService::LastFetch() const {
    std::lock_guard lock(mutex_);
    return last_;
}

void FetchedValuesService::ActivateFetched() {
    std::lock_guard lock(mutex_);
    for (const auto& [key, value] : fetched_) {
        // Keys the fetch did not bring keep their value: active a=1, b=2 with fetched a=3 gives
        // a=3, b=2.
        active_[key] = value;
    }
}

double FetchedValuesService::GetDouble(const std::string& key) const {
    std::lock_guard lock(mutex_);
    if (auto it = active_.find(key); it != active_.end()) {
        return it->second;
    }
    if (auto it = defaults_.find(key); it != defaults_.end()) {
        return it->second;
    }
    return 0.0;
}

}  // namespace services
