#pragma once

#include <string>

#include "framework/Helper/WebText.h"

namespace SheetImport {

// Downloads one address with libcurl, following redirects (the spreadsheet service answers an export
// with one), and waits for the whole answer.
class CurlTextFetcher {
public:
    // A larger answer is no sheet of ours; the download stops there and reports it.
    static constexpr long long MAX_ANSWER_BYTES = 32LL * 1024 * 1024;

    CurlTextFetcher();
    ~CurlTextFetcher();
    CurlTextFetcher(const CurlTextFetcher&) = delete;
    CurlTextFetcher& operator=(const CurlTextFetcher&) = delete;

    Oxbrace::WebText Fetch(const std::string& url) const;
};

}  // namespace SheetImport
