#include <algorithm>
#include <functional>
#include <memory>
#include <span>

#include <QScopeGuard>

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/programs.h"
#include "scc/host/arguments.h"
#include "scc/host/gate.h"
#include "scc/host/host_application.h"
#include "scc/operations/command_options.h"
#include "scc/operations/file_commands.h"
#include "scc/operations/inspection.h"
#include "scc/operations/project_binding.h"
#include "scc/operations/status_queries.h"
#include "scc/paths/project_file.h"
#include "scc/ryx_scc.h"
#include "scc/ryx_scc_app.h"

using namespace scc;

namespace {

constexpr int32_t kInterfaceVersion = 0x00010003;
constexpr uint32_t kCapabilities = SCC_CAP_REMOVE | SCC_CAP_RENAME | SCC_CAP_DIFF | SCC_CAP_HISTORY |
                                   SCC_CAP_PROPERTIES | SCC_CAP_RUNSCC | SCC_CAP_GETCOMMANDOPTIONS | SCC_CAP_QUERYINFO |
                                   SCC_CAP_GETPROJPATH | SCC_CAP_COMMENTCHECKIN | SCC_CAP_COMMENTADD | SCC_CAP_TEXTOUT |
                                   SCC_CAP_POPULATELIST | SCC_CAP_COMMENTPROJECT | SCC_CAP_MULTICHECKOUT |
                                   SCC_CAP_DIFFALWAYS | SCC_CAP_REENTRANT | SCC_CAP_SCCFILE;
constexpr int32_t kCheckoutCommentLength = 63;
constexpr int32_t kCommentLength = 4095;

constexpr SCCRTN kBadCall = SCC_E_NONSPECIFICERROR;

// Under the global lock. It has no destructor to run at exit, when the host's Qt may be gone already.
std::unique_ptr<CRyxSccApp>& Provider() {
    static auto* const provider = new std::unique_ptr<CRyxSccApp>;
    return *provider;
}

void Wake() {
    gate::Post([] {
        if (Provider()) Provider()->DeliverLateQuestions();
    });
}

// For what changes nothing that a call under way relies on.
SCCRTN Query(void* handle, const auto& body) noexcept {
    return gate::Run([&]() -> SCCRTN {
        CSccContext* context = Provider() ? Provider()->FindContext(handle) : nullptr;
        if (!context) return kBadCall;
        if (!gate::IsNested()) Provider()->DeliverLateQuestions();
        ++context->callsUnderWay;
        // SccUninitialize removes the context on its way.
        const auto leave = qScopeGuard([handle] {
            if (CSccContext* still = Provider() ? Provider()->FindContext(handle) : nullptr) --still->callsUnderWay;
        });
        return body(Provider()->Session(), *context);
    });
}

SCCRTN Command(void* handle, const auto& body) noexcept {
    return Query(handle, [&](CSccSession& session, CSccContext& context) -> SCCRTN {
        if (gate::IsNested()) return kBadCall;
        session.Files().EndOperation();
        return body(session, context);
    });
}

SCCRTN CommandOnPaths(void* handle, int32_t count, const char* const* paths, const auto& body) noexcept {
    return Command(handle, [&](CSccSession& session, CSccContext& context) -> SCCRTN {
        const std::optional<QStringList> texts = ReadPaths(count, paths);
        return texts ? body(session, context, *texts) : kBadCall;
    });
}

SCCRTN FileCommand(void* handle, int32_t count, const char* const* paths, const auto& body) noexcept {
    return CommandOnPaths(handle, count, paths,
                          [&](CSccSession& session, CSccContext& context, const QStringList& texts) {
                              FileCommands commands(session, context, texts);
                              return ResultOf(std::invoke(body, commands));
                          });
}

SCCRTN Inspect(void* handle, const char* path, const auto& body) noexcept {
    return CommandOnPaths(handle, 1, &path, [&](CSccSession& session, CSccContext& context, const QStringList& texts) {
        return body(Inspection(session, context), texts.first());
    });
}

}  // namespace

int32_t SccGetVersion() {
    return kInterfaceVersion;
}

SCCRTN SccInitialize(void** context, void*, const char*, char* sccName, uint32_t* capabilities, char* auxPathLabel,
                     int32_t* checkoutCommentLength, int32_t* commentLength) {
    if (!context) return SCC_E_INITIALIZEFAILED;
    *context = nullptr;
    if (sccName) qstrcpy(sccName, "Telvaro");
    if (capabilities) *capabilities = kCapabilities;
    if (auxPathLabel) qstrcpy(auxPathLabel, "SourceSafe Project:");
    if (checkoutCommentLength) *checkoutCommentLength = kCheckoutCommentLength;
    if (commentLength) *commentLength = kCommentLength;
    return gate::Run([&] {
        EnsureApplication();
        if (!Provider()) Provider() = std::make_unique<CRyxSccApp>(Wake);
        *context = Provider()->AddContext();
        return SCC_OK;
    });
}

SCCRTN SccUninitialize(void* context) {
    if (!context) return SCC_OK;
    return Command(context, [](CSccSession&, CSccContext& own) -> SCCRTN {
        // Another call on it waits for the user outside the lock.
        if (own.callsUnderWay > 1) return kBadCall;
        Provider()->RemoveContext(own);
        if (!Provider()->HasContexts()) Provider().reset();
        return SCC_OK;
    });
}

SCCRTN SccGetProjPath(void* context, void*, char* user, char* projectName, char* localPath, char* auxPath,
                      SCCBOOL allowChangePath, SCCBOOL* isNew) {
    const TextBuffer buffers[] = {{user, SCC_USER_LEN},
                                  {projectName, SCC_PRJPATH_LEN},
                                  {localPath, SCC_LOCALPATH_LEN},
                                  {auxPath, SCC_PRJPATH_LEN}};
    if (!projectName || !localPath || !std::ranges::all_of(buffers, &TextBuffer::IsValid)) return kBadCall;
    return Command(context, [&](CSccSession& session, CSccContext& own) {
        const auto& [userBuffer, project, folder, aux] = buffers;
        bool named = isNew && *isNew;
        const SCCRTN result =
            ProjectBinding(session, own, userBuffer, project).GetProjPath(folder, aux, allowChangePath, named);
        if (isNew) *isNew = named;
        return result;
    });
}

SCCRTN SccOpenProject(void* context, void*, char* user, char* projectName, const char* localPath, const char* auxPath,
                      const char*, SccTextOutProc textOut, int32_t flags) {
    const TextBuffer userBuffer(user, SCC_USER_LEN);
    const TextBuffer project(projectName, SCC_PRJPATH_LEN);
    if (!projectName || !userBuffer.IsValid() || !project.IsValid()) return kBadCall;
    return Command(context, [&](CSccSession& session, CSccContext& own) -> SCCRTN {
        // The host hears of this very call through the callback that it hands over, which a failed open does not keep.
        session.User().SetTextOut(textOut);
        const auto restore = qScopeGuard([&] { session.RestoreTextOut(); });
        const std::optional<QStringList> folder = ReadPaths(1, &localPath);
        if (!folder) return SCC_E_INVALIDFILEPATH;
        return ProjectBinding(session, own, userBuffer, project)
            .OpenProject(folder->first(), QString::fromUtf8(auxPath), flags, textOut);
    });
}

SCCRTN SccCloseProject(void* context) {
    return Command(context, [](CSccSession& session, CSccContext& own) {
        session.CloseProject(own);
        return SCC_OK;
    });
}

SCCRTN SccGet(void* context, void*, int32_t count, const char** files, int32_t flags, void*) {
    return CommandOnPaths(context, count, files, [&](CSccSession& session, CSccContext& own, const QStringList& paths) {
        FileCommands commands(session, own, paths);
        const Outcome outcome =
            flags & SCC_GET_ALL ? commands.GetDirectories(flags & SCC_GET_RECURSIVE) : commands.GetFiles();
        std::vector<ryx::FoundFile> unmerged = session.Files().EndOperation();
        // The list stays open while the user merges, and the IDE goes on calling meanwhile.
        gate::Unlocked([&] { Inspection(session, own).ReportMergeFailures(std::move(unmerged)); });
        return ResultOf(outcome);
    });
}

SCCRTN SccCheckout(void* context, void*, int32_t count, const char** files, const char*, int32_t, void*) {
    return FileCommand(context, count, files, &FileCommands::CheckoutFiles);
}

SCCRTN SccUncheckout(void* context, void*, int32_t count, const char** files, int32_t, void*) {
    return FileCommand(context, count, files, &FileCommands::UncheckoutFiles);
}

SCCRTN SccCheckin(void* context, void*, int32_t count, const char** files, const char* comment, int32_t flags, void*) {
    return FileCommand(context, count, files, [&](FileCommands& commands) {
        return commands.CheckinFiles(QString::fromUtf8(comment), flags & SCC_KEEP_CHECKEDOUT);
    });
}

SCCRTN SccAdd(void* context, void*, int32_t count, const char** files, const char* comment, const int32_t* flagsOfFiles,
              void*) {
    return FileCommand(context, count, files, [&](FileCommands& commands) {
        return commands.AddFiles(QString::fromUtf8(comment), std::span(flagsOfFiles, flagsOfFiles ? count : 0));
    });
}

SCCRTN SccRemove(void* context, void*, int32_t count, const char** files, const char*, int32_t, void*) {
    return FileCommand(context, count, files, &FileCommands::RemoveFiles);
}

SCCRTN SccRename(void* context, void*, const char* file, const char* newName) {
    return FileCommand(context, 1, &file, [&](FileCommands& commands) {
        const std::optional<QStringList> target = ReadPaths(1, &newName);
        return target ? commands.RenameFile(target->first()) : Outcome::Failed;
    });
}

SCCRTN SccDiff(void* context, void*, const char* file, int32_t flags, void*) {
    return Inspect(context, file, [&](Inspection inspection, const QString& path) {
        return inspection.DiffFiles(path, flags & SCC_DIFF_QUICK_DIFF);
    });
}

SCCRTN SccHistory(void* context, void*, int32_t count, const char** files, int32_t, void*) {
    return Inspect(context, count > 0 && files ? files[0] : nullptr,
                   [](Inspection inspection, const QString& path) { return ResultOf(inspection.ShowHistory(path)); });
}

SCCRTN SccProperties(void* context, void*, const char* file) {
    return Inspect(context, file, [](Inspection inspection, const QString& path) {
        return ResultOf(inspection.ShowProperties(path));
    });
}

SCCRTN SccQueryInfo(void* context, int32_t count, const char** files, int32_t* statuses) {
    return Query(context, [&](CSccSession& session, CSccContext& own) -> SCCRTN {
        const std::optional<QStringList> paths = ReadPaths(count, files);
        if (!paths || (count > 0 && !statuses)) return kBadCall;
        std::ranges::copy(StatusQueries(session, own, gate::IsNested()).QueryInfo(*paths), statuses);
        return SCC_OK;
    });
}

SCCRTN SccPopulateList(void* context, int32_t, int32_t count, const char** files, SccPopulateProc populate,
                       void* callerData, int32_t* statuses, int32_t flags) {
    return Query(context, [&](CSccSession& session, CSccContext& own) -> SCCRTN {
        const std::optional<QStringList> paths = ReadPaths(count, files);
        if (!paths || !populate) return kBadCall;
        const auto collect = [&](StatusQueries queries) {
            if (flags & SCC_PL_DIR) return queries.PopulateFromFolders(*paths);
            if (statuses) std::ranges::copy(queries.QueryInfo(*paths), statuses);
            return queries.PopulateFromFiles(*paths);
        };
        // The cache is free again before the IDE gets its turn.
        const std::vector<ListChange> changes = collect({session, own, gate::IsNested()});
        for (const ListChange& change : changes) populate(callerData, change.add, change.status, change.path.toUtf8());
        return SCC_OK;
    });
}

SCCRTN SccGetCommandOptions(void* context, void*, int32_t command, void** options) {
    if (!options) {
        return Query(context, [&](CSccSession& session, CSccContext&) {
            return HasCommandOptions(session, command) ? SCC_I_ADV_SUPPORT : SCC_OK;
        });
    }
    return Command(context, [&](CSccSession& session, CSccContext&) {
        ShowCommandOptions(session, command);
        return SCC_OK;
    });
}

SCCRTN SccWillCreateSccFile(void* context, int32_t count, const char** files, SCCBOOL* createsSccFile) {
    return Query(context, [&](CSccSession&, CSccContext&) -> SCCRTN {
        const std::optional<QStringList> paths = ReadPaths(std::max(count, 0), files);
        if (!paths || (count > 0 && !createsSccFile)) return kBadCall;
        std::ranges::transform(*paths, createsSccFile, IsIdeProjectFile);
        return SCC_OK;
    });
}

SCCRTN SccRunScc(void* context, void*, int32_t, const char**) {
    return Query(context, [](CSccSession& session, CSccContext&) {
        if (platform::StartProgram({platform::JoinPath(platform::ProgramFolder(), "ryx")})) return SCC_OK;
        session.User().ShowMessage("Unable to execute Telvaro", ryx::Severity::Plain);
        return SCC_E_NONSPECIFICERROR;
    });
}

SCCRTN SccIsMultiCheckoutEnabled(void* context, SCCBOOL* enabled) {
    if (!context || !enabled) return kBadCall;
    *enabled = true;
    return SCC_OK;
}

SCCRTN SccSetOption(void*, int32_t, int32_t) {
    return SCC_E_OPNOTSUPPORTED;
}

SCCRTN SccGetEvents(void*, char*, int32_t*, int32_t*) {
    return SCC_OK;
}

SCCRTN SccAddFromScc(void*, void*, int32_t*, const char***) {
    return SCC_OK;
}
