#pragma once

#include <QWidget>

namespace ryx {

// Unlike QProgressBar, which repaints at once, it costs nothing to set thousands of times a second.
class ProgressPane : public QWidget {
    Q_OBJECT

public:
    ProgressPane();

    // 0 clears it.
    void SetProgress(int percent);
    QString Text() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    int percent_ = 0;
    int repaintTimer_ = 0;
};

}  // namespace ryx
