#include "kvd/kvdmgui/documents/comparison.h"

#include <algorithm>
#include <utility>

#include "platform/file_names.h"

namespace kvdmgui {
namespace {

// A query fails only for want of a diff object, and then the value's zero is the right answer.
template <typename T, typename Query, typename... Arguments>
T Ask(Query query, Arguments... arguments) {
    T value{};
    svn_error_clear(query(arguments..., &value));
    return value;
}

struct LineReading {
    std::vector<Line> lines;
    std::size_t wanted;
};

int CollectLines(void* context, kvd::FragmentKind kind, kvd::ChangeCode code, std::uint32_t, std::uint32_t length,
                 const char16_t*) {
    LineReading& reading = *static_cast<LineReading*>(context);
    if (kind == kvd::FragmentKind::LineStart) reading.lines.push_back({.startCode = code});
    // The marks before the first line.
    if (reading.lines.empty()) return 1;
    Line& line = reading.lines.back();
    if (kind == kvd::FragmentKind::EndOfLine) line.endCode = code;
    if (kind == kvd::FragmentKind::TextRun) {
        line.runs.push_back({(line.runs.empty() ? 0 : line.runs.back().end) + static_cast<int>(length), code});
    }
    return kind != kvd::FragmentKind::EndOfLine || reading.lines.size() < reading.wanted;
}

}  // namespace

Comparison::~Comparison() {
    svn_error_clear(kvd_kvd_destroy(handle_));
}

kvd::Error Comparison::Load(const QStringList& pathnames, std::uint32_t flags, int simplify) {
    QByteArrayList paths;
    for (const QString& pathname : pathnames) paths << platform::EncodePath(pathname);
    simplify = std::max(simplify, 0);

    KVD_KVD* loaded = nullptr;
    kvd::Error error(paths.size() == 2 ? kvd_kvd_create2(&loaded, paths[0], paths[1], flags, simplify)
                                       : kvd_kvd_create3(&loaded, paths[0], paths[1], paths[2], flags, simplify));
    if (error) return error;

    svn_error_clear(kvd_kvd_destroy(std::exchange(handle_, loaded)));
    flags_ = flags;
    // The engine reports one change once for each document.
    const auto onChange = [](void* self, int document) {
        if (document == SVN_KVD_DOC_NDX_ORIGINAL) static_cast<Comparison*>(self)->Announce();
    };
    const auto onModified = [](void* self, int) { emit static_cast<Comparison*>(self)->ModifiedChanged(); };
    svn_error_clear(kvd_kvd_add_change_callback(handle_, onChange, this));
    svn_error_clear(kvd_kvd_add_modified_callback(handle_, onModified, this));
    Announce();
    return nullptr;
}

void Comparison::Announce() {
    changes_ = {};
    emit Changed();
}

void Comparison::SetFlags(std::uint32_t flags) {
    if (std::exchange(flags_, flags) != flags) svn_error_clear(kvd_kvd_recompute(handle_, flags));
}

int Comparison::Count(kvd::Count which) const {
    return static_cast<int>(Ask<std::uint32_t>(kvd_kvd_get_count, handle_, which));
}

int Comparison::LineCount(int document) const {
    return static_cast<int>(Ask<std::uint32_t>(kvd_kvd_get_line_count, handle_, document));
}

int Comparison::LongestLine(int document, int tabWidth) const {
    return static_cast<int>(Ask<std::uint32_t>(kvd_kvd_get_longest_line, handle_, document, tabWidth));
}

Changes Comparison::ChangesOf(int document) const {
    auto& changes = changes_[document];
    if (changes) return *changes;

    changes.emplace();
    const auto count = Ask<std::uint32_t>(kvd_kvd_get_block_count, handle_);
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto block = Ask<kvd::Block>(kvd_kvd_get_block, handle_, document, i);
        if (!(block.code & kvd::kInBlock)) continue;
        changes->push_back(
            {block.beginId, block.code, static_cast<int>(block.firstLine), static_cast<int>(block.endLine)});
    }
    return *changes;
}

QStringView Comparison::LineText(int document, int line) const {
    const char16_t* text = nullptr;
    const auto length = Ask<std::uint32_t>(kvd_kvd_get_line_text, handle_, document, line, &text);
    return {text, length};
}

Line Comparison::ReadLine(int document, int number) const {
    std::vector<Line> lines = ReadLines(document, number, 1);
    return lines.empty() ? Line{.text = LineText(document, number)} : std::move(lines.front());
}

std::vector<Line> Comparison::ReadLines(int document, int first, int count) const {
    LineReading reading{.wanted = static_cast<std::size_t>(std::max(count, 1))};
    svn_error_clear(kvd_kvd_enum_from_line(handle_, document, CollectLines, first, &reading));
    for (int i = 0; i < static_cast<int>(reading.lines.size()); ++i)
        reading.lines[i].text = LineText(document, first + i);
    return std::move(reading.lines);
}

bool Comparison::RunsPending(int document) const {
    return Ask<bool>(kvd_kvd_get_runs_pending, handle_, document);
}

QString Comparison::Text(int document, Coordinate start, Coordinate end) const {
    QString text;
    for (int row = start.row, last = std::min(end.row, LineCount(document)); row <= last; ++row) {
        QStringView line = LineText(document, row);
        if (row == end.row) line = line.left(end.column);
        if (row == start.row) line = line.mid(start.column);
        text += line;
        if (row < end.row) text += u"\r\n";
    }
    return text;
}

void Comparison::Insert(int source, int target, std::uint32_t block, kvd::Where where) {
    svn_error_clear(kvd_kvd_insert_change(handle_, source, target, block, where));
}

void Comparison::Replace(int source, int target, std::uint32_t block) {
    svn_error_clear(kvd_kvd_replace_change(handle_, source, target, block));
}

void Comparison::Delete(int document, std::uint32_t block) {
    svn_error_clear(kvd_kvd_delete_change(handle_, document, block));
}

bool Comparison::CanUndo() const {
    return Ask<bool>(kvd_kvd_can_undo, handle_);
}

bool Comparison::CanRedo() const {
    return Ask<bool>(kvd_kvd_can_redo, handle_);
}

void Comparison::Undo() {
    if (CanUndo()) svn_error_clear(kvd_kvd_undo(handle_));
}

void Comparison::Redo() {
    if (CanRedo()) svn_error_clear(kvd_kvd_redo(handle_));
}

bool Comparison::CanAutoMerge() const {
    return Ask<bool>(kvd_kvd_can_auto_merge, handle_);
}

Comparison::MergeCounters Comparison::AutoMerge() {
    MergeCounters counters{};
    svn_error_clear(kvd_kvd_auto_merge(handle_, counters.data()));
    return counters;
}

bool Comparison::IsModified(int document) const {
    return Ask<bool>(kvd_kvd_is_modified, handle_, document);
}

kvd::Error Comparison::Save(int document, const QString& pathname) {
    return kvd::Error(kvd_kvd_save(handle_, document, platform::EncodePath(pathname)));
}

}  // namespace kvdmgui
