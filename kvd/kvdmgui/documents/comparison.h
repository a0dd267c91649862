#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QObject>
#include <QStringList>

#include "kvd/core/kvdcore.h"
#include "kvd/kvdmgui/geometry/navigation.h"
#include "kvd/kvdmgui/geometry/selection.h"

namespace kvdmgui {

// A line with the change codes of its parts. The text is good until the next load.
struct Line {
    struct Run {
        int end;  // The first unit after the run.
        kvd::ChangeCode code;
    };

    QStringView text;
    kvd::ChangeCode startCode = kvd::kCommonText;
    std::vector<Run> runs;
    kvd::ChangeCode endCode = kvd::kCommonText;
};

// Owns the engine's diff object. Documents go by the engine's indexes. Before the first load they are all empty.
class Comparison : public QObject {
    Q_OBJECT

public:
    using MergeCounters = std::array<std::uint32_t, kvd::kMergeCounters>;

    Comparison() = default;
    ~Comparison() override;

    // Two or three pathnames, by document. After a failure the earlier comparison is still there.
    [[nodiscard]] kvd::Error Load(const QStringList& pathnames, std::uint32_t flags, int simplify);
    // Compares again when they differ from those in force.
    void SetFlags(std::uint32_t flags);

    int Count(kvd::Count which) const;
    int LineCount(int document) const;
    int LongestLine(int document, int tabWidth) const;
    Changes ChangesOf(int document) const;
    Line ReadLine(int document, int line) const;
    // In one walk, within which the engine bounds its work on changes within lines: a page costs no more than a line.
    std::vector<Line> ReadLines(int document, int first, int count) const;
    // Whether the last read of the document showed some lines without their changes within them. Reading the same
    // lines again adds more of them.
    bool RunsPending(int document) const;
    // With CR LF for each end of line.
    QString Text(int document, Coordinate start, Coordinate end) const;

    void Insert(int source, int target, std::uint32_t block, kvd::Where where);
    void Replace(int source, int target, std::uint32_t block);
    void Delete(int document, std::uint32_t block);
    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();
    bool CanAutoMerge() const;
    MergeCounters AutoMerge();

    bool IsModified(int document) const;
    // Where the document's encoding lacks a character of its text, the error's child names it.
    [[nodiscard]] kvd::Error Save(int document, const QString& pathname);

signals:
    // After each load, edit and new comparison.
    void Changed();
    void ModifiedChanged();

private:
    QStringView LineText(int document, int line) const;
    void Announce();

    KVD_KVD* handle_ = nullptr;
    std::uint32_t flags_ = 0;
    mutable std::array<std::optional<std::vector<Change>>, 3> changes_;
};

}  // namespace kvdmgui
