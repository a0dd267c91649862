#pragma once

#include <vector>

#include "client/core/model/project_tree.h"
#include "client/core/protocol/replies.h"
#include "client/core/settings/setting.h"
#include "client/dialogs/controls/dialog.h"
#include "client/dialogs/controls/sel_list_ctrl.h"
#include "client/dialogs/controls/table_model.h"

namespace ryx {

struct History {
    QString project;
    QString file;  // Empty for a project's history.
    std::vector<HistoryEntry> entries;
    int pinVersion = kNoVersion;  // 0 when this file cannot be pinned.
    bool serverPins = true;
};

// The history of a file or a project. Whoever opens it carries out what its signals ask for.
class CHistoryDlg : public Dialog {
    Q_OBJECT

public:
    // The tree must outlive the dialog. The provider's variant has neither the Action column nor reports.
    CHistoryDlg(History history, const ProjectTree& tree, Program program, QWidget* parent);

    // To be called once the server has pinned the file, or with kNoVersion once it has unpinned it.
    void SetPinnedVersion(int version);

signals:
    void getRequested(int version);
    void getByLabelRequested(const QString& project, const QString& label);
    // `right` is the higher of two versions, or kNoVersion for the working file.
    void diffRequested(int left, int right);
    void pinRequested(int version);
    void unpinRequested();

private:
    using Model = TableModel<HistoryEntry>;

    bool IsFile() const { return !file_.isEmpty(); }
    std::vector<Model::Column> Columns() const;
    QIcon IconOf(const HistoryEntry& entry) const;
    // A label has no version of its own, and stands for the next one below it. kNoVersion when there is none.
    int VersionAt(int row) const;
    QString ProjectOf(const HistoryEntry& entry) const;

    void UpdateButtons();
    void Get();
    void Diff();
    void TogglePin();
    void ShowDetails();
    void SaveReport();

    const ProjectTree& tree_;
    Program program_;
    QString project_;
    QString file_;
    int pinVersion_;
    Model* model_;
    CSelListCtrl* list_ = Named("entries", new CSelListCtrl);
    QPushButton* details_ = PushButton("details", tr("De&tails"));
    QPushButton* get_ = PushButton("get", tr("&Get"));
    QPushButton* diff_ = PushButton("diff", tr("Dif&f"));
    QPushButton* pin_ = PushButton("pin", {});
};

}  // namespace ryx
