#include "kvd/kvdmgui/views/edit_window.h"

#include <algorithm>
#include <chrono>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>

namespace kvdmgui {
namespace {

constexpr std::chrono::milliseconds kAutoScrollPeriod(500);
constexpr int kStridesPerPage = 8;

struct KeyCommand {
    QKeyCombination key;
    ViewCommand command;
};

constexpr KeyCommand kKeyCommands[] = {
    {Qt::Key_F7, ViewCommand::NextChange},
    {Qt::CTRL | Qt::Key_Down, ViewCommand::NextChange},
    {Qt::SHIFT | Qt::Key_F7, ViewCommand::PreviousChange},
    {Qt::CTRL | Qt::Key_Up, ViewCommand::PreviousChange},
    {Qt::Key_F8, ViewCommand::NextConflict},
    {Qt::SHIFT | Qt::Key_F8, ViewCommand::PreviousConflict},
    {Qt::CTRL | Qt::Key_A, ViewCommand::SelectAll},
    {Qt::CTRL | Qt::Key_C, ViewCommand::Copy},
    {Qt::CTRL | Qt::Key_S, ViewCommand::Save},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_S, ViewCommand::SaveAll},
    {Qt::CTRL | Qt::Key_Z, ViewCommand::Undo},
    {Qt::CTRL | Qt::Key_Y, ViewCommand::Redo},
};

int Stride(int page) {
    return (page + kStridesPerPage - 1) / kStridesPerPage;
}

Selection::Unit UnitFor(Qt::KeyboardModifiers modifiers) {
    return modifiers & Qt::ControlModifier ? Selection::Unit::Row : Selection::Unit::Character;
}

// Adds a turn of the wheel to what was left of earlier ones, and gives -1, 0 or 1 for the step that is due.
int WheelStep(int& rest, int delta) {
    rest += delta;
    const int steps = rest / QWheelEvent::DefaultDeltasPerStep;
    rest %= QWheelEvent::DefaultDeltasPerStep;
    return std::clamp(steps, -1, 1);
}

}  // namespace

EditWindow::EditWindow(const Comparison& comparison, int document, Host& host, QWidget* parent)
    : QWidget(parent), comparison_(comparison), document_(document), host_(host), page_(comparison, document, host) {
    setObjectName("textPane");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    autoScroll_.setInterval(kAutoScrollPeriod);
    connect(&autoScroll_, &QTimer::timeout, this, [this] {
        drag_->unit = UnitFor(QApplication::queryKeyboardModifiers());
        ContinueDrag();
    });
}

void EditWindow::Reread() {
    page_.Reread();
    ShowViewport();
}

void EditWindow::MoveTo(int firstLine, int firstColumn) {
    if (firstLine == View().firstLine && firstColumn == View().firstColumn) return;
    page_.MoveTo(firstLine, firstColumn);
    ShowViewport();
}

void EditWindow::ShowViewport() {
    update();
    emit ViewportChanged();
}

void EditWindow::ScrollToLine(int firstLine) {
    SetFirstLine(firstLine);
    emit Scrolled(Qt::Vertical);
}

void EditWindow::ScrollToColumn(int firstColumn) {
    SetFirstColumn(firstColumn);
    emit Scrolled(Qt::Horizontal);
}

bool EditWindow::CanGo(Direction direction, Stop stop) const {
    return FindChange(DocumentChanges(), View(), direction, stop).has_value();
}

void EditWindow::Go(Direction direction, Stop stop) {
    if (const auto firstLine = FindChange(DocumentChanges(), View(), direction, stop)) ScrollToLine(*firstLine);
}

void EditWindow::SelectAll() {
    selection_.SelectAll(View().lineCount);
    ShowSelection();
}

void EditWindow::ClearSelection() {
    if (!HasSelection()) return;
    selection_.Clear();
    ShowSelection();
}

void EditWindow::ForgetSelection() {
    EndDrag();
    selection_ = {};
    ShowSelection();
}

void EditWindow::ShowSelection() {
    update();
    emit SelectionChanged();
}

void EditWindow::Copy() const {
    if (!HasSelection()) return;
    QApplication::clipboard()->setText(comparison_.Text(document_, selection_.Start(), selection_.End()));
}

void EditWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    page_.Paint(painter, selection_);
    // The engine bounds its work for one read, so that a page of large changes does not hold up the paint; the rest
    // comes in the turns that follow.
    if (!readAgainDue_ && comparison_.RunsPending(document_)) {
        readAgainDue_ = true;
        QTimer::singleShot(0, this, [this] {
            readAgainDue_ = false;
            page_.ReadRowsAgain();
            update();
        });
    }
}

void EditWindow::resizeEvent(QResizeEvent*) {
    page_.Resize(size());
    ShowViewport();
}

void EditWindow::keyPressEvent(QKeyEvent* event) {
    const QKeyCombination key(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
    if (const auto* found = std::ranges::find(kKeyCommands, key, &KeyCommand::key); found != std::end(kKeyCommands)) {
        emit Activated();
        host_.RunCommand(found->command);
    } else if ((key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) && event->modifiers() & Qt::ControlModifier) {
        emit PanelSwitchRequested(event->modifiers() & Qt::ShiftModifier ? Direction::Previous : Direction::Next);
    } else if (!ScrollByKey(key)) {
        QWidget::keyPressEvent(event);
    }
}

bool EditWindow::ScrollByKey(QKeyCombination key) {
    const bool control = key.keyboardModifiers() == Qt::ControlModifier;
    if (!control && key.keyboardModifiers() != Qt::NoModifier) return false;

    const Viewport view = View();
    const int sign = key.key() == Qt::Key_PageUp || key.key() == Qt::Key_Up || key.key() == Qt::Key_Left ? -1 : 1;
    switch (key.key()) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (control) {
                ScrollToColumn(view.firstColumn + sign * (view.visibleColumns - 1));
            } else {
                ScrollToLine(view.firstLine + sign * (view.linesPerPage - 1));
            }
            break;
        case Qt::Key_Up:
        case Qt::Key_Down: ScrollToLine(view.firstLine + sign * Stride(view.linesPerPage)); break;
        case Qt::Key_Left:
        case Qt::Key_Right:
            ScrollToColumn(view.firstColumn + sign * (control ? Stride(view.visibleColumns) : 1));
            break;
        case Qt::Key_End: ScrollToLine(view.LastFirstLine()); break;
        case Qt::Key_Home:
            ScrollToColumn(0);
            ScrollToLine(1);
            break;
        default: return false;
    }
    return true;
}

void EditWindow::wheelEvent(QWheelEvent* event) {
    if (const int step = WheelStep(wheelRest_.ry(), event->angleDelta().y())) {
        const int lines = event->modifiers() & Qt::ControlModifier ? View().linesPerPage - 1 : 1;
        ScrollToLine(View().firstLine - step * lines);
    }
    if (const int step = WheelStep(wheelRest_.rx(), event->angleDelta().x())) ScrollToColumn(View().firstColumn - step);
}

Coordinate EditWindow::CoordinateAt(QPoint position) const {
    return page_.CoordinateAt(page_.RowAt(position.y()), page_.ColumnAt(position.x()));
}

void EditWindow::mousePressEvent(QMouseEvent* event) {
    emit Activated();
    if (event->button() == Qt::LeftButton) StartSelecting(*event);
    if (event->button() == Qt::RightButton) RequestMenu(*event);
}

void EditWindow::StartSelecting(const QMouseEvent& event) {
    if (event.pos().x() < page_.TextArea().left()) ScrollToColumn(0);
    drag_ = {event.pos(), UnitFor(event.modifiers()), CoordinateAt(event.pos())};
    if (event.modifiers() & Qt::ShiftModifier) {
        selection_.ShiftClick(drag_->reached, drag_->unit);
    } else {
        selection_.Click(drag_->reached, drag_->unit);
    }
    ShowSelection();
}

void EditWindow::RequestMenu(const QMouseEvent& event) {
    EndDrag();
    const Coordinate at = CoordinateAt(event.pos());
    BlockRequest request{.document = document_, .inSelection = selection_.Contains(at)};
    const Change* change = ChangeAt(DocumentChanges(), at.row);
    if (change && !request.inSelection && event.pos().x() >= page_.TextArea().left()) request.change = *change;
    request.other = OtherDocument(document_, request.change.code);
    const QScopedValueRollback showing(inMenu_, true);
    emit MenuRequested(request, mapToGlobal(event.pos()));
}

void EditWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!drag_) return;
    drag_->position = event->pos();
    drag_->unit = UnitFor(event->modifiers());
    ContinueDrag();
    if (page_.TextArea().contains(event->pos())) {
        autoScroll_.stop();
    } else {
        autoScroll_.start();
    }
}

void EditWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) EndDrag();
}

Coordinate EditWindow::FollowPointer(QPoint position) {
    const QRect text = page_.TextArea();
    const Viewport& view = View();
    if (position.y() < 0) {
        ScrollToLine(view.firstLine + position.y() / page_.LineHeight() - 1);
        return {view.firstLine, 0};
    }
    if (position.y() >= text.height()) {
        ScrollToLine(view.firstLine + (position.y() - text.height()) / page_.LineHeight() + 1);
        return {std::min(view.firstLine + view.linesPerPage, view.lineCount + 1), 0};
    }

    int column = page_.ColumnAt(position.x());
    if (position.x() < text.left()) {
        ScrollToColumn(view.firstColumn - (text.left() - position.x()) / page_.CellWidth() - 1);
        column = view.firstColumn;
    } else if (column > view.firstColumn + view.visibleColumns) {
        ScrollToColumn(column - view.visibleColumns);
    }
    return page_.CoordinateAt(page_.RowAt(position.y()), column);
}

void EditWindow::ContinueDrag() {
    const Drag drag = *drag_;
    const Coordinate reached = FollowPointer(drag.position);
    if (reached == drag.reached || !drag_) return;
    drag_->reached = reached;
    selection_.DragTo(reached, drag.unit);
    ShowSelection();
}

void EditWindow::EndDrag() {
    autoScroll_.stop();
    drag_.reset();
}

void EditWindow::focusInEvent(QFocusEvent*) {
    emit Activated();
}

void EditWindow::focusOutEvent(QFocusEvent* event) {
    EndDrag();
    // A menu borrows the focus, and its Copy needs the selection.
    const bool lent = inMenu_ || event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason;
    if (!lent) ClearSelection();
}

}  // namespace kvdmgui
