/*
 * Performs one blocking HTTP download per call and hands back status, content type, body and error
 * text together. Fetch makes a fresh curl handle each time, and curl feeds the body in pieces to
 * Append, which gathers them in a Download on Fetch's stack. The constructor and destructor
 * bracket this with curl's global setup and cleanup, so the object has to outlive its calls.
 */
#include "tools/sheet-import/CurlTextFetcher.h"

#include <curl/curl.h>

#include <memory>

namespace SheetImport {

namespace {

struct Download {
    std::string text;
    bool tooLarge = false;
};

size_t Append(char* data, size_t size, size_t count, void* user) {
    auto* download = static_cast<Download*>(user);
    size_t bytes = size * count;
    // Checked before appending, so the text never exceeds the limit: a total of exactly 33554432
    // bytes passes, one more stops the transfer.
    if (download->text.size() + bytes > static_cast<size_t>(CurlTextFetcher::MAX_ANSWER_BYTES)) {
        download->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    download->text.append(data, bytes);
    return bytes;
}

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

}  // namespace

CurlTextFetcher::CurlTextFetcher() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

// Curl counts global initialisations, so this undoes the constructor's one; a copied object would
// clean up once too often, hence the deleted copies.
CurlTextFetcher::~CurlTextFetcher() {
    curl_global_cleanup();
}

Oxbrace::WebText CurlTextFetcher::Fetch(const std::string& url) const {
    Oxbrace::WebText answer;
    std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
    if (!handle) {
        answer.error = "the HTTP client could not start";
        return answer;
    }
    Download download;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 120L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "quillfen-sheet-import");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);

    CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // An HTTP error such as 404 still counts as a completed transfer and leaves the error empty,
    // so callers must check the status too. It stays 0 when no response arrived.
    answer.status = static_cast<int>(status);
    char* contentType = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType) {
        answer.contentType = contentType;
    }
    // Tested first because stopping in Append also makes curl report a write error, which would
    // hide the real cause.
    if (download.tooLarge) {
        answer.error = "the answer is larger than " + std::to_string(MAX_ANSWER_BYTES) + " bytes";
    } else if (result != CURLE_OK) {
        answer.error = errorText[0] ? errorText : curl_easy_strerror(result);
    }
    answer.text = std::move(download.text);
    return answer;
}

}  // namespace SheetImport
