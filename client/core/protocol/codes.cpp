#include "client/core/protocol/codes.h"

namespace ryx {
namespace {

// The reply that completes a request when all goes well.
Code ExpectedReply(Code request) {
    switch (request) {
        case Code::GetProjectTree: return Code::ProjectTree;
        case Code::GetFileList: return Code::FileList;
        case Code::AddFile: return Code::FileAdded;
        case Code::GetFile: return Code::FileContents;
        case Code::CheckOutFile: return Code::CheckedOut;
        case Code::UndoCheckOut: return Code::CheckOutUndone;
        case Code::GetFileHistory: return Code::FileHistory;
        case Code::CheckIn: return Code::CheckedIn;
        case Code::GetProjectHistory: return Code::ProjectHistory;
        case Code::SearchCheckOuts: return Code::CheckedOutFiles;
        case Code::GetProperties: return Code::Properties;
        case Code::ListBugs: return Code::Bugs;
        default: return Code::Success;
    }
}

bool MayReturnFiles(Code request) {
    return request == Code::GetProject || request == Code::CheckOutProject || request == Code::ShareProject ||
           request == Code::ShareFile || request == Code::ReportCurrent;
}

}  // namespace

bool StaysPending(Code request, Code reply) {
    const bool streams =
        request == Code::GetProject || request == Code::CheckOutProject || request == Code::ShareProject;
    return (streams && (reply == Code::FileContents || reply == Code::CheckedOut)) ||
           (request == Code::ShareProject && reply == Code::FileVersion);
}

bool CanAnswer(Code request, Code reply) {
    if (reply == ExpectedReply(request) || StaysPending(request, reply)) return true;
    switch (reply) {
        case Code::FileContents: return MayReturnFiles(request);
        case Code::FileVersion: return MayReturnFiles(request) || request == Code::CheckOutFile;
        case Code::CannotMerge: return request == Code::CheckIn;
        case Code::BugLoginNeeded: return request != Code::Login;
        default: return false;
    }
}

}  // namespace ryx
