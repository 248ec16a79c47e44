// The web build's transfers: the browser's fetch, answered in the page's event loop.
#include <emscripten/fetch.h>

#include <cstring>
#include <memory>
#include <set>

#include "services/remote_config/http_remote_config_service.h"

namespace services {

namespace {

// The services alive now: an answer that arrives after its service has gone (the game
// closing mid-transfer) is dropped rather than delivered to freed memory.
std::set<const HttpRemoteConfigService*>& LiveServices() {
    static std::set<const HttpRemoteConfigService*> live;
    return live;
}

// Carries what the callback needs, since a lambda without captures, as the C interface requires,
// reaches it through userData.
struct Transfer {
    const HttpRemoteConfigService* service = nullptr;
    std::size_t limit = 0;
    std::function<void(HttpRemoteConfigService::Answer)> finished;
};

}  // namespace

HttpRemoteConfigService::HttpRemoteConfigService(Settings settings)
    : settings_(std::move(settings)) {
    LiveServices().insert(this);
}

HttpRemoteConfigService::~HttpRemoteConfigService() {
    Stop();
    // Transfers in flight are not waited for; leaving the set is what makes their callbacks drop
    // the answer.
    LiveServices().erase(this);
}

void HttpRemoteConfigService::StartDownload(std::function<void(Answer)> finished) {
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
    attr.timeoutMSecs = static_cast<unsigned long>(settings_.totalTimeoutMs);
    attr.userData = new Transfer{this, settings_.maxBodyBytes, std::move(finished)};
    auto ended = [](emscripten_fetch_t* fetch) {
        // Takes back the Transfer allocated in StartDownload, so it is freed whichever branch
        // runs.
        std::unique_ptr<Transfer> transfer(static_cast<Transfer*>(fetch->userData));
        Answer answer;
        // Success and error both lead here, so the status decides: 0 means no HTTP response came,
        // and a 404 is reported by its number.
        if (fetch->status < 200 || fetch->status >= 300) {
            answer.problem = fetch->status == 0 ? std::string("no answer (network or timeout)")
                                                : "HTTP status " + std::to_string(fetch->status);
        } else if (fetch->numBytes > transfer->limit) {
            answer.problem =
                "the answer is larger than " + std::to_string(transfer->limit) + " bytes";
        } else if (LiveServices().count(transfer->service) != 0) {
            // The body is copied into a string before emscripten_fetch_close frees fetch->data.
            answer = transfer->service->Parse(
                std::string(fetch->data, static_cast<std::size_t>(fetch->numBytes)));
        }
        emscripten_fetch_close(fetch);
        // finished holds a raw pointer to the service and calls Finish on it, so it must not run
        // once the service has left the set.
        if (LiveServices().count(transfer->service) != 0) {
            transfer->finished(std::move(answer));
        }
    };
    attr.onsuccess = ended;
    attr.onerror = ended;
    emscripten_fetch(&attr, settings_.url.c_str());
}

}  // namespace services
