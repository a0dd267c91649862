#include "kvd/kvdmgui/documents/merge_results_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

namespace kvdmgui {
namespace {

constexpr int kMargin = 18;
constexpr int kRowSpacing = 10;

}  // namespace

MergeResultsDialog::MergeResultsDialog(const Comparison::MergeCounters& counters, QWidget* parent) : QDialog(parent) {
    setObjectName("mergeResultsDialog");
    setWindowTitle(tr("Automatic Merge Results"));

    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    form->setHorizontalSpacing(kMargin);
    form->setVerticalSpacing(kRowSpacing);
    const auto addRow = [&](const QString& label, const QString& name, const QString& text) {
        auto* value = new QLabel(text);
        value->setObjectName(name);
        form->addRow(label, value);
    };
    const auto applied = [&](kvd::MergeCounter insertions, kvd::MergeCounter deletions, kvd::MergeCounter changes) {
        return tr("%1 Additions, %2 Deletions, %3 Replacements")
            .arg(counters[insertions])
            .arg(counters[deletions])
            .arg(counters[changes]);
    };
    addRow(tr("Changes Applied from the Left Panel:"), "fromLeft",
           applied(kvd::kLeftInsertions, kvd::kLeftDeletions, kvd::kLeftChanges));
    addRow(tr("Changes Applied from the Right Panel:"), "fromRight",
           applied(kvd::kRightInsertions, kvd::kRightDeletions, kvd::kRightChanges));
    addRow(tr("Changes Applied from Both Panels:"), "fromBoth",
           applied(kvd::kBothInsertions, kvd::kBothDeletions, kvd::kBothChanges));
    addRow(tr("Left for You to Resolve:"), "conflicts", tr("%1 Conflicts").arg(counters[kvd::kMergeConflicts]));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    form->addRow(buttons);
}

}  // namespace kvdmgui
