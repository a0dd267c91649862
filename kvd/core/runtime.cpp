#include "kvd/core/runtime.h"

#include <apr_general.h>

#include <algorithm>
#include <new>

#include "kvd/core/failure.h"

namespace kvd {
namespace {

constexpr std::string_view kEncodingSeparators = " ,\t\r\n";
constexpr std::size_t kLongestEncodingList = 1023;

struct Runtime {
    int users = 0;
    apr_pool_t* pool = nullptr;
    std::vector<std::string> encodings;
};

Runtime& TheRuntime() {
    if (!StartApr()) throw std::bad_alloc();
    static Runtime runtime;
    return runtime;
}

}  // namespace

bool StartApr() {
    static const apr_status_t status = apr_initialize();
    return status == APR_SUCCESS;
}

void InitializeRuntime() {
    Runtime& runtime = TheRuntime();
    if (runtime.users == 0) {
        if (apr_pool_create(&runtime.pool, nullptr) != APR_SUCCESS) throw std::bad_alloc();
        apr_pool_tag(runtime.pool, "libkvdcore");
    }
    ++runtime.users;
}

void TerminateRuntime() {
    Runtime& runtime = TheRuntime();
    Require(runtime.users > 0);
    if (--runtime.users > 0) return;
    apr_pool_destroy(runtime.pool);
    runtime = {};
}

void SetTrialEncodings(std::string_view list) {
    constexpr std::string_view kLastResort = ",latin1";
    constexpr std::size_t kRoom = kLongestEncodingList - kLastResort.size();
    std::string names(list.empty() ? "utf-8,iso-10646-ucs-2" : list);
    // A long list loses its last names, never the one that decodes any bytes.
    if (names.size() > kRoom) names.resize(std::min(names.find_last_of(kEncodingSeparators, kRoom), kRoom));
    TheRuntime().encodings = SplitList(names.append(kLastResort), kEncodingSeparators);
}

const std::vector<std::string>& TrialEncodings() {
    if (TheRuntime().encodings.empty()) SetTrialEncodings({});
    return TheRuntime().encodings;
}

std::vector<std::string> SplitList(std::string_view list, std::string_view separators) {
    std::vector<std::string> words;
    for (std::size_t start = list.find_first_not_of(separators); start != list.npos;) {
        const std::size_t end = list.find_first_of(separators, start);
        words.emplace_back(list.substr(start, end - start));
        start = list.find_first_not_of(separators, end);
    }
    return words;
}

Pool::Pool() {
    if (apr_pool_create(&pool_, TheRuntime().pool) != APR_SUCCESS) throw std::bad_alloc();
}

}  // namespace kvd
