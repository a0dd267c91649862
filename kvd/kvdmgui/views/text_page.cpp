#include "kvd/kvdmgui/views/text_page.h"

#include <algorithm>

#include <QPainter>

namespace kvdmgui {
namespace {

constexpr int kWidestTab = 8;
constexpr int kNumberMargin = 1;

}  // namespace

TextPage::TextPage(const Comparison& comparison, int document, const Host& host)
    : comparison_(comparison), document_(document), host_(host), font_(host.TextFont()) {}

int TextPage::NumberAreaWidth() const {
    return numberDigits_ == 0 ? 0 : (numberDigits_ + 1) * CellWidth() + kNumberMargin;
}

QRect TextPage::TextArea() const {
    return {NumberAreaWidth(), 0, size_.width() - NumberAreaWidth(), view_.linesPerPage * LineHeight()};
}

void TextPage::Reread() {
    font_ = CellFont(host_.TextFont());
    tabWidth_ = std::clamp(host_.Properties().Get(kTabWidth), 1, kWidestTab);
    view_.lineCount = comparison_.LineCount(document_);
    view_.longestLine = comparison_.LongestLine(document_, tabWidth_);
    const bool numbered = host_.Properties().Get(kLineNumbers);
    numberDigits_ = numbered ? static_cast<int>(QString::number(view_.lineCount).size()) + 1 : 0;
    rows_.clear();
    Resize(size_);
}

void TextPage::ReadRowsAgain() {
    rows_.clear();
    MoveTo(view_.firstLine, view_.firstColumn);
}

void TextPage::Resize(QSize size) {
    size_ = size;
    view_.linesPerPage = std::max(1, size.height() / LineHeight());
    view_.visibleColumns = std::max(1, (size.width() - NumberAreaWidth()) / CellWidth());
    MoveTo(view_.firstLine, view_.firstColumn);
}

void TextPage::MoveTo(int firstLine, int firstColumn) {
    view_.firstLine = view_.ClampLine(firstLine);
    const int last = std::min(view_.firstLine + view_.linesPerPage, view_.lineCount);
    std::erase_if(rows_, [&](const auto& row) { return row.first < view_.firstLine || row.first > last; });
    for (int number = view_.firstLine; number <= last; ++number) {
        if (rows_.contains(number)) continue;
        int end = number;
        while (end <= last && !rows_.contains(end)) ++end;
        for (Line& line : comparison_.ReadLines(document_, number, end - number)) {
            RowLayout layout(line.text, tabWidth_);
            // The engine counts a wide character as one column, so a row can turn out longer than its longest line.
            view_.longestLine = std::max(view_.longestLine, layout.Width());
            rows_.emplace(number++, Row{std::move(line), std::move(layout)});
        }
        number = end;
    }
    view_.firstColumn = view_.ClampColumn(firstColumn);
}

TextPage::Row TextPage::ReadRow(int number) const {
    Line line = comparison_.ReadLine(document_, number);
    RowLayout layout(line.text, tabWidth_);
    return {std::move(line), std::move(layout)};
}

int TextPage::ColumnAt(int x) const {
    return view_.firstColumn + std::max(0, x - NumberAreaWidth() + (CellWidth() + 1) / 2) / CellWidth();
}

int TextPage::RowAt(int y) const {
    return std::max(1, view_.firstLine + y / LineHeight());
}

Coordinate TextPage::CoordinateAt(int row, int column) const {
    if (row > view_.lineCount) return {view_.lineCount + 1, 0};
    const auto shown = rows_.find(row);
    return {row,
            shown == rows_.end() ? ReadRow(row).layout.CellAt(column).unit : shown->second.layout.CellAt(column).unit};
}

void TextPage::Paint(QPainter& painter, const Selection& selection) {
    const ColorTable& colors = host_.Colors();
    painter.fillRect(QRect({}, size_), colors.Background(Slot::Identical));
    for (const auto& [number, row] : rows_) {
        PaintText(painter, number, row, selection);
        // Afterwards, because a tab or a wide character may begin left of the first column.
        if (numberDigits_ > 0) PaintNumber(painter, number, row);
    }
    PaintGaps(painter);
    if (numberDigits_ > 0) {
        const int x = numberDigits_ * CellWidth() + kNumberMargin + 1;
        painter.setPen(QPen(colors.Foreground(Slot::NumberRule), 0, Qt::DotLine));
        painter.drawLine(x, 0, x, size_.height());
    }
}

void TextPage::PaintText(QPainter& painter, int number, const Row& row, const Selection& selection) {
    const ColorTable& colors = host_.Colors();
    const int top = TopOf(number);
    const auto fill = [&](int left, int right, Slot slot) {
        if (slot != Slot::Identical) painter.fillRect(left, top, right - left, LineHeight(), colors.Background(slot));
    };

    RowLayout::Cell cell = row.layout.CellAt(view_.firstColumn);
    const auto inSight = [&] { return cell.length > 0 && cell.column <= view_.firstColumn + view_.visibleColumns; };
    auto run = std::ranges::upper_bound(row.line.runs, cell.unit, {}, &Line::Run::end);
    const auto slotOfCell = [&] {
        while (run->end <= cell.unit) ++run;
        return selection.Contains({number, cell.unit}) ? Slot::Selection : SlotOf(run->code);
    };

    while (inSight()) {
        const Slot slot = slotOfCell();
        RowLayout::Cell piece = cell;
        while (inSight() && slotOfCell() == slot) cell = row.layout.Next(cell);

        fill(XOf(piece.column), XOf(cell.column), slot);
        painter.setPen(colors.Foreground(slot));
        for (; piece.unit < cell.unit; piece = row.layout.Next(piece)) {
            font_.Put(painter, row.line.text.sliced(piece.unit, piece.length), {XOf(piece.column), top}, piece.width);
        }
        font_.Flush(painter);
    }
    if (cell.length > 0) return;
    fill(XOf(std::max(cell.column, view_.firstColumn)), size_.width(),
         selection.Contains({number, cell.unit}) ? Slot::Selection : SlotOf(row.line.endCode));
}

void TextPage::PaintNumber(QPainter& painter, int number, const Row& row) {
    const Slot slot = SlotOf(row.line.startCode);
    painter.fillRect(0, TopOf(number), NumberAreaWidth(), LineHeight(), host_.Colors().Background(slot));
    painter.setPen(host_.Colors().Foreground(slot));
    const QString digits = QString::number(number).rightJustified(numberDigits_);
    for (int i = 0; i < numberDigits_; ++i) {
        font_.Put(painter, QStringView(digits).sliced(i, 1), {kNumberMargin + i * CellWidth(), TopOf(number)}, 1);
    }
    font_.Flush(painter);
}

// A line across the page wherever another document has a block that this one lacks.
void TextPage::PaintGaps(QPainter& painter) const {
    const Changes changes = comparison_.ChangesOf(document_);
    for (auto change = std::ranges::lower_bound(changes, view_.firstLine, {}, &Change::firstLine);
         change != changes.end() && change->firstLine <= view_.firstLine + view_.linesPerPage; ++change) {
        if (change->HasLines() || !change->Differs()) continue;
        const int y = std::min(TopOf(change->firstLine), size_.height() - 1);
        painter.fillRect(0, y, size_.width(), 1, host_.Colors().Foreground(SlotOf(change->code)));
    }
}

}  // namespace kvdmgui
