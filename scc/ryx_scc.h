/* The interface of libRyxScc.so, the source-control provider that an IDE loads.
 *
 * Strings are UTF-8, and local paths are absolute. A window handle is not looked at and may be null. Any thread may
 * call; calls take turns. From inside a callback or one of the provider's dialogs, status queries answer from what is
 * already known and commands are refused. */
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t SCCRTN;
typedef int32_t SCCBOOL;

enum {
    SCC_OK = 0,
    SCC_I_ADV_SUPPORT = 1,
    SCC_I_OPERATIONCANCELED = 2,
    SCC_I_FILEDIFFERS = 6,
    SCC_E_INITIALIZEFAILED = -1,
    SCC_E_UNKNOWNPROJECT = -2,
    SCC_E_COULDNOTCREATEPROJECT = -3,
    SCC_E_ACCESSFAILURE = -8, /* The connection is down. */
    SCC_E_OPNOTSUPPORTED = -14,
    SCC_E_NONSPECIFICERROR = -15, /* Also a bad argument, and a command that failed for any one of its files. */
    SCC_E_INVALIDFILEPATH = -24,
    SCC_E_FILENOTEXIST = -28,
    SCC_E_CONNECTIONFAILURE = -29
};

/* The most bytes that the provider writes into a buffer, before the terminating zero. */
enum { SCC_NAME_LEN = 31, SCC_AUXLABEL_LEN = 31, SCC_USER_LEN = 31, SCC_PRJPATH_LEN = 300, SCC_LOCALPATH_LEN = 259 };

#define SCC_CAP_REMOVE 0x00000001u
#define SCC_CAP_RENAME 0x00000002u
#define SCC_CAP_DIFF 0x00000004u
#define SCC_CAP_HISTORY 0x00000008u
#define SCC_CAP_PROPERTIES 0x00000010u
#define SCC_CAP_RUNSCC 0x00000020u
#define SCC_CAP_GETCOMMANDOPTIONS 0x00000040u
#define SCC_CAP_QUERYINFO 0x00000080u
#define SCC_CAP_GETPROJPATH 0x00000200u
#define SCC_CAP_COMMENTCHECKIN 0x00001000u
#define SCC_CAP_COMMENTADD 0x00002000u
#define SCC_CAP_TEXTOUT 0x00008000u
#define SCC_CAP_POPULATELIST 0x02000000u
#define SCC_CAP_COMMENTPROJECT 0x04000000u
#define SCC_CAP_MULTICHECKOUT 0x08000000u
#define SCC_CAP_DIFFALWAYS 0x10000000u
#define SCC_CAP_REENTRANT 0x40000000u
#define SCC_CAP_SCCFILE 0x80000000u

enum {
    SCC_STATUS_NOTCONTROLLED = 0,
    SCC_STATUS_CONTROLLED = 0x0001,
    SCC_STATUS_CHECKEDOUT = 0x0002,
    SCC_STATUS_OUTOTHER = 0x0004,
    SCC_STATUS_OUTOFDATE = 0x0020,
    SCC_STATUS_SHARED = 0x0200,
    SCC_STATUS_PINNED = 0x0400,
    SCC_STATUS_MODIFIED = 0x0800,
    SCC_STATUS_OUTBYUSER = 0x1000
};

enum { SCC_OP_CREATEIFNEW = 0x1, SCC_OP_SILENTOPEN = 0x2 };
enum { SCC_GET_ALL = 0x1, SCC_GET_RECURSIVE = 0x2 };
enum { SCC_KEEP_CHECKEDOUT = 0x1000 };
enum { SCC_DIFF_QD_TIME = 0x40, SCC_DIFF_QUICK_DIFF = 0x70 };
enum { SCC_PL_DIR = 0x1 };
enum { SCC_COMMAND_CHECKIN = 2, SCC_COMMAND_REMOVE = 5, SCC_COMMAND_OPTIONS = 10 };
enum { SCC_MSG_INFO = 1 };

/* What either callback returns is ignored. */
typedef int32_t (*SccTextOutProc)(const char* text, int32_t messageType);
typedef SCCBOOL (*SccPopulateProc)(void* callerData, SCCBOOL add, int32_t status, const char* file);

#pragma GCC visibility push(default)

int32_t SccGetVersion(void);

/* The first context loads the settings, and the last one to go saves them. All outputs but the context may be null. */
SCCRTN SccInitialize(void** context, void* window, const char* callerName, char* sccName, uint32_t* capabilities,
                     char* auxPathLabel, int32_t* checkoutCommentLength, int32_t* commentLength);
SCCRTN SccUninitialize(void* context);

/* An aux path is "server:port:database". */
SCCRTN SccGetProjPath(void* context, void* window, char* user, char* projectName, char* localPath, char* auxPath,
                      SCCBOOL allowChangePath, SCCBOOL* isNew);
SCCRTN SccOpenProject(void* context, void* window, char* user, char* projectName, const char* localPath,
                      const char* auxPath, const char* comment, SccTextOutProc textOut, int32_t flags);
SCCRTN SccCloseProject(void* context);

SCCRTN SccGet(void* context, void* window, int32_t count, const char** files, int32_t flags, void* options);
SCCRTN SccCheckout(void* context, void* window, int32_t count, const char** files, const char* comment, int32_t flags,
                   void* options);
SCCRTN SccUncheckout(void* context, void* window, int32_t count, const char** files, int32_t flags, void* options);
SCCRTN SccCheckin(void* context, void* window, int32_t count, const char** files, const char* comment, int32_t flags,
                  void* options);
SCCRTN SccAdd(void* context, void* window, int32_t count, const char** files, const char* comment,
              const int32_t* flagsOfFiles, void* options);
SCCRTN SccRemove(void* context, void* window, int32_t count, const char** files, const char* comment, int32_t flags,
                 void* options);
SCCRTN SccRename(void* context, void* window, const char* file, const char* newName);

SCCRTN SccDiff(void* context, void* window, const char* file, int32_t flags, void* options);
SCCRTN SccHistory(void* context, void* window, int32_t count, const char** files, int32_t flags, void* options);
SCCRTN SccProperties(void* context, void* window, const char* file);

SCCRTN SccQueryInfo(void* context, int32_t count, const char** files, int32_t* statuses);
SCCRTN SccPopulateList(void* context, int32_t command, int32_t count, const char** files, SccPopulateProc populate,
                       void* callerData, int32_t* statuses, int32_t flags);

/* With null for `options`, tells whether the command has any. Otherwise shows them; `options` is never written. */
SCCRTN SccGetCommandOptions(void* context, void* window, int32_t command, void** options);
SCCRTN SccWillCreateSccFile(void* context, int32_t count, const char** files, SCCBOOL* createsSccFile);
SCCRTN SccRunScc(void* context, void* window, int32_t count, const char** files);
SCCRTN SccIsMultiCheckoutEnabled(void* context, SCCBOOL* enabled);

/* No option is supported, and the other two do nothing. */
SCCRTN SccSetOption(void* context, int32_t option, int32_t value);
SCCRTN SccGetEvents(void* context, char* file, int32_t* status, int32_t* eventsRemaining);
SCCRTN SccAddFromScc(void* context, void* window, int32_t* count, const char*** files);

#pragma GCC visibility pop

#ifdef __cplusplus
}
#endif
