#pragma once

#include <QDialog>

#include "kvd/kvdmgui/documents/comparison.h"

namespace kvdmgui {

class MergeResultsDialog : public QDialog {
    Q_OBJECT

public:
    MergeResultsDialog(const Comparison::MergeCounters& counters, QWidget* parent);
};

}  // namespace kvdmgui
