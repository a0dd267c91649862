#pragma once

#include <QDialog>

namespace scc {

// Says what the provider is doing while it blocks the IDE.
class CProgressDlg : public QDialog {
    Q_OBJECT

public:
    explicit CProgressDlg(const QString& text);

    // Returns once it is painted, because no event loop will run afterwards.
    void ShowAtOnce();
};

}  // namespace scc
