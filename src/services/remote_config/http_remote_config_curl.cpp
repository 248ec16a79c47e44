// The desktop's transfers: libcurl on a worker thread of the service.
#include "services/remote_config/http_remote_config_service.h"

#include <curl/curl.h>

#include <memory>

#include "engine/log.h"

namespace services {

namespace {

// How often a transfer in flight looks whether the game is closing.
constexpr int POLL_MS = 50;

struct Body {
    std::string text;
    std::size_t limit = 0;
    bool tooLarge = false;
};

// Curl calls this for each piece of the body as it arrives, so the cap holds during the download.
// A body of exactly limit bytes passes; with a limit of 65536 and 60000 bytes held, a piece of
// 6000 makes 66000 and is refused.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* userData) {
    auto* body = static_cast<Body*>(userData);
    const std::size_t bytes = size * count;
    if (body->text.size() + bytes > body->limit) {
        body->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    body->text.append(data, bytes);
    return bytes;
}

// curl_global_init must come before other curl calls and is not thread-safe in every libcurl
// build, so the constructor runs it once, ahead of its worker.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

}  // namespace

HttpRemoteConfigService::HttpRemoteConfigService(Settings settings)
    : settings_(std::move(settings)) {
    InitCurlOnce();
}

HttpRemoteConfigService::~HttpRemoteConfigService() {
    Stop();  // a transfer in flight gives up within one poll
    // The worker uses settings_ and throttleMutex_, which are destroyed before the base class
    // destructor runs, so the wait has to happen here.
    WaitIdle();
}

void HttpRemoteConfigService::StartDownload(std::function<void(Answer)> finished) {
    StartWorker([this, finished = std::move(finished)] { finished(Download()); });
}

HttpRemoteConfigService::Answer HttpRemoteConfigService::Download() const {
    Answer answer;
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!easy || !multi) {
        answer.problem = "could not start a web request";
        return answer;
    }
    Body body;
    body.limit = settings_.maxBodyBytes;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* curl = easy.get();
    curl_easy_setopt(curl, CURLOPT_URL, settings_.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects may lead only to https, even when the first address is plain http.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, settings_.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, settings_.totalTimeoutMs);
    // Keeps curl from using signals for timeouts, which do not work reliably in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "elemix-remote-config");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_multi_add_handle(multi.get(), curl);

    int running = 1;
    while (running > 0 && !Stopping()) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            break;
        }
        if (running > 0) {
            // Returns early on network activity; the 50 ms cap bounds how long a stop goes
            // unnoticed.
            curl_multi_poll(multi.get(), nullptr, 0, POLL_MS, nullptr);
        }
    }
    // Stays in place when the loop ends before the transfer does, so an interrupted download is
    // not taken for a success.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
        if (message->msg == CURLMSG_DONE) {
            result = message->data.result;
        }
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi.get(), curl);

    // Tested first because curl reports the refused piece merely as a write error. The status test
    // below is needed too: without CURLOPT_FAILONERROR, curl returns CURLE_OK for a 404.
    if (body.tooLarge) {
        answer.problem = "the answer is larger than " + std::to_string(body.limit) + " bytes";
    } else if (result != CURLE_OK) {
        answer.problem = errorText[0] != '\0' ? errorText : curl_easy_strerror(result);
    } else if (status < 200 || status >= 300) {
        answer.problem = "HTTP status " + std::to_string(status);
    } else {
        answer = Parse(body.text);
    }
    return answer;
}

}  // namespace services
