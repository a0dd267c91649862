#pragma once

#include <deque>
#include <functional>

#include "client/core/session/session_user.h"
#include "tests/support/printers.h"

namespace test {

// Records what the core shows, and gives the answers that a test has prepared.
struct ScriptedUser : ryx::SessionUser {
    void AddStatusLine(const QString& text) override { lines << text; }
    void ReportFailure(const QString& text) override { failures << text; }
    void SetProgress(std::optional<int> percent) override { progress.push_back(percent); }

    void ShowMessage(const QString& text, ryx::Severity) override {
        messages << text;
        if (duringDialog) std::exchange(duringDialog, nullptr)();
    }
    bool Ask(const QString& question) override {
        ShowMessage(question, {});
        return saysYes;
    }
    std::optional<ryx::ModifiedFileAnswer> AskModifiedFile(const QString& message, ryx::ModifiedFileChoice) override {
        ShowMessage(message, {});
        if (modifiedAnswers.empty()) return std::nullopt;
        const ryx::ModifiedFileAnswer answer = modifiedAnswers.front();
        modifiedAnswers.pop_front();
        return answer;
    }
    std::optional<ryx::Credentials> AskLogin(const ryx::LoginQuestion& question) override {
        loginQuestions.push_back(question);
        return login;
    }
    std::optional<ryx::BugTrackingLogin> AskBugTrackingLogin() override {
        if (duringDialog) std::exchange(duringDialog, nullptr)();
        return bugLogin;
    }
    bool WaitForCache(const std::function<bool()>& tryLock) override {
        if (duringDialog) std::exchange(duringDialog, nullptr)();
        return tryLock();
    }

    QStringList lines;
    QStringList failures;
    QStringList messages;
    std::vector<std::optional<int>> progress;
    std::vector<ryx::LoginQuestion> loginQuestions;

    bool saysYes = true;
    std::deque<ryx::ModifiedFileAnswer> modifiedAnswers;  // Cancel once they run out.
    std::optional<ryx::Credentials> login = ryx::Credentials{"ann", "secret", {"Main", "Main"}};
    std::optional<ryx::BugTrackingLogin> bugLogin;
    std::function<void()> duringDialog;  // Runs once.
};

}  // namespace test
