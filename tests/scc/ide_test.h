#pragma once

#include <gmock/gmock.h>

#include <QDialog>
#include <QTreeView>

#include "platform/cache_lock.h"
#include "tests/scc/test_ide.h"
#include "tests/support/windows/widgets.h"

namespace test {

inline constexpr int32_t kClean = SCC_STATUS_CONTROLLED;
inline constexpr int32_t kMine = SCC_STATUS_CONTROLLED | SCC_STATUS_CHECKEDOUT | SCC_STATUS_OUTBYUSER;
inline constexpr SCCRTN kFailed = SCC_E_NONSPECIFICERROR;
inline constexpr char kReconnect[] = "Do you want to reconnect to the server?";

class IdeTest : public testing::Test, public TestIde {
protected:
    static platform::CacheLock CacheLock() {
        return platform::CacheLock(platform::DataFolder() + "/Quenmarrow/RYX/RyxMutex");
    }
    static bool CacheIsFree() { return CacheLock().TryLock() != platform::CacheLock::Result::Busy; }
    static bool IsReadOnly(const QString& name) { return platform::StatFile(Local(name)).value().readOnly; }

    static void SelectRows(const QDialog& dialog, const QString& list, std::initializer_list<int> rows) {
        auto& view = Child<QTreeView>(dialog, list);
        view.clearSelection();
        for (const int row : rows) {
            view.selectionModel()->select(view.model()->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    static void ExpectModifiedFile(const QString& button) {
        ExpectDialog("modifiedFileDlg", [button](QDialog& dialog) {
            Click(dialog, button);
            if (button != "cancel") Accept(dialog);
        });
    }

    void TearDown() override { EXPECT_TRUE(CacheIsFree()); }
};

}  // namespace test
