#include <algorithm>
#include <cstdio>
#include <functional>
#include <future>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>

#include "tests/scc/host/scc_host.h"

namespace {

using test::SccHost;

constexpr char kUsage[] = R"(usage: scc_host LIBRARY SERVER:PORT:DATABASE PROJECT FOLDER COMMAND [-m COMMENT] [PATH...]

Opens the project in the folder through the provider, as an IDE would, and runs one command on the paths, which lie
below the folder. The user is the remembered one. Prints what the provider says and then "result N"; exits with 1 when
that is an error.

commands: get get-project get-all get-in-threads checkout uncheckout checkin add remove status diff history properties
          options bugs browse client script

"script" reads commands with their paths from standard input, one a line, and runs each in turn on the open project,
printing "result N" after each. It ends at the end of its input.
)";

struct Arguments {
    SccHost::Paths paths;
    std::string comment;
};

int32_t Print(const char* text, int32_t) {
    return std::puts(text);
}

SCCRTN PrintStatuses(SccHost& host, const Arguments& arguments) {
    const std::vector<int32_t> statuses = host.QueryInfo(arguments.paths);
    for (const int32_t status : statuses) std::printf("status 0x%04x\n", status);
    return statuses.size() == arguments.paths.size() ? SCC_OK : SCC_E_NONSPECIFICERROR;
}

SCCRTN GetInThreads(SccHost& host, const Arguments& arguments) {
    std::vector<std::future<SCCRTN>> threads;
    for (const std::string& path : arguments.paths) {
        threads.push_back(std::async(std::launch::async, [&] { return host.Get({path}); }));
    }
    SCCRTN worst = SCC_OK;
    for (auto& thread : threads) worst = std::min(worst, thread.get());
    return worst;
}

SCCRTN Browse(SccHost& host, const Arguments&) {
    SCCBOOL isNew = 1;
    const SCCRTN result = host.GetProjPath(true, isNew);
    std::printf("%s in %s\n", host.project.Text().c_str(), host.folder.Text().c_str());
    return result;
}

const std::map<std::string, std::function<SCCRTN(SccHost&, const Arguments&)>> kCommands = {
    {"get", [](auto& host, auto& given) { return host.Get(given.paths); }},
    {"get-project", [](auto& host, auto&) { return host.Get({host.folder.Text()}, SCC_GET_ALL); }},
    {"get-all", [](auto& host, auto&) { return host.Get({host.folder.Text()}, SCC_GET_ALL | SCC_GET_RECURSIVE); }},
    {"get-in-threads", GetInThreads},
    {"checkout", [](auto& host, auto& given) { return host.Checkout(given.paths); }},
    {"uncheckout", [](auto& host, auto& given) { return host.Uncheckout(given.paths); }},
    {"checkin", [](auto& host, auto& given) { return host.Checkin(given.paths, given.comment); }},
    {"add", [](auto& host, auto& given) { return host.Add(given.paths, given.comment); }},
    {"remove", [](auto& host, auto& given) { return host.Remove(given.paths); }},
    {"status", PrintStatuses},
    {"diff", [](auto& host, auto& given) { return host.Diff(given.paths.at(0)); }},
    {"history", [](auto& host, auto& given) { return host.History(given.paths.at(0)); }},
    {"properties", [](auto& host, auto& given) { return host.Properties(given.paths.at(0)); }},
    {"options", [](auto& host, auto&) { return host.ShowOptions(SCC_COMMAND_OPTIONS); }},
    {"bugs", [](auto& host, auto&) { return host.ShowOptions(SCC_COMMAND_CHECKIN); }},
    {"browse", Browse},
    {"client", [](auto& host, auto&) { return SCC_EXPORT(host, SccRunScc)(host.Context(), nullptr, 0, nullptr); }},
};

Arguments ReadArguments(const std::string& folder, const std::vector<std::string>& words) {
    Arguments arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "-m" && i + 1 < words.size()) {
            arguments.comment = words[++i];
        } else {
            arguments.paths.push_back(folder + "/" + words[i]);
        }
    }
    return arguments;
}

// Each line is a command and its paths, split at blanks.
SCCRTN RunScript(SccHost& host) {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream split(line);
        std::vector<std::string> words{std::istream_iterator<std::string>(split), {}};
        if (words.empty()) continue;
        const std::string command = words.front();
        words.erase(words.begin());
        const SCCRTN result = kCommands.contains(command)
                                  ? kCommands.at(command)(host, ReadArguments(host.folder.Text(), words))
                                  : SCC_E_NONSPECIFICERROR;
        std::printf("result %d\n", result);
        std::fflush(stdout);
    }
    return SCC_OK;
}

}  // namespace

int main(int argc, char** argv) try {
    enum { kLibrary = 1, kAuxPath, kProject, kFolder, kCommand, kFirstPath };
    const std::string command = argc > kCommand ? argv[kCommand] : "";
    if (argc < kFirstPath || (!kCommands.contains(command) && command != "script")) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const Arguments arguments = ReadArguments(argv[kFolder], {argv + kFirstPath, argv + argc});

    SccHost host(argv[kLibrary]);
    host.auxPath.Set(argv[kAuxPath]);
    host.project.Set(argv[kProject]);
    host.folder.Set(argv[kFolder]);
    SCCRTN result = host.OpenProject(Print);
    if (result == SCC_OK) result = command == "script" ? RunScript(host) : kCommands.at(command)(host, arguments);
    std::printf("result %d\n", result);
    return result < 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "scc_host: %s\n", error.what());
    return 2;
}
