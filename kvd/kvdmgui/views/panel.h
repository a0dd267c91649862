#pragma once

#include <QFrame>

#include "kvd/kvdmgui/views/edit_window.h"

class QScrollBar;
class QToolButton;

namespace kvdmgui {

// A text pane in a frame, with its scroll bars and the two arrows that go from change to change.
class Panel : public QFrame {
    Q_OBJECT

public:
    Panel(const Comparison& comparison, int document, Host& host, QWidget* parent);

    EditWindow& Pane() const { return *pane_; }
    int ScrollBarExtent() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QScrollBar* MakeScrollBar(Qt::Orientation orientation, void (EditWindow::*scroll)(int));
    QToolButton* MakeArrow(Direction direction);
    void FollowPane();

    EditWindow* pane_;
    QScrollBar* vertical_;
    QScrollBar* horizontal_;
    QToolButton* previous_;
    QToolButton* next_;
};

}  // namespace kvdmgui
