#pragma once

#include <QPlainTextEdit>
#include <QTimer>

namespace ryx {

// The status window: the latest lines, up to a limit. New lines reach the screen in batches.
class CVermMessageView : public QPlainTextEdit {
    Q_OBJECT

public:
    CVermMessageView();

    void AddLine(QString text);
    // A negative limit is ignored.
    void SetMaxLines(int limit);
    void Clear();
    const QStringList& Lines() const { return lines_; }

private:
    void ShowNewLines();

    int limit_ = 10;
    QStringList lines_;
    qsizetype unshown_ = 0;
    QTimer batch_;
};

}  // namespace ryx
