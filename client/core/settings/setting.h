#pragma once

#include <QString>

// The kinds of setting. Each names a stored value and gives its default in the client and in the provider.
namespace ryx {

enum class Program { Client, Provider };

// Who takes the true word only in lower case.
enum class ExactCase { Nobody, Provider, Both };

struct Flag {
    const char* name;
    bool fallback;
    ExactCase exactCase;
    bool providerFallback;
    const char* trueWord;
    const char* falseWord;
};

struct OnOff : Flag {
    constexpr OnOff(const char* name, bool fallback, ExactCase exactCase = ExactCase::Both)
        : OnOff(name, fallback, exactCase, fallback) {}
    constexpr OnOff(const char* name, bool fallback, ExactCase exactCase, bool providerFallback)
        : Flag{name, fallback, exactCase, providerFallback, "on", "off"} {}
};

struct YesNo : Flag {
    constexpr YesNo(const char* name, bool fallback, ExactCase exactCase = ExactCase::Nobody)
        : YesNo(name, fallback, exactCase, fallback) {}
    constexpr YesNo(const char* name, bool fallback, ExactCase exactCase, bool providerFallback)
        : Flag{name, fallback, exactCase, providerFallback, "yes", "no"} {}
};

struct Number {
    const char* name;
    int fallback;
    int providerFallback = fallback;
};

struct Text {
    const char* name;
    const char* fallback = "";
};

// An external program. In the client an empty one stands for the diff tool beside it.
struct Tool {
    const char* name;
    const char* providerFallback = "";
};

}  // namespace ryx
