// Blocking HTTP GET for the sheet sync.
#include <curl/curl.h>

#include <mutex>
#include <string>

#include "engine/log.h"
#include "framework/sheet/google_sheet_helper.h"

namespace Korvane {
namespace {

constexpr long CONNECT_TIMEOUT_SECONDS = 10;
constexpr long TOTAL_TIMEOUT_SECONDS = 60;
constexpr long MAX_REDIRECTS = 10;
// A sheet tab is a few hundred kilobytes; anything this large is not one.
constexpr std::size_t MAX_BODY_BYTES = 64u * 1024u * 1024u;

// libcurl's global setup has to come before its handles are used; call_once makes simultaneous
// first downloads wait for a single initialisation.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// curl calls this once per received chunk, so the body grows over many calls. Returning a number
// other than the chunk's byte count aborts the transfer.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* userData) {
    auto* body = static_cast<std::string*>(userData);
    const std::size_t bytes = size * count;
    // Checked before appending, so the body never grows past the limit: with 64 MiB already held,
    // one more byte ends the download.
    if (body->size() + bytes > MAX_BODY_BYTES) {
        return 0;  // makes curl stop with a write error
    }
    body->append(data, bytes);
    return bytes;
}

// Frees the handle on every way out of the scope; curl_easy_cleanup accepts null, so a failed init
// needs no special case.
struct CurlHandle {
    CURL* curl = curl_easy_init();
    ~CurlHandle() { curl_easy_cleanup(curl); }
};

}  // namespace

bool GoogleSheetHelper::LoadTextFromWeb(const std::string& url,
                                        const std::function<void(std::string)>& callBack) {
    InitCurlOnce();
    std::string body;
    bool ok = false;
    CurlHandle handle;
    if (handle.curl == nullptr) {
        engine::Log::Error("Download of ", url, " failed: could not start a web request");
    } else {
        char errorText[CURL_ERROR_SIZE] = {};
        CURL* curl = handle.curl;
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirect targets are limited separately from the first URL, so a redirect cannot lead to
        // another scheme such as file.
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, TOTAL_TIMEOUT_SECONDS);
        // Keeps curl from using signals for its timeouts, which would be unsafe with several
        // threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_USERAGENT, "elemix-sheets");
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);

        const CURLcode result = curl_easy_perform(curl);
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        // A 404 still counts as CURLE_OK here, so the transfer result and the HTTP status are
        // checked separately.
        if (result != CURLE_OK) {
            engine::Log::Error("Download of ", url, " failed: ",
                               errorText[0] != '\0' ? errorText : curl_easy_strerror(result));
        } else if (status < 200 || status >= 300) {
            engine::Log::Error("Download of ", url, " failed: HTTP status ", status);
        } else {
            ok = true;
        }
    }
    // The callback runs on failure too, before this function returns, with whatever arrived:
    // nothing, part of a body or an error page. Only the return value tells success.
    if (callBack) {
        callBack(std::move(body));
    }
    return ok;
}

}  // namespace Korvane
