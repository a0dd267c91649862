#pragma once

#include <optional>

#include <QTimer>
#include <QWidget>

#include "kvd/kvdmgui/documents/context_menu.h"
#include "kvd/kvdmgui/views/text_page.h"

namespace kvdmgui {

// The text pane of a panel. It scrolls and selects, but never changes text.
class EditWindow : public QWidget {
    Q_OBJECT

public:
    EditWindow(const Comparison& comparison, int document, Host& host, QWidget* parent);

    int Document() const { return document_; }
    Changes DocumentChanges() const { return comparison_.ChangesOf(document_); }
    const TextPage& Page() const { return page_; }
    const Viewport& View() const { return page_.View(); }

    // After the text or the settings have changed.
    void Reread();
    // These follow another panel.
    void SetFirstLine(int line) { MoveTo(line, View().firstColumn); }
    void SetFirstColumn(int column) { MoveTo(View().firstLine, column); }
    // These lead the other panels.
    void ScrollToLine(int firstLine);
    void ScrollToColumn(int firstColumn);

    bool CanGo(Direction direction, Stop stop) const;
    void Go(Direction direction, Stop stop);

    bool HasSelection() const { return !selection_.IsEmpty(); }
    void SelectAll();
    void ClearSelection();
    void ForgetSelection();
    void Copy() const;

signals:
    void ViewportChanged();
    void Scrolled(Qt::Orientation orientation);
    void Activated();
    void SelectionChanged();
    void PanelSwitchRequested(kvdmgui::Direction direction);
    void MenuRequested(const kvdmgui::BlockRequest& request, QPoint screenPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Drag {
        QPoint position;
        Selection::Unit unit = Selection::Unit::Character;
        Coordinate reached;
    };

    void MoveTo(int firstLine, int firstColumn);
    void ShowViewport();
    void ShowSelection();
    bool ScrollByKey(QKeyCombination key);
    Coordinate CoordinateAt(QPoint position) const;
    void StartSelecting(const QMouseEvent& event);
    void RequestMenu(const QMouseEvent& event);
    // Scrolls towards a pointer that has left the text, and gives the place that the drag has reached.
    Coordinate FollowPointer(QPoint position);
    void ContinueDrag();
    void EndDrag();

    const Comparison& comparison_;
    int document_;
    Host& host_;
    TextPage page_;
    Selection selection_;
    std::optional<Drag> drag_;
    QTimer autoScroll_;
    QPoint wheelRest_;
    bool inMenu_ = false;
    bool readAgainDue_ = false;
};

}  // namespace kvdmgui
