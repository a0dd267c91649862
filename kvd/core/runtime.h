#pragma once

#include <apr_pools.h>

#include <string>
#include <string_view>
#include <vector>

// The engine's process-wide state.
namespace kvd {

// APR stays up to the end of the process: error objects live in its memory, and may outlive the engine.
bool StartApr();

void InitializeRuntime();
void TerminateRuntime();

void SetTrialEncodings(std::string_view list);
const std::vector<std::string>& TrialEncodings();

// The words of a list, without empty ones.
std::vector<std::string> SplitList(std::string_view list, std::string_view separators);

// A short-lived pool below the engine's own. Its end closes the files and converters that were opened in it.
class Pool {
public:
    Pool();
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool() { apr_pool_destroy(pool_); }

    apr_pool_t* Get() const { return pool_; }

private:
    apr_pool_t* pool_ = nullptr;
};

}  // namespace kvd
